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

// Safe double-to-int truncation: NaN gives 0 and values beyond int are clamped.
int TruncToInt(double value);

struct ChartLayout
{
    struct LabelRow
    {
        double value;
        int y;
    };

    // Label rows stop here at the latest, and where adding the step no longer grows the value.
    static constexpr int kMaxLabelRows = 1000;

    QRect total, yTitle, xTitle, yLine, xLine, xLabel, yLabel, draw;
    QRect xTitleStrip; // repaint area of the X titles
    int x0 = 0;        // one pixel left of the plot area
    int y0 = 0;        // the top edge of the X axis bar
    int yBase = 0;     // the middle of the X axis bar: the Y minimum's label row
    int N = 1;         // X positions
    double S = 0.0;    // X step in pixels
    int P = 0;         // pixels per Y step
    double yMinimum = 0.0;
    double yStepSize = 1.0;
    QVector<LabelRow> rows;
    int stride = 1;    // every stride-th X title is written
    int Lw = 0;        // width of an X title box

    // The legend box at the top right; empty when no series has a name.
    bool hasLegend = false;
    int lineH = 0;
    int boxW = 0;
    QRect tip;

    static ChartLayout Compute(const QSize& canvas, const ChartSettings& settings, const QFontMetrics& metrics,
                               const QList<lineChartData>& series);

    // The anchor of X position i.
    double X(int i) const { return x0 + 24 + i * S; }
    // The y of value v, held within 2^24 pixels of the canvas; a value that is not finite sits
    // on the axis (callers skip such points).
    int Y(double v) const;
    // Legend row i: its full rectangle and its text box.
    QRect LegendRow(int i) const;
    QRect LegendText(int i) const;
    // A band's rectangle inside the plot area (invalid when nothing of it shows).
    QRect Band(const GraphBackground& band) const;
};

// The N of a chart: its least X count or its longest series, whichever is larger.
int PositionCount(int xCount, const QList<lineChartData>& series);

// A point that can be drawn and hovered: valid and with a finite value.
inline bool Drawable(const pointData& point)
{
    return point.valid && std::isfinite(point.value);
}

} // namespace OrvexComponent
