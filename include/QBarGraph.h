#pragma once
// Grouped vertical bars: at every X position one bar per series, side by side in series order.
// Hovering a bar shows its point's text, value and unit.
#include "QBaseGraph.h"

#include <QVector>

#include <memory>

namespace OrvexComponent {

struct BarColumns;

class ORVEXCOMPONENT_EXPORT QBarGraph : public QBaseGraph
{
    Q_OBJECT
public:
    explicit QBarGraph(QWidget* parent = nullptr);
    ~QBarGraph() override;

    // On white, with dark texts, laid out for the pixmap's size.
    void saveImage(QPixmap& pixmap) override;

    // The series and position of the bar under `pos`, or false: the bar whose paint the pixel
    // shows, at any number of bars.
    bool BarAt(const QPoint& pos, int* series, int* position) const;

Q_SIGNALS:
    void mouseMove(QPoint pos);

private Q_SLOTS:
    void checkLight(QPoint pos);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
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
