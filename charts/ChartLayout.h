#pragma once
// Where everything of a chart lies for one canvas size: the rectangles from the canvas to the
// plot area, the origin, the X step, the Y scale and label rows, the title stride and the legend
// box. Painting, saveImage and the hover tests all use it, so what is hit is what is painted.
#include "ChartData.h"

#include <QFontMetrics>
#include <QRect>
#include <QVector>
#include <cmath>

namespace OrvexComponent {

struct ChartSettings
{
    unsigned int yTitleWidth = 45;
    unsigned int xTitleHeight = 20;
    unsigned int xyWidth = 3;
    double yMinimum = 0.0;
    double yMaximum = 100.0;
    double yStepSize = 10.0;
    int xCount = 1;
};

// What the chart setters accept. No widget is larger than QWIDGETSIZE_MAX, so no margin needs
// to be either, and every sum of canvas sizes and margins stays an int.
constexpr unsigned int kMaxMargin = (1u << 24) - 1;
// QString::number handles far more, but a tip never needs more decimals than a double holds.
constexpr int kMaxPrecision = 16;
// Lines and dots are held at this: a pen as wide as a label row or a dot across two of them
// already hides the values it marks, and larger ones only add to the time a paint takes.
constexpr unsigned int kMaxPenSize = 32;

// Safe double-to-int truncation: NaN gives 0 and values beyond int are clamped.
int TruncToInt(double value);

// The sizes of a line chart's pens and dots, in pixels.
struct LinePens
{
    int lineWidth = 4;
    int dotSize = 8; // the dots' radius
    int dotLineWidth = 4;
};

// What lies under the mouse in a line chart: a legend row, a dot or a segment of one series.
struct LineHit
{
    enum Kind { Nothing, LegendRow, Dot, Segment };
    Kind kind = Nothing;
    int series = -1;
    int position = -1;    // Dot: its point; Segment: the point at its left end
    int endPosition = -1; // Segment: the point at its right end
    QPoint dot;           // Dot: its centre, where the tip is shown
};

// For each series, the positions of its drawable points in ascending order, so that the hover
// test finds the ends of a segment across a gap by a binary search.
using DrawableIndex = QVector<QVector<int>>;
DrawableIndex IndexDrawable(const QList<lineChartData>& series);

struct ChartLayout
{
    struct LabelRow
    {
        double value;
        int y;
        // Whether the row's value is written; every row has its tick.
        bool labelled = true;
    };

    // Label rows stop here at the latest, and where adding the step no longer grows the value.
    static constexpr int kMaxLabelRows = 1000;

    QRect total, yTitle, xTitle, yLine, xLine, xLabel, yLabel, draw;
    QRect xTitleStrip;      // repaint area of the X titles
    int x0 = 0;             // one pixel left of the plot area
    int y0 = 0;             // the top edge of the X axis bar
    int yBase = 0;          // the middle of the X axis bar: the Y minimum's label row
    int positionCount = 1;  // X positions: the least X count or the longest series
    double xStep = 0.0;     // pixels from one X position to the next
    int yPixelStep = 0;     // pixels per Y step
    double yMinimum = 0.0;
    double yStepSize = 1.0;
    QVector<LabelRow> rows;
    // Label rows closer than a line of text are thinned as the X titles are: every
    // labelStride-th row from the lowest, on the steps 1, 2, 5, 10, 20, 50 and so on so that the
    // values stay round, and the highest row in place of the one below it when they would touch.
    int labelStride = 1;
    int labelHeight = 0;    // the height of a label's box, at least a line of text
    int stride = 1;         // every stride-th X title is written
    int titleWidth = 0;     // width of an X title box

    // The legend box at the top right; empty when no series has a name.
    bool hasLegend = false;
    int lineH = 0;
    int boxW = 0;
    QRect tip;

    static ChartLayout Compute(const QSize& canvas, const ChartSettings& settings, const QFontMetrics& metrics,
                               const QList<lineChartData>& series);

    // The X titles the strip writes at most for this many positions (n of the stride rule:
    // 24, 12, 6, 3 or 1), for a canvas `width` wide.
    static int TitleLimit(int width, const ChartSettings& settings);
    // The size a chart asks of a layout: tall enough that the rows of the default Y scale (0 to
    // 100 in steps of 10) lie a line of text apart, so that every one is written; wide enough
    // that the X strip writes kPreferredTitles titles.
    static QSize Preferred(const ChartSettings& settings, const QFontMetrics& metrics);
    static constexpr int kPreferredTitles = 6;

    // The anchor of X position i, 24 pixels right of the origin for the first position. A double,
    // so that positions one past any int stay exact.
    double AnchorX(double position) const { return x0 + 24 + position * xStep; }
    // More X positions than pixel columns: titles and ticks are placed from the positions that
    // can show rather than by walking every one.
    bool Dense() const { return std::fabs(xStep) < 1.0; }
    // The y of value v, held within 2^24 pixels of the canvas; a value that is not finite sits
    // on the axis (callers skip such points).
    int Y(double v) const;
    // Legend row i: its full rectangle and its text box.
    QRect LegendRow(int i) const;
    QRect LegendText(int i) const;
    // A band's rectangle inside the plot area (invalid when nothing of it shows).
    QRect Band(const GraphBackground& band) const;

    // The line chart's hover test at `pos`: the legend rows first, then the dots at the two
    // positions around the mouse (the series drawn last first), then the segments between them.
    // `highlighted` is the series drawn on top, whose dots catch from one pixel further and whose
    // segments catch within 2 pixels. `drawable` is IndexDrawable(series).
    // With more positions than pixel columns many positions lie within a dot's reach of the mouse:
    // the test then asks the dot of every one of them, from left to right, and then every segment
    // that passes the mouse's column, each series from the last one down, measured to the segment
    // itself rather than to its line.
    LineHit LineHitAt(const QPoint& pos, const QList<lineChartData>& series, const DrawableIndex& drawable,
                      const LinePens& pens, int highlighted, bool legendShown) const;

private:
    bool DotAt(const QPoint& pos, const QList<lineChartData>& series, int position, const LinePens& pens,
               int highlighted, LineHit* hit) const;
    bool DotOf(const QPoint& pos, const QList<lineChartData>& series, int i, int position, const LinePens& pens,
               int highlighted, LineHit* hit) const;
    LineHit DenseLineHitAt(const QPoint& pos, const QList<lineChartData>& series, const DrawableIndex& drawable,
                           const LinePens& pens, int highlighted) const;
};

// The pixel column of each of `count` X positions as the charts paint them (ForEachRunningColumn
// in charts/PixelColumns.h), as a list.
QVector<int> RunningColumns(double start, double step, int count);

// A bar as the bar graph paints it: QRect(left, top, width, y0 - top), filled and outlined with a
// one-pixel pen, antialiased. The outline shades the column on either side of the rectangle and,
// when the bar has a width, the row above it; a bar without width is those two columns alone.
struct BarBox
{
    int left = 0;
    int top = 0;
    int width = 0;

    enum Cover { None, Shades, Covers };
    // What the bar's paint does to pixel (x, y) of a plot area whose axis starts at row y0. A bar
    // whose top lies on the axis or below it shows no bar: its outline only shades the last row.
    Cover At(int x, int y, int y0) const;
};

// The bars the bar graph draws for the drawable points of one series that start in one pixel
// column, positions [from, to) of `points`: one bar while each point has a column of its own; of
// several, only the tallest and the lowest, in the order of their points, since between them they
// cover every pixel that all of them cover. Returns how many bars (0 to 2) and their positions in
// `drawn`, in drawing order.
int ColumnBars(const ChartLayout& layout, const QList<pointData>& points, int from, int to, int drawn[2]);

// The bars a bar graph draws for each series, by the pixel column they start in (ascending), as
// ColumnBars picks them from the bars' left edges: what the hover test looks up rather than
// walking the bars.
struct BarColumns
{
    struct Column
    {
        int left = 0;
        int count = 0;    // bars drawn, 1 or 2
        int drawn[2] = {}; // their positions, in drawing order
    };
    QVector<QVector<Column>> series;

    // `lefts` holds each series' bar edges.
    static BarColumns Of(const ChartLayout& layout, const QList<lineChartData>& data, const QVector<QVector<int>>& lefts);
};

// The N of a chart: its least X count or its longest series, whichever is larger.
int PositionCount(int xCount, const QList<lineChartData>& series);

// A point that can be drawn and hovered: valid and with a finite value.
inline bool Drawable(const pointData& point)
{
    return point.valid && std::isfinite(point.value);
}

} // namespace OrvexComponent
