#pragma once
/// \file
/// The bar graph.
#include "QBaseGraph.h"

#include <QVector>

#include <memory>

namespace OrvexComponent {

struct BarColumns;

/// Grouped vertical bars: at every X position one bar per series, side by side in series order.
/// Hovering a bar shows its point's text, value and unit.
///
/// saveImage() renders the chart on white with dark texts, for export by the host.
///
/// \image html charts.png "The bar graph beside the line chart, on the dark skin"
/// \image html charts-white.png "On the white skin"
class ORVEXCOMPONENT_EXPORT QBarGraph : public QBaseGraph
{
    Q_OBJECT
public:
    /// A bar graph without series that follows the mouse for its hover tips.
    explicit QBarGraph(QWidget* parent = nullptr);
    ~QBarGraph() override;

    /// On white, with dark texts, laid out for the pixmap's size; no second title row.
    void saveImage(QPixmap& pixmap) override;

    /// The series and position of the bar under `pos` (widget coordinates), or false: the bar
    /// whose paint the pixel shows, at any number of bars; outside the plot area, in a gap or over
    /// an invalid point, none.
    bool BarAt(const QPoint& pos, int* series, int* position) const;

Q_SIGNALS:
    /// Every mouse move over the chart, with the position in widget coordinates; the hover test
    /// runs from the event loop after it.
    void mouseMove(QPoint pos);

private Q_SLOTS:
    void checkLight(QPoint pos);

protected:
    /// Passes the move on to QWidget, then emits mouseMove.
    void mouseMoveEvent(QMouseEvent* event) override;
    /// Paints the chart for the event's region.
    void paintEvent(QPaintEvent* event) override;
    /// The bars of every series, each in its series' colour.
    void PaintSeries(QPainter& painter, const ChartLayout& layout, bool bForImage) override;

private:
    void PaintLegend(QPainter& painter, const ChartLayout& layout);
    // The left edge of each bar of a series, as painted in the widget or in the image.
    QVector<int> Lefts(const ChartLayout& layout, int series, bool bForImage) const;

    // The bars the widget draws, column by column, for the hover test; kept until the series or
    // the layout change.
    mutable std::unique_ptr<BarColumns> m_pColumns;
    mutable quint64 m_uColumnsRevision = 0;
    mutable double m_dColumnsStart = 0;
    mutable double m_dColumnsStep = 0;
};

} // namespace OrvexComponent
