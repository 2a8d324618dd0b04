#include "QLineChart.h"

#include "charts/ChartLayout.h"

#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QStylePainter>
#include <QToolTip>
#include <cmath>

namespace OrvexComponent {

QLineChart::QLineChart(QWidget* parent)
    : QBaseGraph(parent)
{
    setMouseTracking(true);
    connect(this, &QLineChart::mouseMove, this, &QLineChart::checkLight, Qt::QueuedConnection);
}

QLineChart::~QLineChart() = default;

void QLineChart::setLineWidth(unsigned int uWidth)
{
    m_uLineWidth = uWidth;
    updateChartRect();
}

void QLineChart::setDotsize(unsigned int uRadius)
{
    m_uDotSize = uRadius;
    updateChartRect();
}

void QLineChart::setDotLineWidth(unsigned int uWidth)
{
    m_uDotLineWidth = uWidth;
    updateChartRect();
}

unsigned int QLineChart::getLineWidth() { return m_uLineWidth; }
unsigned int QLineChart::getDotsize() { return m_uDotSize; }
unsigned int QLineChart::getDotLineWidth() { return m_uDotLineWidth; }

void QLineChart::lightLine(int index)
{
    if (index < 0 || index >= m_lstChartData.size()) {
        clearLight();
        return;
    }
    if (index == m_iLightLine)
        return;
    m_iLightLine = index;
    updateChartRect();
}

void QLineChart::clearLight()
{
    if (m_iLightLine < 0)
        return;
    m_iLightLine = -1;
    updateChartRect();
}

void QLineChart::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    emit mouseMove(event->pos());
}

void QLineChart::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    clearLight();
}

void QLineChart::paintEvent(QPaintEvent* event)
{
    QStylePainter painter(this);
    const ChartLayout layout = Layout(size());
    FrameStyle style;
    style.textColor = m_fontColor;
    style.titleAnchor = 25;
    style.contrastTitles = true;
    const QRegion region = event->region();
    PaintChart(painter, layout, &region, style);
    if (m_bTopRightVisable && layout.hasLegend && region.intersects(layout.tip))
        PaintLegend(painter, layout, 2);
}

void QLineChart::saveImage(QPixmap& pixmap)
{
    if (pixmap.isNull())
        return;
    pixmap.fill(QColor(58, 62, 67, 255));
    QPainter painter(&pixmap);
    const ChartLayout layout = Layout(pixmap.size());
    FrameStyle style;
    style.textColor = m_fontColor;
    style.titleAnchor = 25;
    style.contrastTitles = false;
    PaintChart(painter, layout, nullptr, style);
    if (m_bTopRightVisable && layout.hasLegend)
        PaintLegend(painter, layout, 0);
    painter.end();
}

void QLineChart::PaintXTicks(QPainter& painter, const ChartLayout& L)
{
    double x = L.x0 + 24;
    for (int i = 0; i < L.N; ++i, x += L.S) {
        const int length = i % L.stride == 0 ? 6 : 3;
        painter.drawLine(TruncToInt(x), L.y0 - 1, TruncToInt(x), L.y0 - length);
    }
}

void QLineChart::PaintLine(QPainter& painter, const ChartLayout& L, const lineChartData& series, int lineWidth, int dotWidth)
{
    QPen pen = painter.pen();
    pen.setColor(series.color);
    pen.setWidth(lineWidth);
    painter.setPen(pen);
    double x = L.x0 + 24;
    bool havePrev = false;
    QPoint prev;
    for (const pointData& point : series.points) {
        if (Drawable(point)) {
            const QPoint here(TruncToInt(x), L.Y(point.value));
            if (havePrev)
                painter.drawLine(prev, here);
            prev = here;
            havePrev = true;
        }
        x += L.S;
    }
    pen.setWidth(dotWidth);
    painter.setPen(pen);
    x = L.x0 + 24;
    for (const pointData& point : series.points) {
        if (Drawable(point))
            painter.drawEllipse(QPoint(TruncToInt(x), L.Y(point.value)), int(m_uDotSize), int(m_uDotSize));
        x += L.S;
    }
}

void QLineChart::PaintSeries(QPainter& painter, const ChartLayout& L, bool bForImage)
{
    const bool light = !bForImage && m_iLightLine >= 0 && m_iLightLine < m_lstChartData.size();
    for (int i = 0; i < m_lstChartData.size(); ++i) {
        if (light && i == m_iLightLine)
            continue;
        PaintLine(painter, L, m_lstChartData.at(i), int(m_uLineWidth), int(m_uDotLineWidth));
    }
    if (light)
        PaintLine(painter, L, m_lstChartData.at(m_iLightLine), int(m_uLineWidth) + 2, int(m_uDotLineWidth) + 2);
}

void QLineChart::PaintLegend(QPainter& painter, const ChartLayout& L, int boxPenWidth)
{
    QPen pen = painter.pen();
    pen.setColor(QColor(255, 255, 255, 0));
    pen.setWidth(boxPenWidth);
    painter.setPen(pen);
    painter.setBrush(QBrush(QColor(106, 106, 216, 0), Qt::SolidPattern));
    painter.drawRoundedRect(L.tip, 5, 5, Qt::AbsoluteSize);
    painter.setBrush(QBrush(QColor(255, 255, 255, 255), Qt::SolidPattern));
    const int W = L.total.width();
    for (int i = 0; i < m_lstChartData.size(); ++i) {
        const lineChartData& series = m_lstChartData.at(i);
        const int y = i * L.lineH;
        painter.setPen(QColor(255, 255, 255, 150));
        painter.drawText(L.LegendText(i), Qt::AlignLeft | Qt::AlignVCenter, series.name);
        QPen marker = painter.pen();
        marker.setColor(series.color);
        marker.setWidth(int(m_uDotLineWidth));
        painter.setPen(marker);
        painter.setBrush(QBrush(series.color, Qt::SolidPattern));
        const int radius = L.lineH / 2 - int(m_uDotLineWidth) - 1;
        painter.drawEllipse(QPoint(W - L.boxW + L.lineH / 2 + 6, y + L.lineH / 2), radius, radius);
    }
}

bool QLineChart::DotHit(const ChartLayout& L, int position, const QPoint& pos)
{
    const double X = L.X(position);
    for (int i = m_lstChartData.size() - 1; i >= 0; --i) {
        const QList<pointData>& points = m_lstChartData.at(i).points;
        if (position >= points.size() || !Drawable(points.at(position)))
            continue;
        const int Y = L.Y(points.at(position).value);
        const double d = QLineF(QPointF(pos), QPointF(X, Y)).length();
        const double radius = double(m_uDotSize + m_uDotLineWidth) + (i == m_iLightLine ? 1 : 0);
        if (radius >= d) {
            lightLine(i);
            QToolTip::showText(mapToGlobal(QPoint(TruncToInt(X), Y)), TipText(points.at(position)), this);
            return true;
        }
    }
    return false;
}

void QLineChart::checkLight(QPoint pos)
{
    const ChartLayout L = Layout(size());
    if (m_bTopRightVisable && L.hasLegend && L.tip.contains(pos)) {
        for (int i = 0; i < m_lstChartData.size(); ++i) {
            if (L.LegendRow(i).contains(pos)) {
                lightLine(i);
                return;
            }
        }
    }
    if (!L.draw.contains(pos) || !(L.S > 0)) {
        clearLight();
        return;
    }
    const int mx = pos.x();
    const int my = pos.y();
    const int p = TruncToInt((mx - (L.x0 + 24)) / L.S);
    if (p >= L.N) {
        clearLight();
        return;
    }
    if (p >= 0 && DotHit(L, p, pos))
        return;
    const int q = p + 1;
    if (q >= 0 && q < L.N && DotHit(L, q, pos))
        return;
    if (q > 0) {
        for (int i = m_lstChartData.size() - 1; i >= 0; --i) {
            const QList<pointData>& points = m_lstChartData.at(i).points;
            int a = qMin(p, points.size() - 1);
            double left = L.x0 + 24 + L.S * q - L.S;
            while (a >= 0 && !Drawable(points.at(a))) {
                left -= L.S;
                --a;
            }
            if (a < 0)
                continue;
            int b = q;
            while (b < points.size() && !Drawable(points.at(b)))
                ++b;
            if (b >= points.size())
                continue;
            const double va = points.at(a).value;
            const double vb = points.at(b).value;
            const int ya = L.Y(va);
            const double denominator = L.S * L.yStepSize * (b - a);
            if (!(std::fabs(denominator) > 0))
                continue;
            const int dv = TruncToInt((va - vb) * L.P * (mx - left) / denominator + ya - my);
            const int dx = TruncToInt(L.S * (b - a));
            const int dy = TruncToInt((va - vb) * L.P / L.yStepSize);
            // A segment of no length has no across-distance; it is the dots' to catch.
            const qint64 squared = qint64(dx) * dx + qint64(dy) * dy;
            if (squared == 0)
                continue;
            const int dist = TruncToInt(dv * double(dx) / std::sqrt(double(squared)));
            const int tolerance = i == m_iLightLine ? 2 : int(m_uLineWidth) / 2 + 1;
            if (dist >= -tolerance && dist <= tolerance) {
                lightLine(i);
                return;
            }
        }
    }
    clearLight();
}

} // namespace OrvexComponent
