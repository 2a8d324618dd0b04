/*
 * Draws series as groups of bars side by side, on the widget or into a pixmap, and shows a tooltip
 * for the bar under the mouse. Painting and hit testing take their geometry from the same helpers,
 * barsFor, Lefts and ColumnBars, so a change to placement or drawing order must hold for both. A
 * mouse move is queued to checkLight, which asks BarAt for a series and a position. BarAt keeps
 * the column layout between moves and rebuilds it when the series or the horizontal geometry
 * change.
 */
#include "QBarGraph.h"

#include "charts/ChartLayout.h"
#include "charts/PixelColumns.h"
#include "common/Contrast.h"
#include "common/Diagnostics.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStylePainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace OrvexComponent {
namespace {

struct Bars
{
    double width = 0; // bar width: S / (n + 1.3)
    // Whole pixels that move a group right on the widget; 0 for a single series.
    int correction = 0;
    // Offset of the first series' left edge from the anchor; negative once there are two or more
    // series.
    double g0 = 0;
};

// Splits one X step among n bars and leaves 1.3 bar widths as the gap. With xStep 50 and n 3,
// width is about 11.63, g0 about -11.63 and correction 11. With n 0 the divisor is still 1.3, so
// nothing divides by zero.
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
    // Without tracking, Qt reports moves only while a button is held, and hovering would show no
    // tooltip.
    setMouseTracking(true);
    // Queued, so the hit test runs from the event loop after the mouse handler has returned.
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
    // The legend goes on last, over the bars, and is skipped when the exposed region misses its
    // box.
    if (m_bTopRightVisable && layout.hasLegend && region.intersects(layout.tip))
        PaintLegend(painter, layout);
}

void QBarGraph::saveImage(QPixmap& pixmap)
{
    if (pixmap.isNull()) {
        ORVEX_MISUSE << "saveImage: the pixmap is null; nothing is drawn";
        return;
    }
    // The fill must come before the painter opens on the pixmap; text and axis colours below are
    // chosen for this white ground.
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
    // Series are painted in index order, so later ones overlap earlier ones; BarAt searches
    // backwards to match.
    for (int s = 0; s < n; ++s) {
        const lineChartData& series = m_lstChartData.at(s);
        // Copying the current pen keeps its width and style and changes only the colour.
        QPen pen = painter.pen();
        pen.setColor(series.color);
        painter.setPen(pen);
        painter.setBrush(QBrush(series.color, Qt::SolidPattern));
        const QVector<int> lefts = Lefts(layout, s, bForImage);
        // With more positions than pixel columns only some bars of a column are drawn; BarAt
        // asks ColumnBars the same, so that what it finds is what is painted.
        ForEachColumnRun(lefts, [&](int from, int to) {
            int drawn[2];
            const int count = ColumnBars(layout, series.points, from, to, drawn);
            for (int k = 0; k < count; ++k) {
                const int top = layout.Y(series.points.at(drawn[k]).value);
                painter.setPen(pen);
                painter.drawRect(QRect(lefts.at(from), top, barWidth, layout.y0 - top));
            }
        });
    }
}

// Gives the truncated left edge of every bar of one series. Continuing with xStep 50 and three
// series, the offsets from the anchor are about -0.63, 11 and 22.63 on the widget, and -11.63, 0
// and 11.63 in the image.
QVector<int> QBarGraph::Lefts(const ChartLayout& layout, int series, bool bForImage) const
{
    const int n = m_lstChartData.size();
    const Bars bars = barsFor(layout, n);
    // The image centres each group on its anchor; the widget starts it there.
    const double shift = bars.width * (2 * series + 1 - n) / 2.0 + (bForImage ? 0 : bars.correction);
    return RunningColumns(layout.AnchorX(0) + shift, layout.xStep, m_lstChartData.at(series).points.size());
}

void QBarGraph::PaintLegend(QPainter& painter, const ChartLayout& L)
{
    QPen pen = painter.pen();
    // A fully transparent pen leaves the box without an outline.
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
        // The marker's outline takes the series colour too; the next row sets the text pen again.
        QPen marker = painter.pen();
        marker.setColor(series.color);
        painter.setPen(marker);
        painter.setBrush(QBrush(series.color, Qt::SolidPattern));
        // Two pixels stay free above and below: with lineH 20 the marker is 16 high, starting at y
        // + 2.
        painter.drawRoundedRect(QRect(W - L.boxW + 8, y + 2, L.lineH - 4, L.lineH - 4), 10, 10, Qt::RelativeSize);
    }
}

// Writes the outputs only on a hit, so callers must check the result before using them.
bool QBarGraph::BarAt(const QPoint& pos, int* seriesOut, int* positionOut) const
{
    const ChartLayout L = Layout(size());
    if (!L.draw.contains(pos))
        return false;
    const int n = m_lstChartData.size();
    const Bars bars = barsFor(L, n);
    // Written as negated comparisons so that a NaN step or width is rejected as well.
    if (n == 0 || !(L.xStep > 0) || !(bars.width > 0))
        return false;
    const int width = TruncToInt(bars.width);
    // Bar width needs no check of its own, since it follows from the series count and the step,
    // both compared here.
    if (!m_pColumns || m_uColumnsRevision != SeriesRevision() || m_pColumns->series.size() != n
        || m_dColumnsStart != L.AnchorX(0) || m_dColumnsStep != L.xStep) {
        QVector<QVector<int>> lefts;
        for (int s = 0; s < n; ++s)
            lefts.append(Lefts(L, s, false));
        m_pColumns = std::make_unique<BarColumns>(BarColumns::Of(L, m_lstChartData, lefts));
        m_uColumnsRevision = SeriesRevision();
        m_dColumnsStart = L.AnchorX(0);
        m_dColumnsStep = L.xStep;
    }
    // Of the drawn bars whose paint reaches the pixel, one that covers it beats one that only
    // shades it with its outline, and then the one drawn last: later series over earlier ones,
    // later points over earlier ones.
    int bestCover = BarBox::None;
    for (int s = n - 1; s >= 0 && bestCover != BarBox::Covers; --s) {
        const QVector<BarColumns::Column>& columns = m_pColumns->series.at(s);
        const QList<pointData>& points = m_lstChartData.at(s).points;
        // A bar paints the columns from one left of its left edge to its width right of it.
        auto byLeft = [](const BarColumns::Column& column, int left) { return column.left < left; };
        // The binary searches need left edges in ascending order, which a positive step gives. For
        // x 100 and width 10 they keep lefts 90 to 101: 90 reaches the pixel with its right edge,
        // 101 with the column to its left.
        const auto from = std::lower_bound(columns.cbegin(), columns.cend(), pos.x() - qMax(width, 0), byLeft);
        const auto end = std::lower_bound(from, columns.cend(), pos.x() + 2, byLeft);
        for (auto column = end; column != from && bestCover != BarBox::Covers;) {
            --column;
            // Going backwards with a strict comparison below lets the last drawn bar win a tie.
            for (int k = column->count - 1; k >= 0; --k) {
                const BarBox box{column->left, L.Y(points.at(column->drawn[k]).value), width};
                const int cover = box.At(pos.x(), pos.y(), L.y0);
                if (cover > bestCover) {
                    bestCover = cover;
                    *seriesOut = s;
                    *positionOut = column->drawn[k];
                }
            }
        }
    }
    return bestCover != BarBox::None;
}

void QBarGraph::checkLight(QPoint pos)
{
    int series = 0;
    int position = 0;
    if (BarAt(pos, &series, &position))
        QToolTip::showText(mapToGlobal(pos), TipText(m_lstChartData.at(series).points.at(position)), this);
}

} // namespace OrvexComponent
