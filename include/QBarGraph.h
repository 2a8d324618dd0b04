#pragma once
// Grouped vertical bars: at every X position one bar per series, side by side in series order.
// Hovering a bar shows its point's text, value and unit.
#include "QBaseGraph.h"

namespace OrvexComponent {

class ORVEXCOMPONENT_EXPORT QBarGraph : public QBaseGraph
{
    Q_OBJECT
public:
    explicit QBarGraph(QWidget* parent = nullptr);
    ~QBarGraph() override;

    // On white, with dark texts, laid out for the pixmap's size.
    void saveImage(QPixmap& pixmap) override;

    // The series and position of the bar under `pos`, or false.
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
};

} // namespace OrvexComponent
