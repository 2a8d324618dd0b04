#include "charts/ChartLayout.h"
#include "charts/PixelColumns.h"
#include "common/Diagnostics.h"

#include <QLineF>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <limits>

namespace OrvexComponent {

int TruncToInt(double value)
{
    // NaN compares false with everything, so without this test it would pass both range checks and
    // reach the cast, which C++ leaves undefined for NaN and for values an int cannot hold.
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    // The cast cuts toward zero, so -0.7 gives 0 just as 0.7 does; LineHitAt has to allow for that
    // left of the first anchor.
    return int(value);
}

int PositionCount(int xCount, const QList<lineChartData>& series)
{
    int n = xCount;
    for (const lineChartData& s : series)
        n = qMax(n, s.points.size());
    return n;
}

QVector<int> RunningColumns(double start, double step, int count)
{
    // A negative count gives an empty list.
    QVector<int> columns(qMax(0, count));
    ForEachRunningColumn(start, step, columns.size(), [&](int position, int column) { columns[position] = column; });
    return columns;
}

BarBox::Cover BarBox::At(int x, int y, int y0) const
{
    if (top >= y0 || y >= y0)
        return None;
    if (width <= 0) // both upright edges of the outline lie on `left`
        return (x == left - 1 || x == left) && y >= top ? Shades : None;
    // The row above the bar is shaded over the bar's own columns only. With left 10 and width 3
    // that is columns 10 to 12; the corners at 9 and 13 stay None.
    if (y == top - 1)
        return x >= left && x - left < width ? Shades : None;
    if (y < top)
        return None;
    // With left 10 and width 3, columns 10 to 12 are covered and 9 and 13 shaded. Comparing x -
    // left avoids the sum left + width, which could overflow for a left edge near INT_MAX.
    if (x >= left && x - left < width)
        return Covers;
    return x == left - 1 || x - left == width ? Shades : None;
}

int ColumnBars(const ChartLayout& layout, const QList<pointData>& points, int from, int to, int drawn[2])
{
    int count = 0;
    int top = 0, bottom = 0;
    int topAt = -1, bottomAt = -1;
    for (int i = qMax(0, from); i < qMin(to, points.size()); ++i) {
        if (!Drawable(points.at(i)))
            continue;
        const int y = layout.Y(points.at(i).value);
        // The first drawable point sets both extremes, so the zeros that top and bottom start with
        // never take part in a comparison.
        if (count++ == 0) {
            top = bottom = y;
            topAt = bottomAt = i;
            continue;
        }
        // Rows grow downward, so the smallest y is the tallest bar. Both comparisons are strict,
        // so of equal bars the first point is kept. Rows 50, 30, 70, 30 at positions 4 to 7 give
        // topAt 5 and bottomAt 6.
        if (y < top) {
            top = y;
            topAt = i;
        }
        if (y > bottom) {
            bottom = y;
            bottomAt = i;
        }
    }
    if (count == 0)
        return 0;
    if (top == bottom) {
        drawn[0] = topAt;
        return 1;
    }
    // Position order is drawing order, whichever of the two is the taller.
    drawn[0] = qMin(topAt, bottomAt);
    drawn[1] = qMax(topAt, bottomAt);
    return 2;
}

BarColumns BarColumns::Of(const ChartLayout& layout, const QList<lineChartData>& data, const QVector<QVector<int>>& lefts)
{
    BarColumns columns;
    for (int s = 0; s < qMin(data.size(), lefts.size()); ++s) {
        const QVector<int>& edges = lefts.at(s);
        QVector<Column> list;
        ForEachColumnRun(edges, [&](int from, int to) {
            Column column;
            column.left = edges.at(from);
            // A run may reach past the end of the points when there are more edges than points;
            // ColumnBars cuts the range to the points there are.
            column.count = ColumnBars(layout, data.at(s).points, from, to, column.drawn);
            if (column.count > 0)
                list.append(column);
        });
        // Appended even when the list is empty, so that an index into `series` stays the index of
        // the data series.
        columns.series.append(list);
    }
    return columns;
}

// Each series gets an entry, even an empty one, so both lists share their indexes. The hover tests
// take values at these positions without asking Drawable again for segments, so the index has to
// be rebuilt whenever the points change.
DrawableIndex IndexDrawable(const QList<lineChartData>& series)
{
    DrawableIndex index;
    index.reserve(series.size());
    for (const lineChartData& s : series) {
        QVector<int> positions;
        for (int i = 0; i < s.points.size(); ++i) {
            if (Drawable(s.points.at(i)))
                positions.append(i);
        }
        index.append(positions);
    }
    return index;
}

namespace {

// The label rows closer than a line of text: every stride-th from the lowest, the stride the
// least of 1, 2, 5, 10, 20, 50 and so on that puts them a line apart; the highest row replaces
// the labelled row below it where they would touch. When the two ends alone do not fit, the
// lowest stays.
void ThinLabels(ChartLayout* L, int lineHeight)
{
    const qint64 gap = qAbs(qint64(L->yPixelStep));
    const int h = qMax(1, lineHeight);
    L->labelHeight = gap >= h ? L->yPixelStep : h;
    if (gap >= h || L->rows.size() < 2)
        return;
    // Rows that all share one pixel row (a step far below a pixel) leave room for the lowest.
    qint64 stride = gap == 0 ? L->rows.size() : 1;
    for (qint64 decade = 1; gap > 0 && stride * gap < h; decade *= 10) {
        for (int factor : {1, 2, 5}) {
            stride = factor * decade;
            if (stride * gap >= h)
                break;
        }
    }
    L->labelStride = int(qMin<qint64>(stride, L->rows.size()));
    int last = 0; // the highest labelled row
    for (int i = 0; i < L->rows.size(); ++i) {
        L->rows[i].labelled = i % L->labelStride == 0;
        if (L->rows[i].labelled)
            last = i;
    }
    const int top = L->rows.size() - 1;
    auto apart = [&](int a, int b) { return qAbs(qint64(L->rows.at(a).y) - L->rows.at(b).y) >= h; };
    if (last == top)
        return;
    if (last > 0 && !apart(last, top))
        L->rows[last].labelled = false;
    if (last > 0 || apart(0, top))
        L->rows[top].labelled = true;
}

} // namespace

int ChartLayout::TitleLimit(int width, const ChartSettings& c)
{
    const qint64 yTitleWidth = qMin(c.yTitleWidth, kMaxMargin);
    const qint64 axisWidth = qMin(c.xyWidth, kMaxMargin);
    // The strip's width less 35 pixels and the Y column and axis, 50 pixels a title.
    const qint64 limit = (qint64(width) - 50 - yTitleWidth - 35 - yTitleWidth - axisWidth) / 50;
    return int(qBound(qint64(1), limit, qint64(24)));
}

QSize ChartLayout::Preferred(const ChartSettings& c, const QFontMetrics& metrics)
{
    const ChartSettings scale; // the default Y scale
    const int steps = int(std::lround((scale.yMaximum - scale.yMinimum) / scale.yStepSize));
    const qint64 yTitleWidth = qMin(c.yTitleWidth, kMaxMargin);
    const qint64 xTitleHeight = qMin(c.xTitleHeight, kMaxMargin);
    const qint64 axisWidth = qMin(c.xyWidth, kMaxMargin);
    // The rows run from yBase = H - Xth - A / 2 up to 40 pixels from the top, a pixel step of
    // trunc((yBase - 40) / steps) apart: a line of text each takes steps lines.
    const qint64 height = 40 + qint64(steps) * qMax(1, metrics.height()) + xTitleHeight + axisWidth / 2;
    // The least width whose title limit reaches kPreferredTitles (the inverse of TitleLimit).
    const qint64 width = 50 * kPreferredTitles + 50 + 35 + 2 * yTitleWidth + axisWidth;
    return QSize(int(qMin<qint64>(width, kMaxMargin)), int(qMin<qint64>(height, kMaxMargin)));
}

ChartLayout ChartLayout::Compute(const QSize& canvas, const ChartSettings& c, const QFontMetrics& metrics,
                                 const QList<lineChartData>& series)
{
    ChartLayout L;
    const int width = canvas.width();
    const int height = canvas.height();
    const int yTitleWidth = int(qMin(c.yTitleWidth, kMaxMargin));
    const int xTitleHeight = int(qMin(c.xTitleHeight, kMaxMargin));
    const int axisWidth = int(qMin(c.xyWidth, kMaxMargin));
    L.total = QRect(0, 0, width, height);
    L.yTitle = QRect(0, 40, yTitleWidth - 2, height - 40);
    L.xTitle = QRect(yTitleWidth, height - xTitleHeight + 2, width - 50 - yTitleWidth, xTitleHeight - 2);
    L.yLine = QRect(yTitleWidth, 40, axisWidth, height - 40 - xTitleHeight);
    L.xLine = QRect(yTitleWidth + axisWidth, height - xTitleHeight - axisWidth, width - yTitleWidth - 50 - axisWidth, axisWidth);
    L.xLabel = QRect(width - 50, (height - xTitleHeight) - (axisWidth + 40) / 2, 50, 40);
    L.yLabel = QRect(yTitleWidth - (50 - axisWidth) / 2, 0, 50, 40);
    L.draw = QRect(yTitleWidth + axisWidth, 40, width - yTitleWidth - axisWidth - 50, height - 40 - xTitleHeight - axisWidth);
    L.xTitleStrip = QRect(yTitleWidth, height - xTitleHeight, width - yTitleWidth, xTitleHeight);
    L.x0 = yTitleWidth + axisWidth - 1;
    L.y0 = height - xTitleHeight - axisWidth;
    L.yBase = (height - xTitleHeight) - axisWidth / 2;
    L.yMinimum = c.yMinimum;
    L.yStepSize = c.yStepSize;

    L.positionCount = PositionCount(c.xCount, series);
    // With no position at all the step is the whole width: nothing divides by zero.
    L.xStep = double(width - yTitleWidth - 85 - axisWidth) / double(qMax(1, L.positionCount));
    const double range = c.yMaximum - c.yMinimum;
    // A step far larger than the range would give a pixel step beyond any canvas: hold it in.
    constexpr double kFar = 1 << 24;
    L.yPixelStep = range > 0 && c.yStepSize > 0 ? TruncToInt(qBound(-kFar, (L.yBase - 40) * c.yStepSize / range, kFar)) : 0;

    // Label rows, bounded: a huge range or a step that vanishes against the values must end.
    double value = c.yMinimum;
    qint64 y = L.yBase;
    do {
        L.rows.append({value, int(qBound(qint64(-(1 << 30)), y, qint64(1 << 30)))});
        const double next = value + c.yStepSize;
        if (!(next > value))
            break;
        value = next;
        y -= L.yPixelStep;
    } while (c.yMaximum >= value && L.rows.size() < kMaxLabelRows);

    ThinLabels(&L, metrics.height());
    // Written labels never overlap: each is a line from the one below it.
    const int lineHeight = qMax(1, metrics.height());
    for (int i = 0, below = -1; i < L.rows.size(); ++i) {
        if (!L.rows.at(i).labelled)
            continue;
        if (below >= 0) {
            ORVEX_ASSERT(qAbs(qint64(L.rows.at(i).y) - L.rows.at(below).y) >= lineHeight, L.rows[i].labelled = false; continue);
        }
        below = i;
    }

    const int limit = TitleLimit(width, c);
    int n = 24;
    while (n > limit)
        n /= 2;
    L.stride = qMax(1, L.positionCount / qMax(1, n));
    L.titleWidth = TruncToInt(L.stride * L.xStep);

    L.lineH = metrics.height() + 8;
    int maxW = 0;
    for (const lineChartData& s : series)
        maxW = qMax(maxW, metrics.horizontalAdvance(s.name));
    maxW = qMin(maxW, 120);
    L.hasLegend = maxW > 0;
    if (L.hasLegend) {
        L.boxW = maxW + L.lineH + 18;
        L.tip = QRect(width - L.boxW, 0, L.boxW, L.lineH * series.size());
    }
    return L;
}

int ChartLayout::Y(double v) const
{
    if (!std::isfinite(v) || yStepSize <= 0)
        return y0;
    // Far beyond any canvas, yet small enough that sizes and distances taken from it stay ints.
    constexpr double kFar = 1 << 24;
    // With y0 377, minimum 0 and 33 pixels per step of 10, the value 50 lies at 377 - 165 = 212.
    return TruncToInt(qBound(-kFar, y0 - (v - yMinimum) * yPixelStep / yStepSize, kFar));
}

// The rows stack without gaps and together fill `tip`, so LineHitAt can test `tip` once before
// looking for the row.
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
    const int h = TruncToInt(xStep / 2.0);
    const double left = AnchorX(band.startIndex) - (band.halfStart ? h : 0);
    // A half end is measured back from the next anchor rather than forward from its own, so it
    // falls on the very pixel where a band with a half start at endIndex + 1 begins. The sum is
    // made in double because endIndex may be INT_MAX.
    const double right = band.halfEnd ? AnchorX(double(band.endIndex) + 1) - h : AnchorX(band.endIndex);
    // Only the plot area is kept: edges far outside it are brought to just outside it, so that
    // a band from INT_MIN to INT_MAX has a width that is still an int.
    auto edge = [this](double x) { return TruncToInt(qBound(double(draw.left() - 1), x, double(draw.right() + 1))); };
    const int l = edge(left);
    const int r = edge(right);
    return QRect(l, draw.top(), r - l, draw.height()).intersected(draw);
}

bool ChartLayout::DotOf(const QPoint& pos, const QList<lineChartData>& series, int i, int position, const LinePens& pens,
                        int highlighted, LineHit* hit) const
{
    const QList<pointData>& points = series.at(i).points;
    // Only the upper end is checked; callers must not pass a negative position.
    if (position >= points.size() || !Drawable(points.at(position)))
        return false;
    const double X = AnchorX(position);
    const int y = Y(points.at(position).value);
    const double distance = QLineF(QPointF(pos), QPointF(X, y)).length();
    // With the default pens a dot catches up to 12 pixels from its centre, 13 when highlighted.
    // `hit` stays untouched on a miss, so callers can go on using it for the next test.
    const double radius = double(pens.dotSize + pens.dotLineWidth) + (i == highlighted ? 1 : 0);
    if (!(radius >= distance))
        return false;
    hit->kind = LineHit::Dot;
    hit->series = i;
    hit->position = position;
    hit->dot = QPoint(TruncToInt(X), y);
    return true;
}

bool ChartLayout::DotAt(const QPoint& pos, const QList<lineChartData>& series, int position, const LinePens& pens,
                        int highlighted, LineHit* hit) const
{
    for (int i = series.size() - 1; i >= 0; --i) {
        if (DotOf(pos, series, i, position, pens, highlighted, hit))
            return true;
    }
    return false;
}

LineHit ChartLayout::LineHitAt(const QPoint& pos, const QList<lineChartData>& series, const DrawableIndex& drawable,
                               const LinePens& pens, int highlighted, bool legendShown) const
{
    LineHit hit;
    if (legendShown && hasLegend && tip.contains(pos)) {
        for (int i = 0; i < series.size(); ++i) {
            if (LegendRow(i).contains(pos)) {
                hit.kind = LineHit::LegendRow;
                hit.series = i;
                return hit;
            }
        }
    }
    if (!draw.contains(pos) || !(xStep > 0))
        return hit;
    if (Dense())
        return DenseLineHitAt(pos, series, drawable, pens, highlighted);
    const int mx = pos.x();
    const int my = pos.y();
    // The position to the mouse's left; 0 or below left of the first one.
    const int p = TruncToInt((mx - AnchorX(0)) / xStep);
    if (p >= positionCount)
        return hit;
    if (p >= 0 && DotAt(pos, series, p, pens, highlighted, &hit))
        return hit;
    const int q = p + 1;
    if (q >= 0 && q < positionCount && DotAt(pos, series, q, pens, highlighted, &hit))
        return hit;
    if (q <= 0)
        return hit;
    // One list of drawable points per series; a shorter one is walked as far as both go.
    ORVEX_ASSERT(drawable.size() == series.size(), (void)0);
    for (int i = qMin(series.size(), drawable.size()) - 1; i >= 0; --i) {
        const QList<pointData>& points = series.at(i).points;
        const QVector<int>& positions = drawable.at(i);
        // The segment's ends: the last drawable point up to p, the first from q on; the points
        // between them are bridged.
        const int last = qMin(p, points.size() - 1);
        const auto after = std::upper_bound(positions.cbegin(), positions.cend(), last);
        if (after == positions.cbegin())
            continue;
        const int a = *(after - 1);
        const auto from = std::lower_bound(positions.cbegin(), positions.cend(), q);
        if (from == positions.cend())
            continue;
        const int b = *from;
        if (a < 0 || b >= points.size())
            continue;
        const double left = AnchorX(q) - xStep - (last - a) * xStep;
        const double va = points.at(a).value;
        const double vb = points.at(b).value;
        const int ya = Y(va);
        const double denominator = xStep * yStepSize * (b - a);
        if (!(std::fabs(denominator) > 0))
            continue;
        const int dv = TruncToInt((va - vb) * yPixelStep * (mx - left) / denominator + ya - my);
        const int dx = TruncToInt(xStep * (b - a));
        const int dy = TruncToInt((va - vb) * yPixelStep / yStepSize);
        // A segment of no length has no across-distance; it is the dots' to catch.
        const qint64 squared = qint64(dx) * dx + qint64(dy) * dy;
        if (squared == 0)
            continue;
        const int distance = TruncToInt(dv * double(dx) / std::sqrt(double(squared)));
        const int tolerance = i == highlighted ? 2 : pens.lineWidth / 2 + 1;
        if (distance >= -tolerance && distance <= tolerance) {
            hit.kind = LineHit::Segment;
            hit.series = i;
            hit.position = a;
            hit.endPosition = b;
            return hit;
        }
    }
    return hit;
}

LineHit ChartLayout::DenseLineHitAt(const QPoint& pos, const QList<lineChartData>& series, const DrawableIndex& drawable,
                                    const LinePens& pens, int highlighted) const
{
    LineHit hit;
    const double mx = pos.x();
    const double my = pos.y();
    const double first = AnchorX(0);
    // The positions whose anchors lie within `reach` of the mouse, one more on either side for
    // the rounding of the division.
    auto within = [&](double reach, qint64* from, qint64* to) {
        const double lo = std::floor((mx - reach - first) / xStep) - 1;
        const double hi = std::ceil((mx + reach - first) / xStep) + 1;
        *from = qint64(qBound(0.0, lo, double(positionCount)));
        *to = qint64(qBound(-1.0, hi, double(positionCount) - 1));
    };
    qint64 from = 0, to = -1;
    within(pens.dotSize + pens.dotLineWidth + 1, &from, &to);
    // One list of drawable points per series; a shorter one is walked as far as both go.
    ORVEX_ASSERT(drawable.size() == series.size(), (void)0);
    const int n = qMin(series.size(), drawable.size());
    // The drawable points in reach, by position and then from the last series down, as the
    // test at the two positions around the mouse asks them; walking the drawable points rather
    // than the positions keeps a chart with far more positions than points cheap.
    QVarLengthArray<QVector<int>::const_iterator, 8> next(n);
    for (int i = 0; i < n; ++i)
        next[i] = std::lower_bound(drawable.at(i).cbegin(), drawable.at(i).cend(), from);
    for (;;) {
        int position = -1;
        for (int i = 0; i < n; ++i) {
            if (next[i] != drawable.at(i).cend() && *next[i] <= to && (position < 0 || *next[i] < position))
                position = *next[i];
        }
        if (position < 0)
            break;
        for (int i = n - 1; i >= 0; --i) {
            if (next[i] == drawable.at(i).cend() || *next[i] != position)
                continue;
            ++next[i];
            if (DotOf(pos, series, i, position, pens, highlighted, &hit))
                return hit;
        }
    }
    for (int i = qMin(series.size(), drawable.size()) - 1; i >= 0; --i) {
        const QList<pointData>& points = series.at(i).points;
        const QVector<int>& positions = drawable.at(i);
        const int tolerance = i == highlighted ? 2 : pens.lineWidth / 2 + 1;
        // A distance is cut to whole pixels: a segment up to one pixel beyond the tolerance counts.
        within(tolerance + 1, &from, &to);
        // From the last drawable point left of the reach: a segment across a gap starts there.
        auto at = std::upper_bound(positions.cbegin(), positions.cend(), from);
        if (at != positions.cbegin())
            --at;
        for (; at != positions.cend() && at + 1 != positions.cend() && *at <= to; ++at) {
            const int a = *at;
            const int b = *(at + 1);
            if (b >= points.size())
                break;
            const double ax = AnchorX(a);
            const double ay = Y(points.at(a).value);
            const double dx = AnchorX(b) - ax;
            const double dy = Y(points.at(b).value) - ay;
            const double length = dx * dx + dy * dy;
            if (!(length > 0))
                continue;
            const double t = qBound(0.0, ((mx - ax) * dx + (my - ay) * dy) / length, 1.0);
            const double distance = std::hypot(mx - (ax + t * dx), my - (ay + t * dy));
            if (TruncToInt(distance) <= tolerance) {
                hit.kind = LineHit::Segment;
                hit.series = i;
                hit.position = a;
                hit.endPosition = b;
                return hit;
            }
        }
    }
    return hit;
}

} // namespace OrvexComponent
