/*
 * Compares a chart's accessible table with the size the caller expects and returns the first
 * mismatch as text. The counts are checked first, because the later arithmetic takes the expected
 * sizes as the table's own. Then sample children are read from index to header or cell, and sample
 * cells from row and column back to index. Both directions compute the same layout, so their
 * formulas must change together.
 */
#include "ChartTableCheck.h"

#include <QAccessible>
#include <QWidget>
#include <limits>
#include <vector>

namespace {

constexpr qint64 kMaxInt = std::numeric_limits<int>::max();

QString describe(const QAccessibleInterface* iface)
{
    if (!iface)
        return QStringLiteral("none");
    QString text = QStringLiteral("role %1").arg(int(iface->role()));
    if (QAccessibleTableCellInterface* cell = const_cast<QAccessibleInterface*>(iface)->tableCellInterface())
        text += QStringLiteral(" at %1, %2").arg(cell->rowIndex()).arg(cell->columnIndex());
    return text;
}

// What child `i` is in a table laid out as column headers, then each row's header and cells.
QString childFault(QAccessibleInterface* table, QAccessibleTableInterface* cells, qint64 columns, qint64 i)
{
    QAccessibleInterface* child = table->child(int(i));
    if (!child)
        return QStringLiteral("child %1 is missing").arg(i);
    if (table->indexOfChild(child) != i)
        return QStringLiteral("child %1 has the index %2").arg(i).arg(table->indexOfChild(child));
    if (i < columns) {
        if (child->role() != QAccessible::ColumnHeader || child->text(QAccessible::Name) != cells->columnDescription(int(i)))
            return QStringLiteral("child %1 is not column header %1 (%2)").arg(i).arg(describe(child));
        return QString();
    }
    // Each row takes columns + 1 places, its header first. With 3 columns, child 9 gives (9 - 3) /
    // 4 = row 1 and (9 - 3) % 4 - 1 = column 1, while child 7 gives column -1, the header of row
    // 1.
    const qint64 row = (i - columns) / (columns + 1);
    const qint64 column = (i - columns) % (columns + 1) - 1;
    if (column < 0) {
        if (child->role() != QAccessible::RowHeader || child->text(QAccessible::Name) != cells->rowDescription(int(row)))
            return QStringLiteral("child %1 is not the header of row %2 (%3)").arg(i).arg(row).arg(describe(child));
        return QString();
    }
    QAccessibleTableCellInterface* cell = child->tableCellInterface();
    if (child->role() != QAccessible::Cell || !cell || cell->rowIndex() != row || cell->columnIndex() != column)
        return QStringLiteral("child %1 is not the cell at %2, %3 (%4)").arg(i).arg(row).arg(column).arg(describe(child));
    return QString();
}

} // namespace

QString ChartTableFault(QWidget* pChart, int iRows, int iColumns)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(pChart);
    QAccessibleTableInterface* cells = iface ? iface->tableInterface() : nullptr;
    if (!cells)
        return QStringLiteral("the chart is no table");
    if (cells->rowCount() != iRows || cells->columnCount() != iColumns)
        return QStringLiteral("%1 rows and %2 columns, not %3 and %4").arg(cells->rowCount()).arg(cells->columnCount()).arg(iRows).arg(iColumns);
    const qint64 columns = iColumns;
    // Worked out in 64 bits so that the product cannot overflow before the cap applies. 2 rows of
    // 3 columns make 3 + 2 * 4 = 11 children.
    const qint64 children = qMin(columns + qint64(iRows) * (columns + 1), kMaxInt);
    if (iface->childCount() != children)
        return QStringLiteral("%1 children, not %2").arg(iface->childCount()).arg(children);
    // At the cap INT_MAX is no longer the table's real end, so only index -1 is tried there.
    if (iface->child(-1) || (children < kMaxInt && iface->child(int(children))))
        return QStringLiteral("a child beyond the ends");
    // The layout changes kind around `columns`: with 3 columns, 2 is the last column header, 3 the
    // header of row 0 and 4 its first cell. In small tables some of these fall out of range and
    // are skipped.
    for (qint64 i : {qint64(0), qint64(1), columns - 1, columns, columns + 1, columns + 2, children / 2, children - 2, children - 1}) {
        if (i < 0 || i >= children)
            continue;
        const QString fault = childFault(iface, cells, columns, i);
        if (!fault.isEmpty())
            return fault;
    }
    // Cells at the corners and in the middle, and one whose row fills 30 bits.
    std::vector<std::pair<qint64, qint64>> places = {{0, 0}, {iRows - 1, columns - 1}, {iRows / 2, columns / 2}, {(1 << 30) - 1, 0}};
    for (const auto& [row, column] : places) {
        if (row < 0 || row >= iRows || column < 0 || column >= columns)
            continue;
        QAccessibleInterface* cell = cells->cellAt(int(row), int(column));
        QAccessibleTableCellInterface* at = cell ? cell->tableCellInterface() : nullptr;
        if (!at || cell->role() != QAccessible::Cell || at->rowIndex() != row || at->columnIndex() != column)
            return QStringLiteral("cellAt(%1, %2) gave %3").arg(row).arg(column).arg(describe(cell));
        // The results are dropped: what counts is that both calls return for a cell at this place.
        cell->text(QAccessible::Name);
        cell->rect();
        const qint64 index = columns + row * (columns + 1) + 1 + column;
        // A cell past the cap has no index. With 3 columns, row 2^30 - 1 has its first cell at 3 +
        // (2^30 - 1) * 4 + 1 = 2^32, so -1 is expected.
        const int expected = index < children ? int(index) : -1;
        if (iface->indexOfChild(cell) != expected)
            return QStringLiteral("cellAt(%1, %2) has the index %3, not %4").arg(row).arg(column).arg(iface->indexOfChild(cell)).arg(expected);
    }
    if (cells->cellAt(iRows, 0) || cells->cellAt(0, iColumns) || cells->cellAt(-1, 0))
        return QStringLiteral("a cell beyond the ends");
    iface->text(QAccessible::Description);
    return QString();
}
