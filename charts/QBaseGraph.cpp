/*
 * Holds a chart's series, titles, colours and margins, and paints its frame and plot area. Many
 * setters store a value and then schedule a repaint of just the rectangles it touches, taken from
 * a layout computed afresh from the current settings and series. Edits to the series also raise a
 * revision number and notify accessibility. PaintChart draws titles, labels, axis bars and
 * captions first, then the plot area, which it copies back from a kept picture when one matches.
 * The revision is part of that picture's key, so a series edit that left it unchanged could bring
 * old lines back.
 */
#include "QBaseGraph.h"

#include "charts/ChartAccessible.h"
#include "charts/ChartLayout.h"
#include "charts/PixelColumns.h"
#include "charts/PlotPictures.h"
#include "common/Contrast.h"
#include "common/Diagnostics.h"

#include <QPainter>

namespace OrvexComponent {
namespace {

// A margin beyond any widget's size is held at that size.
unsigned int HeldMargin(const char* setter, unsigned int value)
{
    // The value is unsigned, so a caller's negative int arrives as a huge number (-1 as 4294967295
    // with 32 bits) and is held at the limit too.
    if (value <= kMaxMargin)
        return value;
    ORVEX_MISUSE << setter << "the size" << value << "is held at" << kMaxMargin;
    return kMaxMargin;
}

// Everything the plot area's paint reads, for its pictures.
PlotPictures::Key PlotKey(quint64 revision, const QList<GraphBackground>& bands, const ChartLayout& L, const QColor& axis,
                          const QVector<int>& chartState, const PlotPictures::Spot& spot)
{
    // Anything new that the plot area's paint comes to read must be added here and to the key's
    // comparison; otherwise a picture painted with the old value still matches and is shown.
    PlotPictures::Key key;
    key.seriesRevision = revision;
    key.draw = L.draw;
    key.x0 = L.x0;
    key.y0 = L.y0;
    key.positionCount = L.positionCount;
    key.yPixelStep = L.yPixelStep;
    key.stride = L.stride;
    key.xStep = L.xStep;
    key.yMinimum = L.yMinimum;
    key.yStepSize = L.yStepSize;
    // Only the heights of the rows matter: inside the plot area a row is a tick at row.y, while
    // its number is written outside, in the Y title strip.
    key.rows.reserve(L.rows.size());
    for (const ChartLayout::LabelRow& row : L.rows)
        key.rows.append(row.y);
    key.bands = bands;
    key.axis = axis.rgba();
    // The one part that may differ between pictures kept side by side; a change in any other part
    // makes Keep drop the earlier ones.
    key.chart = chartState;
    key.scale = spot.scale;
    key.format = spot.device->format();
    return key;
}

} // namespace

QBaseGraph::QBaseGraph(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(100, 80);
    ChartAccessibility::Install();
}

// Defined here, where PlotPictures is a complete type, as deleting what m_pPictures owns requires.
QBaseGraph::~QBaseGraph() = default;

QSize QBaseGraph::sizeHint() const
{
    // The larger of the two is taken for width and height separately: a preferred 90 by 200
    // becomes 100 by 200 under the minimum set in the constructor.
    return ChartLayout::Preferred(Settings(), fontMetrics()).expandedTo(minimumSize());
}

ChartSettings QBaseGraph::Settings() const
{
    ChartSettings settings;
    settings.yTitleWidth = m_uYTitleWidth;
    settings.xTitleHeight = m_uXTitleHeight;
    settings.xyWidth = m_uXYWidth;
    settings.yMinimum = m_dYMinimum;
    settings.yMaximum = m_dYMaximum;
    settings.yStepSize = m_dYStepSize;
    settings.xCount = m_iXCount;
    return settings;
}

// Nothing is cached, so a call before a change and one after it can give different rectangles.
// Setters rely on this to repaint both the place something leaves and the place it takes.
ChartLayout QBaseGraph::Layout(const QSize& canvas) const
{
    return ChartLayout::Compute(canvas, Settings(), fontMetrics(), m_lstChartData);
}

QRect QBaseGraph::PlotArea() const
{
    return Layout(size()).draw;
}

QRect QBaseGraph::LegendBox() const
{
    const ChartLayout layout = Layout(size());
    // Without a legend the result is an empty rectangle, which callers test before they ask for a
    // repaint.
    return layout.hasLegend ? layout.tip : QRect();
}

QRect QBaseGraph::XTitleStrip() const
{
    return Layout(size()).xTitleStrip;
}

void QBaseGraph::updateChartRect()
{
    update(PlotArea());
}

void QBaseGraph::UpdateLegend()
{
    const QRect box = LegendBox();
    if (!box.isEmpty())
        update(box);
}

void QBaseGraph::setPrecision(int iPrecision)
{
    const int precision = qBound(0, iPrecision, kMaxPrecision);
    if (precision != iPrecision)
        ORVEX_MISUSE << "setPrecision: the tips show 0 to" << kMaxPrecision << "decimals;" << iPrecision << "is held at" << precision;
    m_iPrecision = precision;
    updateChartRect();
    ChartAccessibility::NotifyDataChanged(this); // the cells show the values with the precision
}

void QBaseGraph::setXLabel(const QString& strLabel)
{
    m_strXLabel = strLabel;
    update(Layout(size()).xLabel);
}

void QBaseGraph::setYLabel(const QString& strLabel)
{
    // One layout serves both updates because the caption is not among its inputs. Only YCaptionBox
    // depends on the text, so it is asked before and after the change: a long old caption needs
    // its wider box cleared.
    const ChartLayout layout = Layout(size());
    update(YCaptionBox(layout, fontMetrics()));
    m_strYLabel = strLabel;
    update(YCaptionBox(layout, fontMetrics()));
    ChartAccessibility::NotifyDataChanged(this); // the cells show the values with the caption
}

// A refused range leaves the old one in force and returns false. Equal ends are refused, and so
// are ends whose difference overflows: -1.5e308 to 1.5e308 spans infinity.
bool QBaseGraph::setYRange(double dMinimum, double dMaximum)
{
    // Written so that NaN is refused too: the scale divides by the range.
    if (!(dMinimum < dMaximum) || !std::isfinite(dMaximum - dMinimum)) {
        ORVEX_MISUSE << "setYRange: refused the range" << dMinimum << "to" << dMaximum << "(the minimum must be below the maximum, the span finite)";
        return false;
    }
    m_dYMinimum = dMinimum;
    m_dYMaximum = dMaximum;
    update();
    return true;
}

// Moves the lower end alone while it stays below the upper one; otherwise the upper end moves
// along and the span is kept. With 0 to 100, a minimum of 150 gives 150 to 250, so the two ends
// can be set one after the other in either order. NaN fails the comparison, turns both ends into
// NaN and is refused by setYRange.
void QBaseGraph::setYMinimumEnd(double dMinimum)
{
    const double span = m_dYMaximum - m_dYMinimum;
    setYRange(dMinimum, dMinimum < m_dYMaximum ? m_dYMaximum : dMinimum + span);
}

// The mirror case: with 0 to 100, a maximum of -20 gives -120 to -20.
void QBaseGraph::setYMaximumEnd(double dMaximum)
{
    const double span = m_dYMaximum - m_dYMinimum;
    setYRange(dMaximum > m_dYMinimum ? m_dYMinimum : dMaximum - span, dMaximum);
}

void QBaseGraph::setYMinimum(double dMinimum) { setYMinimumEnd(dMinimum); }
void QBaseGraph::setYMaximum(double dMaximum) { setYMaximumEnd(dMaximum); }

bool QBaseGraph::setYStepSize(double dStep)
{
    // NaN fails the first test and infinity the second; either way the old step stays.
    if (!(dStep > 0) || !std::isfinite(dStep)) {
        ORVEX_MISUSE << "setYStepSize: refused the step" << dStep << "(it must be above 0 and finite)";
        return false;
    }
    m_dYStepSize = dStep;
    const ChartLayout layout = Layout(size());
    update(layout.yTitle);
    update(layout.draw);
    return true;
}

void QBaseGraph::setXTitles(const QStringList& titles, int iCount)
{
    // Explicit titles end the numbering of positions by index.
    m_bIndexXTitles = false;
    m_lstXTitles = titles;
    m_iXCount = iCount;
    // The contrast titles belong to the titles being replaced, so setContrastXTitles has to be
    // called after this method, not before it.
    m_lstContrastXTitles.clear();
    update(XTitleStrip());
    ChartAccessibility::NotifyDataChanged(this);
}

void QBaseGraph::setContrastXTitles(const QStringList& titles)
{
    m_lstContrastXTitles = titles;
}

void QBaseGraph::setXYWidth(unsigned int uWidth)
{
    m_uXYWidth = HeldMargin("setXYWidth:", uWidth);
    updateGeometry(); // the size hint follows the margins
    update();
}

void QBaseGraph::setXYColor(const QColor& color)
{
    m_xyColor = color;
    // From here on XYColorOnGround returns the colour as given instead of choosing a readable one.
    m_bXYColorSet = true;
    const ChartLayout layout = Layout(size());
    update(layout.yLine);
    update(layout.xLine);
}

void QBaseGraph::setTopRightVisable(bool bVisible)
{
    m_bTopRightVisable = bVisible;
    UpdateLegend();
}

void QBaseGraph::setTopRightVisible(bool bVisible) { setTopRightVisable(bVisible); }

void QBaseGraph::setBackgroundColor(const QColor& color)
{
    m_backgroundColor = color;
    UpdateLegend();
}

void QBaseGraph::setYTitleWidth(unsigned int uWidth)
{
    m_uYTitleWidth = HeldMargin("setYTitleWidth:", uWidth);
    updateGeometry(); // the size hint follows the margins
    update();
}

void QBaseGraph::setXTitleHeight(unsigned int uHeight)
{
    m_uXTitleHeight = HeldMargin("setXTitleHeight:", uHeight);
    updateGeometry(); // the size hint follows the margins
    update();
}

void QBaseGraph::setBackground(const QList<GraphBackground>& bands)
{
    m_lstBackground = bands;
    updateChartRect();
}

void QBaseGraph::setChartData(const QList<lineChartData>& series)
{
    const int before = PositionCount(m_iXCount, m_lstChartData);
    // The legend's box follows from the series, so the old box is taken before the data is
    // replaced and the new one added after; a shrinking legend would otherwise leave its edge
    // behind.
    QRegion dirty(LegendBox());
    m_lstChartData = series;
    // Makes the kept plot pictures stop matching, since their keys hold the earlier revision.
    ++m_uSeriesRevision;
    ChartAccessibility::NotifyDataChanged(this);
    updateChartRect();
    dirty += LegendBox();
    if (PositionCount(m_iXCount, m_lstChartData) != before)
        dirty += XTitleStrip();
    update(dirty);
}

// Changes one point in place; a bad series or point index is reported and nothing changes. Any
// nonzero iValid counts as valid.
void QBaseGraph::updatePoint(int iSeries, int iPoint, int iValid, float fValue)
{
    if (iSeries < 0 || iSeries >= m_lstChartData.size()) {
        ORVEX_MISUSE << "updatePoint: no series" << iSeries << "among" << m_lstChartData.size();
        return;
    }
    QList<pointData>& points = m_lstChartData[iSeries].points;
    if (iPoint < 0 || iPoint >= points.size()) {
        ORVEX_MISUSE << "updatePoint: series" << iSeries << "has no point" << iPoint << "among" << points.size();
        return;
    }
    points[iPoint].valid = iValid != 0;
    points[iPoint].value = double(fValue);
    ++m_uSeriesRevision;
    ChartAccessibility::NotifyDataChanged(this);
    updateChartRect();
}

int QBaseGraph::addLineData(const lineChartData& series)
{
    const int before = PositionCount(m_iXCount, m_lstChartData);
    m_lstChartData.append(series);
    ++m_uSeriesRevision;
    ChartAccessibility::NotifyDataChanged(this);
    if (series.points.size() > before)
        update(XTitleStrip());
    updateChartRect();
    UpdateLegend();
    // The index is good until an earlier series is removed: a third series gets 2, and
    // removeLine(0) turns that into 1.
    return m_lstChartData.size() - 1;
}

void QBaseGraph::removeLine(int iIndex)
{
    const int before = PositionCount(m_iXCount, m_lstChartData);
    // Taken before the removal, because afterwards the box may be smaller or gone and its old
    // pixels would stay.
    const QRect legend = LegendBox();
    if (iIndex >= 0 && iIndex < m_lstChartData.size()) {
        m_lstChartData.removeAt(iIndex);
        ++m_uSeriesRevision;
    ChartAccessibility::NotifyDataChanged(this);
    } else {
        ORVEX_MISUSE << "removeLine: no series" << iIndex << "among" << m_lstChartData.size();
    }
    updateChartRect();
    if (!legend.isEmpty())
        update(legend);
    if (PositionCount(m_iXCount, m_lstChartData) != before)
        update(XTitleStrip());
}

void QBaseGraph::SetKeyboardNavigation(bool bEnable)
{
    ChartAccessibility::SetKeyboardNavigation(this, bEnable);
}

void QBaseGraph::clearChartData()
{
    const int before = PositionCount(m_iXCount, m_lstChartData);
    const QRect legend = LegendBox();
    m_lstChartData.clear();
    ++m_uSeriesRevision;
    ChartAccessibility::NotifyDataChanged(this);
    updateChartRect();
    if (!legend.isEmpty())
        update(legend);
    if (before > 1)
        update(XTitleStrip());
}

void QBaseGraph::setFontColor(const QColor& color)
{
    m_fontColor = color;
    m_bFontColorSet = true;
}

void QBaseGraph::setLegendTextColor(const QColor& color)
{
    // Setting an invalid colour hands the choice back to LegendTextColor, which picks a readable
    // one.
    if (color == m_legendTextColor)
        return;
    m_legendTextColor = color;
    update();
}

// Returned by value, so later edits to the chart do not reach the caller's list; the label and
// title getters below return references, which do follow later changes and must not outlive the
// chart.
const QList<lineChartData> QBaseGraph::getChartData() { return m_lstChartData; }
const QString& QBaseGraph::getXLabel() { return m_strXLabel; }
const QString& QBaseGraph::getYLabel() { return m_strYLabel; }
const QStringList& QBaseGraph::getXTitles() { return m_lstXTitles; }
QColor QBaseGraph::getXYColor() { return m_xyColor; }
unsigned int QBaseGraph::getXYWidth() { return m_uXYWidth; }
unsigned int QBaseGraph::getYTitleWidth() { return m_uYTitleWidth; }
unsigned int QBaseGraph::getXTitleHeight() { return m_uXTitleHeight; }
double QBaseGraph::getYMaximum() { return m_dYMaximum; }
double QBaseGraph::getYMinimun() { return m_dYMinimum; }
double QBaseGraph::getYStepSize() { return m_dYStepSize; }

QColor QBaseGraph::FontColorOnGround() const
{
    if (m_bFontColorSet)
        return m_fontColor;
    return ReadableOn(palette().color(backgroundRole()), kTextContrast, {m_fontColor, palette().color(foregroundRole())});
}

QColor QBaseGraph::XYColorOnGround() const
{
    if (m_bXYColorSet)
        return m_xyColor;
    return ReadableOn(palette().color(backgroundRole()), kPictureContrast, {m_xyColor, palette().color(foregroundRole())});
}

// Unlike XYColorOnGround, this treats even a colour given through setXYColor as a mere candidate,
// judged against the fill it is drawn on.
QColor QBaseGraph::XYColorOn(const QColor& fill, const QColor& fallback) const
{
    return ReadableOn(fill, kPictureContrast, {m_xyColor, fallback});
}

QColor QBaseGraph::LegendTextColor(const QColor& ground, std::initializer_list<QColor> candidates) const
{
    return m_legendTextColor.isValid() ? m_legendTextColor : ReadableOn(ground, kTextContrast, candidates);
}

QRect QBaseGraph::YCaptionBox(const ChartLayout& L, const QFontMetrics& metrics) const
{
    const int needed = metrics.horizontalAdvance(m_strYLabel) + 2;
    if (needed <= L.yLabel.width())
        return L.yLabel;
    QRect box(0, L.yLabel.top(), needed, L.yLabel.height());
    // A 60 pixel caption over a 40 pixel box that starts at 0 is centred to start at -10, then
    // pushed back to 0 so that its first letters stay inside the widget.
    box.moveCenter(L.yLabel.center());
    if (box.left() < 0)
        box.moveLeft(0);
    return box;
}

QString QBaseGraph::TipText(const pointData& point) const
{
    // The three texts go in with a single arg call, so a "%2" inside the point's own text is not
    // taken for a placeholder. With text "Mon", value 12.5, precision 1 and caption "kg" the tip
    // reads "Mon", then "12.5kg" on the next line.
    return QStringLiteral("%1\n%2%3").arg(point.text, QString::number(point.value, 'f', m_iPrecision), m_strYLabel);
}

void QBaseGraph::PaintChart(QPainter& painter, const ChartLayout& L, const QRegion* region, const FrameStyle& style)
{
    // A null region means that everything is painted; the plot area is then drawn in full, without
    // pictures.
    auto needs = [region](const QRect& r) { return !region || region->intersects(r); };
    painter.setPen(style.textColor);

    // X titles.
    if (needs(L.xTitle)) {
        // Half a title's width to the left, so that each box is centred on its position: with the
        // strip at 60, a width of 40 and no anchor, the first box starts at 40.
        double start = L.xTitle.left() - L.titleWidth / 2 + style.titleAnchor;
        if (style.correctNegativeStart && start < 0)
            start = 50;
        // Two rows of titles share the strip, one 5 pixels up and one 5 down: with its top at 200
        // they start at 195 and 205.
        const bool contrast = style.contrastTitles && !m_lstContrastXTitles.isEmpty();
        const int shift = contrast ? 5 : 0;
        const int height = L.xTitle.height();
        auto title = [&](int i, int x) {
            const QRect box(x, L.xTitle.top() - shift, L.titleWidth, height);
            if (needs(box)) {
                // value() gives an empty string past the end of the list, so there may be fewer
                // titles than positions.
                const QString text = m_bIndexXTitles ? QString::number(i + 1) : m_lstXTitles.value(i);
                painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, text);
            }
            if (contrast) {
                const QRect second(x, L.xTitle.top() + 5, L.titleWidth, height);
                if (needs(second))
                    painter.drawText(second, Qt::AlignHCenter | Qt::AlignTop, m_lstContrastXTitles.value(i));
            }
        };
        // The 64-bit counter keeps the last addition of the stride from overflowing an int. The
        // stride must be above 0, or the loop would not end.
        if (L.Dense()) {
            // Only every stride-th title is written: go from one to the next rather than through
            // positions that share a pixel column.
            for (qint64 i = 0; i < L.positionCount; i += L.stride)
                title(int(i), TruncToInt(start + double(i) * L.xStep));
        } else {
            // Visits every position to keep the running sum, but writes only each stride-th: with
            // a stride of 3 and 8 positions, titles 0, 3 and 6.
            ForEachRunningColumn(start, L.xStep, L.positionCount, [&](int i, int x) {
                if (i % L.stride == 0)
                    title(i, x);
            });
        }
    }

    // Y value labels, always without decimals.
    if (needs(L.yTitle)) {
        for (const ChartLayout::LabelRow& row : L.rows) {
            // Only the number is left out; the row still gets its tick in the plot area below.
            if (!row.labelled)
                continue;
            const QRect box(0, row.y - L.labelHeight / 2, L.yTitle.width(), L.labelHeight);
            if (needs(box))
                painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, QString::number(row.value, 'f', 0));
        }
    }

    // Axis bars and captions. A Y caption wider than its box takes the width it needs, centred
    // over the axis as before, rather than losing letters at both ends.
    const QColor axis = style.axisColor.isValid() ? style.axisColor : m_xyColor;
    if (needs(L.yLine))
        painter.fillRect(L.yLine, QBrush(axis, Qt::SolidPattern));
    if (needs(L.xLine))
        painter.fillRect(L.xLine, QBrush(axis, Qt::SolidPattern));
    if (needs(L.xLabel))
        painter.drawText(L.xLabel, Qt::AlignCenter, m_strXLabel);
    const QRect yCaption = YCaptionBox(L, painter.fontMetrics());
    if (needs(yCaption))
        painter.drawText(yCaption, Qt::AlignCenter, m_strYLabel);

    // The plot area: from a picture of it when one shows the same over the same ground.
    if (needs(L.draw) && L.draw.isValid()) {
        PlotPictures::Spot spot;
        const bool pictured = region && PlotPictures::Locate(painter, L.draw, *region, &spot);
        PlotPictures::Key key;
        QImage ground;
        // Set before the picture is tried, so that copying and drawing are both confined to the
        // plot area.
        painter.setClipRect(L.draw, Qt::ReplaceClip);
        QPen tick = painter.pen();
        tick.setColor(axis);
        tick.setWidth(1);
        if (pictured) {
            key = PlotKey(m_uSeriesRevision, m_lstBackground, L, axis, style.plotState, spot);
            if (!m_pPictures)
                m_pPictures = std::make_unique<PlotPictures>();
            if (m_pPictures->Show(painter, spot, key, L.draw.topLeft())) {
                // The painter as the paint below leaves it, for the legend.
                painter.setPen(tick);
                painter.setRenderHint(QPainter::Antialiasing, true);
                painter.setBrush(QBrush(QColor(255, 255, 255, 255), Qt::SolidPattern));
                painter.setClipRect(L.total, Qt::ReplaceClip);
                return;
            }
            // Must be read before the first band is filled: a ground that already held parts of
            // the plot would not match at the next paint. The axis bars and captions are already
            // drawn, so whatever of them reaches into the plot area counts as ground.
            ground = PlotPictures::Ground(spot);
        }
        // Bands are filled in list order, so a later one covers an earlier one where they overlap,
        // and ticks and series go on top.
        for (const GraphBackground& band : m_lstBackground) {
            const QRect box = L.Band(band);
            if (box.isValid())
                painter.fillRect(box, band.color);
        }
        painter.setPen(tick);
        PaintXTicks(painter, L);
        // Both ends are drawn, so a tick is 4 pixels long. The ticks come before antialiasing is
        // switched on for the series.
        for (const ChartLayout::LabelRow& row : L.rows)
            painter.drawLine(L.draw.left(), row.y, L.draw.left() + 3, row.y);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setBrush(QBrush(QColor(255, 255, 255, 255), Qt::SolidPattern));
        PaintSeries(painter, L, region == nullptr);
        // Has to follow the last drawing in the plot area, since Keep copies the device's pixels
        // as they are now. m_pPictures exists here, because it was created when the picture was
        // looked for.
        if (pictured)
            m_pPictures->Keep(spot, key, ground);
    }
    painter.setClipRect(L.total, Qt::ReplaceClip);
}


} // namespace OrvexComponent
