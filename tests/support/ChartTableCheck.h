#pragma once
// Reads a chart's screen-reader table as a reader walks it, at its ends and in its middle, and
// says what does not hold: a row or column count, a child count that is not the table's size
// (held at INT_MAX), a child whose index does not lead back to it, a cell in the wrong place.
#include <QString>

class QWidget;

// Empty when the table of `pChart` has `iRows` rows and `iColumns` columns and reads consistently.
QString ChartTableFault(QWidget* pChart, int iRows, int iColumns);
