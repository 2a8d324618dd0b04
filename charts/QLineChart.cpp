/*
 * Draws the series of a line chart and highlights the one under the mouse. A mouse move travels
 * through a queued signal to checkLight, which hit-tests the position against a ChartLayout and
 * stores the outcome in m_iLightLine through lightLine or clearLight. Painting reads that index
 * back and draws the highlighted series wider and last. The widget and saveImage share the same
 * drawing code, but each builds its layout from its own size and chooses colours for its own
 * ground, and the highlight is for the screen alone.
 */
#include "QLineChart.h"

#include "charts/ChartLayout.h"
#include "charts/LineStamps.h"
#include "charts/PixelColumns.h"
#include "common/Contrast.h"
#include "common/Diagnostics.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStylePainter>
#include <QToolTip>

namespace OrvexComponent {
namespace {

// Values up to and including kMaxPenSize pass unchanged. A larger one is reported under the
// setter's name and replaced by the limit, so the getters can return less than the caller asked
// for.
unsigned int HeldPen(const char* setter, unsigned int value)
{
    if (value <= kMaxPenSize)
        return value;
    ORVEX_MISUSE << setter << value << "px is held at" << kMaxPenSize;
    return kMaxPenSize;
}

} // namespace

QLineChart::QLineChart(QWidget* parent)
    : QBaseGraph(parent)
{
    // Without tracking, Qt sends move events only while a button is held, and plain hovering would
    // highlight nothing.
    setMouseTracking(true);
    // Queued, so the hit test runs from the event loop after mouseMoveEvent has returned, and
    // works on the series and size of that later moment.
    connect(this, &QLineChart::mouseMove, this, &QLineChart::checkLight, Qt::QueuedConnection);
}

QLineChart::~QLineChart() = default;

void QLineChart::setLineWidth(unsigned int uWidth)
{
    m_uLineWidth = HeldPen("setLineWidth:", uWidth);
    updateChartRect();
}

void QLineChart::setDotsize(unsigned int uRadius)
{
    m_uDotSize = HeldPen("setDotsize:", uRadius);
    updateChartRect();
}

void QLineChart::setDotLineWidth(unsigned int uWidth)
{
    m_uDotLineWidth = HeldPen("setDotLineWidth:", uWidth);
    updateChartRect();
}

unsigned int QLineChart::getLineWidth() { return m_uLineWidth; }
unsigned int QLineChart::getDotsize() { return m_uDotSize; }
unsigned int QLineChart::getDotLineWidth() { return m_uDotLineWidth; }

void QLineChart::lightLine(int index)
{
    // With three series, 0 to 2 are accepted; -1 or 3 removes the highlight instead of keeping the
    // old one.
    if (index < 0 || index >= m_lstChartData.size()) {
        ORVEX_MISUSE << "lightLine: clears the highlight, there is no series" << index << "among" << m_lstChartData.size();
        clearLight();
        return;
    }
    // Hovering along one series arrives here on each move; returning early spares the chart an
    // update for an unchanged highlight.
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
    // No moves arrive once the pointer is outside, so the last highlight would otherwise stay.
    clearLight();
}

void QLineChart::paintEvent(QPaintEvent* event)
{
    QStylePainter painter(this);
    const ChartLayout layout = Layout(size());
    FrameStyle style;
    style.textColor = FontColorOnGround();
    style.axisColor = XYColorOnGround();
    style.titleAnchor = 25;
    style.contrastTitles = true;
    // The stored index can outlive its series: 4 with three series left counts as no highlight
    // (-1). PaintSeries makes the same check before it indexes the list.
    const int light = m_iLightLine >= 0 && m_iLightLine < m_lstChartData.size() ? m_iLightLine : -1;
    style.plotState = {light, int(m_uLineWidth), int(m_uDotSize), int(m_uDotLineWidth)};
    const QRegion region = event->region();
    PaintChart(painter, layout, &region, style);
    if (m_bTopRightVisable && layout.hasLegend && region.intersects(layout.tip))
        PaintLegend(painter, layout, 2, palette().color(backgroundRole()), palette().color(foregroundRole()));
}

void QLineChart::saveImage(QPixmap& pixmap)
{
    if (pixmap.isNull()) {
        ORVEX_MISUSE << "saveImage: the pixmap is null; nothing is drawn";
        return;
    }
    const QColor fill(58, 62, 67, 255);
    pixmap.fill(fill);
    QPainter painter(&pixmap);
    // Laid out for the pixmap's size, so the picture need not match the widget's dimensions.
    const ChartLayout layout = Layout(pixmap.size());
    FrameStyle style;
    // The picture's dark fill is the ground: the chart's own light grey where the text colour
    // (chosen for the page) does not read there, and an axis that does.
    style.textColor = ReadableOn(fill, kTextContrast, {m_fontColor, QColor(238, 238, 238)});
    // Must follow the text colour, which is an input to the axis colour.
    style.axisColor = XYColorOn(fill, style.textColor);
    style.titleAnchor = 25;
    style.contrastTitles = false;
    PaintChart(painter, layout, nullptr, style);
    if (m_bTopRightVisable && layout.hasLegend)
        PaintLegend(painter, layout, 0, fill, style.textColor);
    painter.end();
}

void QLineChart::PaintXTicks(QPainter& painter, const ChartLayout& layout)
{
    // Ticks stand on the axis without touching it: with y0 = 200, a length of 6 runs from y 199 up
    // to 194.
    auto tick = [&](int x, int length) { painter.drawLine(x, layout.y0 - 1, x, layout.y0 - length); };
    if (!layout.Dense()) {
        // With a stride of 5, positions 0, 5 and 10 get the 6 pixel tick and those between get 3.
        ForEachRunningColumn(layout.AnchorX(0), layout.xStep, layout.positionCount,
                             [&](int i, int x) { tick(x, i % layout.stride == 0 ? 6 : 3); });
        return;
    }
    // Below one pixel per position every column between the first and the last position gets a
    // short tick, and the stride's positions a long one over it.
    if (layout.positionCount < 1)
        return;
    const int first = TruncToInt(layout.AnchorX(0));
    const int last = TruncToInt(layout.AnchorX(layout.positionCount - 1));
    for (int x = qMin(first, last); x <= qMax(first, last); ++x)
        tick(x, 3);
    // The 64-bit counter keeps the last addition of the stride from overflowing when the position
    // count is near the int limit.
    for (qint64 i = 0; i < layout.positionCount; i += layout.stride)
        tick(TruncToInt(layout.AnchorX(double(i))), 6);
}

// Points that are not drawable are dropped before any segment is built, so their neighbours are
// joined directly: if point 1 of 0, 1, 2 is dropped, one line runs from 0 to 2.
void QLineChart::PaintLine(QPainter& painter, const ChartLayout& layout, const lineChartData& series, int lineWidth, int dotWidth)
{
    QPen linePen = painter.pen();
    linePen.setColor(series.color);
    linePen.setWidth(lineWidth);
    QPen dotPen = linePen;
    dotPen.setWidth(dotWidth);
    const int radius = int(m_uDotSize);
    // Each segment as its own line, then the dots in the order of their points.
    QVector<QPoint> points;
    points.reserve(series.points.size());
    // The column comes from the point's index in the series, not from its place among the kept
    // points, so a dropped point does not shift those after it.
    ForEachRunningColumn(layout.AnchorX(0), layout.xStep, series.points.size(), [&](int i, int x) {
        const pointData& point = series.points.at(i);
        if (Drawable(point))
            points.append(QPoint(x, layout.Y(point.value)));
    });
    // With more points than pixel columns the same picture comes from stamps, at a cost that
    // follows the point count far more slowly.
    if (layout.Dense() && LineStamps::Usable(painter)) {
        // Made at the first dense paint and kept in the member for later ones.
        if (!m_pStamps)
            m_pStamps = std::make_unique<LineStamps>();
        m_pStamps->PaintSeries(painter, points, linePen, dotPen, radius);
        return;
    }
    painter.setPen(linePen);
    // Starts at the second point: a lone point gets a dot and no line, and an empty series draws
    // nothing.
    for (int i = 1; i < points.size(); ++i)
        painter.drawLine(points.at(i - 1), points.at(i));
    painter.setPen(dotPen);
    for (const QPoint& dot : qAsConst(points))
        painter.drawEllipse(dot, radius, radius);
}

void QLineChart::PaintSeries(QPainter& painter, const ChartLayout& L, bool bForImage)
{
    const bool light = !bForImage && m_iLightLine >= 0 && m_iLightLine < m_lstChartData.size();
    for (int i = 0; i < m_lstChartData.size(); ++i) {
        if (light && i == m_iLightLine)
            continue;
        PaintLine(painter, L, m_lstChartData.at(i), int(m_uLineWidth), int(m_uDotLineWidth));
    }
    // Drawn after the others so that no series covers it, and 2 pixels wider: a line of 3 becomes
    // 5.
    if (light)
        PaintLine(painter, L, m_lstChartData.at(m_iLightLine), int(m_uLineWidth) + 2, int(m_uDotLineWidth) + 2);
}

void QLineChart::PaintLegend(QPainter& painter, const ChartLayout& L, int boxPenWidth, const QColor& ground, const QColor& fallback)
{
    // The box has a fully transparent pen and brush, so only the names and markers show.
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
        // Set again for each row, because the marker below leaves its own pen on the painter.
        painter.setPen(LegendTextColor(ground, {QColor(255, 255, 255, 150), fallback}));
        painter.drawText(L.LegendText(i), Qt::AlignLeft | Qt::AlignVCenter, series.name);
        QPen marker = painter.pen();
        marker.setColor(series.color);
        marker.setWidth(int(m_uDotLineWidth));
        painter.setPen(marker);
        painter.setBrush(QBrush(series.color, Qt::SolidPattern));
        // Leaves room for the outline inside the row: a row height of 20 and a pen of 2 give 10 -
        // 2 - 1 = 7.
        const int radius = L.lineH / 2 - int(m_uDotLineWidth) - 1;
        painter.drawEllipse(QPoint(W - L.boxW + L.lineH / 2 + 6, y + L.lineH / 2), radius, radius);
    }
}

// Gives the hit test the same sizes that the painting uses.
LinePens QLineChart::Pens() const
{
    LinePens pens;
    pens.lineWidth = int(m_uLineWidth);
    pens.dotSize = int(m_uDotSize);
    pens.dotLineWidth = int(m_uDotLineWidth);
    return pens;
}

void QLineChart::checkLight(QPoint pos)
{
    // The index of drawable points is rebuilt only when the series revision or count has changed,
    // since this runs for each mouse move.
    if (m_uDrawableRevision != SeriesRevision() || m_vecDrawable.size() != m_lstChartData.size()) {
        m_vecDrawable = IndexDrawable(m_lstChartData);
        m_uDrawableRevision = SeriesRevision();
    }
    const ChartLayout layout = Layout(size());
    const LineHit hit = layout.LineHitAt(pos, m_lstChartData, m_vecDrawable, Pens(), m_iLightLine, m_bTopRightVisable);
    if (hit.kind == LineHit::Nothing) {
        clearLight();
        return;
    }
    lightLine(hit.series);
    // A hit on the line between dots highlights the series but has no single point to show a tip
    // for.
    if (hit.kind == LineHit::Dot) {
        const pointData& point = m_lstChartData.at(hit.series).points.at(hit.position);
        // The dot is in widget coordinates, while QToolTip expects global ones.
        QToolTip::showText(mapToGlobal(hit.dot), TipText(point), this);
    }
}

} // namespace OrvexComponent
