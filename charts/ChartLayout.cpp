#include "charts/ChartLayout.h"

#include <cmath>
#include <limits>

namespace OrvexComponent {

int TruncToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

int PositionCount(int xCount, const QList<lineChartData>& series)
{
    int n = xCount;
    for (const lineChartData& s : series)
        n = qMax(n, s.points.size());
    return n;
}

ChartLayout ChartLayout::Compute(const QSize& canvas, const ChartSettings& c, const QFontMetrics& metrics,
                                 const QList<lineChartData>& series)
{
    ChartLayout L;
    const int W = canvas.width();
    const int H = canvas.height();
    const int Ytw = int(c.yTitleWidth);
    const int Xth = int(c.xTitleHeight);
    const int A = int(c.xyWidth);
    L.total = QRect(0, 0, W, H);
    L.yTitle = QRect(0, 40, Ytw - 2, H - 40);
    L.xTitle = QRect(Ytw, H - Xth + 2, W - 50 - Ytw, Xth - 2);
    L.yLine = QRect(Ytw, 40, A, H - 40 - Xth);
    L.xLine = QRect(Ytw + A, H - Xth - A, W - Ytw - 50 - A, A);
    L.xLabel = QRect(W - 50, (H - Xth) - (A + 40) / 2, 50, 40);
    L.yLabel = QRect(Ytw - (50 - A) / 2, 0, 50, 40);
    L.draw = QRect(Ytw + A, 40, W - Ytw - A - 50, H - 40 - Xth - A);
    L.xTitleStrip = QRect(Ytw, H - Xth, W - Ytw, Xth);
    L.x0 = Ytw + A - 1;
    L.y0 = H - Xth - A;
    L.yBase = (H - Xth) - A / 2;
    L.yMinimum = c.yMinimum;
    L.yStepSize = c.yStepSize;

    L.N = PositionCount(c.xCount, series);
    // With no position at all the step is the whole width: nothing divides by zero.
    L.S = double(W - Ytw - 85 - A) / double(qMax(1, L.N));
    const double range = c.yMaximum - c.yMinimum;
    // A step far larger than the range would give a pixel step beyond any canvas: hold it in.
    constexpr double kFar = 1 << 24;
    L.P = range > 0 && c.yStepSize > 0 ? TruncToInt(qBound(-kFar, (L.yBase - 40) * c.yStepSize / range, kFar)) : 0;

    // Label rows, bounded: a huge range or a step that vanishes against the values must end.
    double value = c.yMinimum;
    qint64 y = L.yBase;
    do {
        L.rows.append({value, int(qBound<qint64>(-(1 << 30), y, 1 << 30))});
        const double next = value + c.yStepSize;
        if (!(next > value))
            break;
        value = next;
        y -= L.P;
    } while (c.yMaximum >= value && L.rows.size() < kMaxLabelRows);

    int limit = (L.xTitle.width() - 35 - Ytw - A) / 50;
    if (limit < 1)
        limit = 1;
    int n = 24;
    while (n > limit)
        n /= 2;
    L.stride = qMax(1, L.N / qMax(1, n));
    L.Lw = TruncToInt(L.stride * L.S);

    L.lineH = metrics.height() + 8;
    int maxW = 0;
    for (const lineChartData& s : series)
        maxW = qMax(maxW, metrics.horizontalAdvance(s.name));
    maxW = qMin(maxW, 120);
    L.hasLegend = maxW > 0;
    if (L.hasLegend) {
        L.boxW = maxW + L.lineH + 18;
        L.tip = QRect(W - L.boxW, 0, L.boxW, L.lineH * series.size());
    }
    return L;
}

int ChartLayout::Y(double v) const
{
    if (!std::isfinite(v) || yStepSize <= 0)
        return y0;
    // Far beyond any canvas, yet small enough that sizes and distances taken from it stay ints.
    constexpr double kFar = 1 << 24;
    return TruncToInt(qBound(-kFar, y0 - (v - yMinimum) * P / yStepSize, kFar));
}

QRect ChartLayout::LegendRow(int i) const
{
    return QRect(total.width() - boxW, i * lineH, boxW, lineH);
}

QRect ChartLayout::LegendText(int i) const
{
    return QRect(total.width() - boxW + lineH + 12, i * lineH, boxW, lineH);
}

QRect ChartLayout::Band(const GraphBackground& band) const
{
    const int h = TruncToInt(S / 2.0);
    const int left = TruncToInt(x0 + 24 + band.startIndex * S - (band.halfStart ? h : 0));
    const int right = TruncToInt(x0 + 24 + (band.halfEnd ? (band.endIndex + 1) * S - h : band.endIndex * S));
    return QRect(left, draw.top(), right - left, draw.height()).intersected(draw);
}

} // namespace OrvexComponent
