#pragma once
// Polylines with a dot at every valid point. One series at a time can be highlighted: drawn on
// top with thicker lines. Hovering a dot highlights its series and shows its tip; hovering a line
// or a legend row highlights that series; pointing at nothing or leaving clears the highlight.
#include "QBaseGraph.h"

#include <QVector>

#include <memory>

namespace OrvexComponent {

struct LinePens;
class LineStamps;

class ORVEXCOMPONENT_EXPORT QLineChart : public QBaseGraph
{
    Q_OBJECT
public:
    explicit QLineChart(QWidget* parent = nullptr);
    ~QLineChart() override;

    // Line widths, dot radii and dot outlines are held at 32 px.
    void setLineWidth(unsigned int uWidth);
    void setDotsize(unsigned int uRadius);
    void setDotLineWidth(unsigned int uWidth);
    unsigned int getLineWidth();
    unsigned int getDotsize();
    unsigned int getDotLineWidth();

    // Highlights series `index`; an index outside the series clears the highlight.
    void lightLine(int index);
    void clearLight();
    int LightLine() const { return m_iLightLine; }

    // On the dark ground, without highlight, laid out for the pixmap's size.
    void saveImage(QPixmap& pixmap) override;

Q_SIGNALS:
    void mouseMove(QPoint pos);

private Q_SLOTS:
    void checkLight(QPoint pos);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void PaintXTicks(QPainter& painter, const ChartLayout& layout) override;
    void PaintSeries(QPainter& painter, const ChartLayout& layout, bool bForImage) override;

private:
    void PaintLine(QPainter& painter, const ChartLayout& layout, const lineChartData& series, int lineWidth, int dotWidth);
    void PaintLegend(QPainter& painter, const ChartLayout& layout, int boxPenWidth);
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
