#include "QBarGraph.h"

#include "charts/ChartLayout.h"
#include "common/Contrast.h"
#include "skin/Diagnostics.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStylePainter>
#include <QToolTip>
#include <cmath>

namespace OrvexComponent {
namespace {

struct Bars
{
    double width = 0; // bar width: S / (n + 1.3)
    int correction = 0;
    double g0 = 0;
};

Bars barsFor(const ChartLayout& L, int n)
{
    Bars b;
    b.width = L.xStep / (n + 1.3);
    b.g0 = b.width * (1 - n) / 2.0;
    b.correction = b.g0 < 0 ? TruncToInt(std::fabs(b.g0)) : 0;
    return b;
}

} // namespace

QBarGraph::QBarGraph(QWidget* parent)
    : QBaseGraph(parent)
{
    setMouseTracking(true);
    connect(this, &QBarGraph::mouseMove, this, &QBarGraph::checkLight, Qt::QueuedConnection);
}

QBarGraph::~QBarGraph() = default;

void QBarGraph::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    emit mouseMove(event->pos());
}

void QBarGraph::paintEvent(QPaintEvent* event)
{
    QStylePainter painter(this);
    const ChartLayout layout = Layout(size());
    FrameStyle style;
    style.textColor = FontColorOnGround();
    style.axisColor = XYColorOnGround();
    style.titleAnchor = 40;
    style.correctNegativeStart = true;
    style.contrastTitles = true;
    const QRegion region = event->region();
    PaintChart(painter, layout, &region, style);
    if (m_bTopRightVisable && layout.hasLegend && region.intersects(layout.tip))
        PaintLegend(painter, layout);
}

void QBarGraph::saveImage(QPixmap& pixmap)
{
    if (pixmap.isNull()) {
        ORVEX_MISUSE << "saveImage: the pixmap is null; nothing is drawn";
        return;
    }
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    const ChartLayout layout = Layout(pixmap.size());
    FrameStyle style;
    style.textColor = QColor(40, 40, 40, 255);
    style.axisColor = XYColorOn(Qt::white, style.textColor);
    style.titleAnchor = 25;
    style.correctNegativeStart = false;
    style.contrastTitles = false;
    PaintChart(painter, layout, nullptr, style);
    if (m_bTopRightVisable && layout.hasLegend)
        PaintLegend(painter, layout);
    painter.end();
}

void QBarGraph::PaintSeries(QPainter& painter, const ChartLayout& layout, bool bForImage)
{
    const int n = m_lstChartData.size();
    const Bars bars = barsFor(layout, n);
    const int barWidth = TruncToInt(bars.width);
    for (int s = 0; s < n; ++s) {
        const lineChartData& series = m_lstChartData.at(s);
        // The image centres each group on its anchor; the widget starts it there.
        const double shift = bars.width * (2 * s + 1 - n) / 2.0 + (bForImage ? 0 : bars.correction);
        QPen pen = painter.pen();
        pen.setColor(series.color);
        painter.setPen(pen);
        painter.setBrush(QBrush(series.color, Qt::SolidPattern));
        auto bar = [&](int left, int top) {
            painter.setPen(pen);
            painter.drawRect(QRect(left, top, barWidth, layout.y0 - top));
        };
        // Bars that start in the same pixel column cover the same columns: of those only the
        // tallest and the lowest show, drawn in their order. With one bar per column (any chart
        // of normal size) every bar is drawn.
        PixelColumn column;
        auto flush = [&] {
            if (column.top == column.bottom) {
                bar(column.x, column.top);
            } else if (column.topOrder < column.bottomOrder) {
                bar(column.x, column.top);
                bar(column.x, column.bottom);
            } else {
                bar(column.x, column.bottom);
                bar(column.x, column.top);
            }
        };
        double x = layout.AnchorX(0) + shift;
        for (const pointData& point : series.points) {
            if (Drawable(point)) {
                const int left = TruncToInt(x);
                const int y = layout.Y(point.value);
                if (column.count > 0 && left == column.x) {
                    column.Add(y);
                } else {
                    if (column.count > 0)
                        flush();
                    column.Start(left, y);
                }
            }
            x += layout.xStep;
        }
        if (column.count > 0)
            flush();
    }
}

void QBarGraph::PaintLegend(QPainter& painter, const ChartLayout& L)
{
    QPen pen = painter.pen();
    pen.setColor(QColor(255, 255, 255, 0));
    pen.setWidth(0);
    painter.setPen(pen);
    painter.setBrush(QBrush(m_backgroundColor, Qt::SolidPattern));
    painter.drawRoundedRect(L.tip, 5, 5, Qt::AbsoluteSize);
    painter.setBrush(QBrush(QColor(255, 255, 255, 255), Qt::SolidPattern));
    const int W = L.total.width();
    for (int i = 0; i < m_lstChartData.size(); ++i) {
        const lineChartData& series = m_lstChartData.at(i);
        const int y = i * L.lineH;
        // The box is the names' ground: its own translucent grey where that reads, else opaque,
        // else the light grey of the axis texts (on the default dark box).
        painter.setPen(LegendTextColor(Over(m_backgroundColor, palette().color(backgroundRole())),
                                       {QColor(50, 50, 50, 150), QColor(50, 50, 50), QColor(238, 238, 238)}));
        painter.drawText(L.LegendText(i), Qt::AlignLeft | Qt::AlignVCenter, series.name);
        QPen marker = painter.pen();
        marker.setColor(series.color);
        painter.setPen(marker);
        painter.setBrush(QBrush(series.color, Qt::SolidPattern));
        painter.drawRoundedRect(QRect(W - L.boxW + 8, y + 2, L.lineH - 4, L.lineH - 4), 10, 10, Qt::RelativeSize);
    }
}

bool QBarGraph::BarAt(const QPoint& pos, int* seriesOut, int* positionOut) const
{
    const ChartLayout L = Layout(size());
    if (!L.draw.contains(pos))
        return false;
    const int n = m_lstChartData.size();
    const Bars bars = barsFor(L, n);
    if (n == 0 || !(L.xStep > 0) || !(bars.width > 0))
        return false;
    const int start = TruncToInt(L.AnchorX(0) + bars.g0 + bars.correction);
    if (pos.x() < start)
        return false;
    const int p = TruncToInt((pos.x() - start) / L.xStep);
    if (p < 0 || p >= L.positionCount)
        return false;
    const int s = TruncToInt(((pos.x() - start) - TruncToInt(L.xStep * p)) / bars.width);
    if (s < 0 || s >= n)
        return false;
    const QList<pointData>& points = m_lstChartData.at(s).points;
    if (p >= points.size() || !Drawable(points.at(p)))
        return false;
    const int top = L.Y(points.at(p).value);
    if (pos.y() < top)
        return false;
    *seriesOut = s;
    *positionOut = p;
    return true;
}

void QBarGraph::checkLight(QPoint pos)
{
    int series = 0;
    int position = 0;
    if (BarAt(pos, &series, &position))
        QToolTip::showText(mapToGlobal(pos), TipText(m_lstChartData.at(series).points.at(position)), this);
}

} // namespace OrvexComponent
