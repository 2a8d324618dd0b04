#pragma once
// What a screen reader sees of a chart: its name (the host's, or what kind of chart it is), a
// description of its series and ranges, and its data as a table: the X labels as rows, the
// series as columns, each cell's text the value as the hover tip shows it.
namespace OrvexComponent {

class QBaseGraph;

namespace ChartAccessibility {

// Installs the interface factory, once; the charts call it when they are built, so that a library
// that only loads does nothing. The factory goes when the library is unloaded.
void Install();
// The series, titles or ranges changed: a listening reader reads the table again.
void NotifyDataChanged(QBaseGraph* pChart);
// Keyboard use of a chart: on, it takes focus, and the arrows (Left and Right along X, Up and
// Down between series), Home and End move a highlighted point whose tip shows and whose cell
// becomes the reader's current one. Off, the chart is as it was.
void SetKeyboardNavigation(QBaseGraph* pChart, bool bEnable);
// The point the keyboard is on, in the table's row and column: false when there is none.
bool KeyboardPoint(const QBaseGraph* pChart, int& iRow, int& iColumn);
// Whether the keyboard's point is where entering the chart put it, no key having moved it since:
// its cell then also says the chart's name and summary, which a reader entering the chart hears
// with the point (the focus goes on to the point at once, so a reader skips the chart's own).
bool JustEntered(const QBaseGraph* pChart);

} // namespace ChartAccessibility
} // namespace OrvexComponent
