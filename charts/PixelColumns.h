#pragma once
// The two walks over pixel columns that the charts share: the column of each X position, and the
// runs of positions that land in one column.
#include "charts/ChartLayout.h"

#include <QVector>

namespace OrvexComponent {

// Calls visit(position, column) for each of `count` X positions in order, with the pixel column
// the charts paint it in: a running x from `start`, advanced by `step` at every position (added,
// never multiplied, so that every paint and every test that asks agrees to the last bit),
// truncated.
template <typename Visit>
void ForEachRunningColumn(double start, double step, int count, Visit&& visit)
{
    double x = start;
    for (int position = 0; position < count; ++position, x += step)
        visit(position, TruncToInt(x));
}

// Calls visit(from, to) for each run [from, to) of consecutive positions whose `columns` are
// equal, left to right.
template <typename Visit>
void ForEachColumnRun(const QVector<int>& columns, Visit&& visit)
{
    for (int from = 0, to = 0; from < columns.size(); from = to) {
        to = from + 1;
        while (to < columns.size() && columns.at(to) == columns.at(from))
            ++to;
        visit(from, to);
    }
}

} // namespace OrvexComponent
