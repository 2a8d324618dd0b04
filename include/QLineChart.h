#pragma once
/// \file
/// The line chart.
#include "QBaseGraph.h"

#include <QVector>

#include <memory>

namespace OrvexComponent {

struct LinePens;
class LineStamps;

/// Polylines with a dot at every valid point; a line bridges the invalid points between two
/// valid ones.
///
/// One series at a time can be highlighted: drawn on top with thicker lines. Hovering a dot
/// highlights its series and shows its tip; hovering a line or a legend row highlights that
/// series; pointing at nothing or leaving clears the highlight. Where dots of two series
/// overlap, the series later in the list is hit. Changing the series leaves the highlighted
/// index as it was.
///
/// \image html charts.png "The line chart beside the bar graph, on the dark skin"
/// \image html charts-white.png "On the white skin"
class ORVEXCOMPONENT_EXPORT QLineChart : public QBaseGraph
{
    Q_OBJECT
public:
    /// A line chart without series or highlight that follows the mouse: lines 4 pixels wide,
    /// dots of radius 8 with outlines 4 pixels wide.
    explicit QLineChart(QWidget* parent = nullptr);
    ~QLineChart() override;

    /// The width of the lines, in pixels. Line widths, dot radii and dot outlines are held at
    /// 32 px.
    void setLineWidth(unsigned int uWidth);
    /// The radius of the dots, in pixels (held as setLineWidth says).
    void setDotsize(unsigned int uRadius);
    /// The width of the dots' outlines, in pixels (held as setLineWidth says).
    void setDotLineWidth(unsigned int uWidth);
    /// The width of the lines.
    unsigned int getLineWidth();
    /// The radius of the dots.
    unsigned int getDotsize();
    /// The width of the dots' outlines.
    unsigned int getDotLineWidth();

    /// Highlights series `index`; an index outside the series clears the highlight. The same
    /// index again repaints nothing.
    void lightLine(int index);
    /// Clears the highlight.
    void clearLight();
    /// The index of the highlighted series, or -1.
    int LightLine() const { return m_iLightLine; }

    /// On the dark ground, without highlight, laid out for the pixmap's size; no second title row.
    void saveImage(QPixmap& pixmap) override;

Q_SIGNALS:
    /// Every mouse move over the chart, with the position in widget coordinates; the hover test
    /// runs from the event loop after it.
    void mouseMove(QPoint pos);

private Q_SLOTS:
    void checkLight(QPoint pos);

protected:
    /// Passes the move on to QWidget, then emits mouseMove.
    void mouseMoveEvent(QMouseEvent* event) override;
    /// Clears the highlight when the mouse leaves.
    void leaveEvent(QEvent* event) override;
    /// Paints the chart for the event's region.
    void paintEvent(QPaintEvent* event) override;
    /// A tick on the X axis at every position, longer where a title is written.
    void PaintXTicks(QPainter& painter, const ChartLayout& layout) override;
    /// The lines and dots of every series, the highlighted one last and thicker.
    void PaintSeries(QPainter& painter, const ChartLayout& layout, bool bForImage) override;

private:
    void PaintLine(QPainter& painter, const ChartLayout& layout, const lineChartData& series, int lineWidth, int dotWidth);
    // The names are written on `ground`: in the chart's own translucent white where it reads
    // there, else in `fallback`.
    void PaintLegend(QPainter& painter, const ChartLayout& layout, int boxPenWidth, const QColor& ground, const QColor& fallback);
    LinePens Pens() const;

    int m_iLightLine = -1;
    unsigned int m_uLineWidth = 4;
    unsigned int m_uDotSize = 8;
    unsigned int m_uDotLineWidth = 4;
    // The drawable points of each series, for the hover test; rebuilt when the series change.
    QVector<QVector<int>> m_vecDrawable;
    quint64 m_uDrawableRevision = ~quint64(0);
    // The shapes of dense series, rendered once and kept between paints.
    std::unique_ptr<LineStamps> m_pStamps;
};

} // namespace OrvexComponent
