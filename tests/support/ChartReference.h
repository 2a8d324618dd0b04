#pragma once
// The line chart drawn and hovered the plain way, over every point: every segment and every dot
// drawn with the painter, every dot and segment asked whether it catches the mouse. The tests
// and the benchmarks hold the chart to these.
#include "charts/ChartLayout.h"

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QRegion>
#include <QStringList>
#include <cmath>

namespace ChartReference {

using namespace OrvexComponent;

// Strips of pixel columns, [left, right] each, that a reference paints and a test compares.
struct Columns
{
    QVector<QPair<int, int>> strips;

    bool Reaches(int left, int right) const
    {
        for (const auto& strip : strips) {
            if (right >= strip.first && left <= strip.second)
                return true;
        }
        return strips.isEmpty();
    }
    // The strips' pixels within `area`; all of `area` without strips.
    QRegion Within(const QRect& area) const
    {
        if (strips.isEmpty())
            return area;
        QRegion region;
        for (const auto& strip : strips)
            region += QRect(QPoint(strip.first, area.top()), QPoint(strip.second, area.bottom())).intersected(area);
        return region;
    }
};

// A series drawn the plain way, every segment and every dot: what a chart with fewer points than
// pixel columns draws, and the reference for one with more. With `only`, the
// shapes that cannot reach its columns are left out, which leaves those columns as drawing every
// shape does at a fraction of the cost.
inline void paintEveryPoint(QPainter& painter, const ChartLayout& L, const lineChartData& series, int lineWidth,
                            int dotWidth, int radius, const Columns& only = Columns())
{
    QPen pen(series.color, lineWidth);
    painter.setPen(pen);
    // How far a shape's ink reaches beyond its centre line or centre, with room to spare.
    const int lineReach = lineWidth + 2;
    const int dotReach = radius + dotWidth / 2 + 3;
    double x = L.AnchorX(0);
    bool havePrev = false;
    QPoint prev;
    for (const pointData& point : series.points) {
        if (Drawable(point)) {
            const QPoint here(TruncToInt(x), L.Y(point.value));
            if (havePrev && only.Reaches(qMin(prev.x(), here.x()) - lineReach, qMax(prev.x(), here.x()) + lineReach))
                painter.drawLine(prev, here);
            prev = here;
            havePrev = true;
        }
        x += L.xStep;
    }
    pen.setWidth(dotWidth);
    painter.setPen(pen);
    x = L.AnchorX(0);
    for (const pointData& point : series.points) {
        const int dotX = TruncToInt(x);
        if (Drawable(point) && only.Reaches(dotX - dotReach, dotX + dotReach))
            painter.drawEllipse(QPoint(dotX, L.Y(point.value)), radius, radius);
        x += L.xStep;
    }
}

// Every series as the line chart draws them, the highlighted one last with pens 2 wider.
inline void paintEverySeries(QPainter& painter, const ChartLayout& L, const QList<lineChartData>& data, int highlighted,
                             const LinePens& pens, const Columns& only = Columns())
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::white);
    for (int s = 0; s < data.size(); ++s) {
        if (s != highlighted)
            paintEveryPoint(painter, L, data[s], pens.lineWidth, pens.dotLineWidth, pens.dotSize, only);
    }
    if (highlighted >= 0 && highlighted < data.size())
        paintEveryPoint(painter, L, data[highlighted], pens.lineWidth + 2, pens.dotLineWidth + 2, pens.dotSize, only);
}

// Empty when the two pictures agree at every pixel of `where`, else how many differ and where
// the first ones are.
inline QString pixelDifferences(const QImage& drawn, const QImage& full, const QRegion& where)
{
    int count = 0;
    QStringList first;
    for (const QRect& rect : where) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QRgb a = drawn.pixel(x, y);
                const QRgb b = full.pixel(x, y);
                if (a == b)
                    continue;
                if (++count <= 4)
                    first << QStringLiteral("(%1, %2) drawn #%3, full #%4").arg(x).arg(y).arg(a, 8, 16, QLatin1Char('0')).arg(b, 8, 16, QLatin1Char('0'));
            }
        }
    }
    if (count == 0)
        return QString();
    return QStringLiteral("%1 pixels differ: %2").arg(count).arg(first.join(QStringLiteral("; ")));
}

// The line hover's answer from a walk over every point of every series: the first dot in the
// order of the positions (the later series first at one position) whose catch radius holds the
// mouse, else the first segment, from the last series down, that passes within its tolerance.
inline LineHit hitOverEveryPoint(const ChartLayout& L, const QList<lineChartData>& data, const LinePens& pens,
                                 int highlighted, const QPoint& pos)
{
    LineHit hit;
    if (!L.draw.contains(pos))
        return hit;
    const int count = PositionCount(1, data);
    // Dots farther than this from the mouse cannot catch it: the walk starts there.
    const double reach = pens.dotSize + pens.dotLineWidth + 2;
    const int first = qMax(0, int((pos.x() - reach - L.AnchorX(0)) / L.xStep) - 2);
    for (int k = first; k < count && L.AnchorX(k) <= pos.x() + reach; ++k) {
        for (int s = data.size() - 1; s >= 0; --s) {
            if (k >= data[s].points.size() || !Drawable(data[s].points[k]))
                continue;
            const int y = L.Y(data[s].points[k].value);
            const double radius = pens.dotSize + pens.dotLineWidth + (s == highlighted ? 1 : 0);
            if (std::hypot(pos.x() - L.AnchorX(k), pos.y() - y) <= radius) {
                hit.kind = LineHit::Dot;
                hit.series = s;
                hit.position = k;
                hit.dot = QPoint(TruncToInt(L.AnchorX(k)), y);
                return hit;
            }
        }
    }
    for (int s = data.size() - 1; s >= 0; --s) {
        const QList<pointData>& points = data[s].points;
        const int tolerance = s == highlighted ? 2 : pens.lineWidth / 2 + 1;
        // Distances are cut to whole pixels: segments that end more than a pixel beyond the
        // tolerance, left of the mouse, cannot catch it; the walk starts before them.
        const double left = pos.x() - tolerance - 1;
        if (points.isEmpty())
            continue;
        int k = qBound(0, int((left - L.AnchorX(0)) / L.xStep) - 2, points.size() - 1);
        while (k > 0 && !Drawable(points[k]))
            --k;
        int a = -1;
        for (; k < points.size(); ++k) {
            if (!Drawable(points[k]))
                continue;
            if (a >= 0 && L.AnchorX(a) > pos.x() + tolerance + 1)
                break;
            if (a >= 0 && L.AnchorX(k) >= left) {
                const QLineF segment(L.AnchorX(a), L.Y(points[a].value), L.AnchorX(k), L.Y(points[k].value));
                // The nearest point of the segment to the mouse.
                const QPointF d = segment.p2() - segment.p1();
                const QPointF m = QPointF(pos) - segment.p1();
                const double t = qBound(0.0, (m.x() * d.x() + m.y() * d.y()) / (d.x() * d.x() + d.y() * d.y()), 1.0);
                if (TruncToInt(QLineF(QPointF(pos), segment.pointAt(t)).length()) <= tolerance) {
                    hit.kind = LineHit::Segment;
                    hit.series = s;
                    hit.position = a;
                    hit.endPosition = k;
                    return hit;
                }
            }
            a = k;
        }
    }
    return hit;
}

} // namespace ChartReference
