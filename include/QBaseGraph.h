#pragma once
// The base of the bar graph and the line chart: the series, the Y range and step, the X titles,
// the axis captions, the background bands, the colours and margins, and the chart's frame. Each
// setter repaints only the areas it changes.
#include "ChartData.h"

#include <QStringList>
#include <QWidget>
#include <initializer_list>

class QPainter;

namespace OrvexComponent {

struct ChartLayout;
struct ChartAccess;

class ORVEXCOMPONENT_EXPORT QBaseGraph : public QWidget
{
    Q_OBJECT
    // For a form designer. The Y range is set end by end: an end that would pass the other
    // moves the other with it, keeping the span, so that a form may set them in either order.
    Q_PROPERTY(double yMinimum READ getYMinimun WRITE setYMinimumEnd)
    Q_PROPERTY(double yMaximum READ getYMaximum WRITE setYMaximumEnd)
    Q_PROPERTY(double yStepSize READ getYStepSize WRITE setYStepSize)
    Q_PROPERTY(int precision READ getPrecision WRITE setPrecision)
    Q_PROPERTY(QString xLabel READ getXLabel WRITE setXLabel)
    Q_PROPERTY(QString yLabel READ getYLabel WRITE setYLabel)
    Q_PROPERTY(bool topRightVisible READ isTopRightVisable WRITE setTopRightVisable)
public:
    explicit QBaseGraph(QWidget* parent = nullptr);
    ~QBaseGraph() override;

    // Renders the whole chart into the pixmap, laid out for the pixmap's own size.
    virtual void saveImage(QPixmap& pixmap) = 0;

    // Decimals of the value in a hover tip, 0 to 16; other counts are held at the nearer end.
    void setPrecision(int iPrecision);
    void setXLabel(const QString& strLabel);
    void setYLabel(const QString& strLabel);
    // False, and nothing changes, when the minimum is not below the maximum.
    bool setYRange(double dMinimum, double dMaximum);
    // False, and nothing changes, for a step of 0 or less.
    bool setYStepSize(double dStep);
    // The X titles from now on (no more numbered titles); `iCount` is the least number of X
    // positions. Empties the contrast titles.
    void setXTitles(const QStringList& titles, int iCount);
    // A second row of titles under the first; set after setXTitles.
    void setContrastXTitles(const QStringList& titles);
    // The sizes of the axes and margins are held at QWIDGETSIZE_MAX (16,777,215),
    // the largest size a widget has.
    void setXYWidth(unsigned int uWidth);
    void setXYColor(const QColor& color);
    void setTopRightVisable(bool bVisible);
    void setBackgroundColor(const QColor& color);
    void setYTitleWidth(unsigned int uWidth);
    void setXTitleHeight(unsigned int uHeight);
    void setBackground(const QList<GraphBackground>& bands);
    void setChartData(const QList<lineChartData>& series);
    // Changes one point when both indexes are in range; its text stays.
    void updatePoint(int iSeries, int iPoint, int iValid, float fValue);
    // The index of the new series.
    int addLineData(const lineChartData& series);
    // Later series move down by one index; an index out of range removes nothing.
    void removeLine(int iIndex);
    void clearChartData();
    // The colour of the axis texts. Until one is set the chart writes them in its own light
    // grey where that reads on its ground (the palette's window behind it), else in the
    // palette's window text; setXYColor likewise for the axes.
    void setFontColor(const QColor& color);
    // The colour of the series names in the legend. Until one is set (or after an invalid one),
    // each chart writes them in its own where that reads on what lies behind them: the line
    // chart in translucent white on its page, the bar graph in translucent dark grey on its box;
    // elsewhere in a colour that reads there (the page's text colour, a darker or a light
    // grey). Repaints.
    void setLegendTextColor(const QColor& color);

    const QList<lineChartData> getChartData();
    const QString& getXLabel();
    const QString& getYLabel();
    const QStringList& getXTitles();
    QColor getXYColor();
    unsigned int getXYWidth();
    unsigned int getYTitleWidth();
    unsigned int getXTitleHeight();
    double getYMaximum();
    double getYMinimun();
    double getYStepSize();
    int getPrecision() const { return m_iPrecision; }
    bool isTopRightVisable() const { return m_bTopRightVisable; }
    // One end of the Y range; see the properties above.
    void setYMinimumEnd(double dMinimum);
    void setYMaximumEnd(double dMaximum);

protected:
    // Repaints the plot area.
    virtual void updateChartRect();

    // How a chart draws its frame: the text colour, the X title anchor, and what the widget
    // paint does differently from saveImage.
    struct FrameStyle
    {
        QColor textColor;
        QColor axisColor; // invalid: m_xyColor
        int titleAnchor = 40;
        bool correctNegativeStart = false;
        bool contrastTitles = true;
    };

    // The layout for a canvas of this size.
    ChartLayout Layout(const QSize& canvas) const;
    // Draws the frame (X titles, Y labels, axes, captions, bands, Y ticks) and, between them,
    // the chart's X ticks and series; only what `region` needs (null: everything). Leaves the
    // clip on the whole canvas, ready for the legend.
    void PaintChart(QPainter& painter, const ChartLayout& layout, const QRegion* region, const FrameStyle& style);
    // Hooks for the charts: X ticks on the axis (tick pen set), then the series (antialiasing
    // and a white brush set), both clipped to the plot area.
    virtual void PaintXTicks(QPainter&, const ChartLayout&) {}
    virtual void PaintSeries(QPainter& painter, const ChartLayout& layout, bool bForImage) = 0;
    // The hover tip text of a point: its text, its value with the precision, the Y caption.
    QString TipText(const pointData& point) const;
    // Grows with every change of the series through the setters above, so that a chart can keep
    // what it derives from them until they change.
    quint64 SeriesRevision() const { return m_uSeriesRevision; }

    bool m_bIndexXTitles = true;
    bool m_bTopRightVisable = true;
    double m_dYMaximum = 100.0;
    double m_dYMinimum = 0.0;
    double m_dYStepSize = 10.0;
    int m_iPrecision = 1;
    int m_iXCount = 1;
    unsigned int m_uYTitleWidth = 45;
    unsigned int m_uXTitleHeight = 20;
    unsigned int m_uXYWidth = 3;
    QString m_strXLabel;
    QString m_strYLabel;
    QColor m_backgroundColor = QColor(58, 62, 67, 255);
    QColor m_xyColor = QColor(40, 40, 40, 255);
    QColor m_fontColor = QColor(238, 238, 238, 255);
    QStringList m_lstXTitles;
    QStringList m_lstContrastXTitles;
    QList<lineChartData> m_lstChartData;
    QList<GraphBackground> m_lstBackground;

    // What the widget writes its axis texts and paints its axes in, on its ground (the
    // palette's window behind it). A colour the host set is used as it is; until then the
    // chart's own where it reads there (texts 4.5:1, axes 3:1), else the palette's window text.
    QColor FontColorOnGround() const;
    QColor XYColorOnGround() const;
    // The axis colour on a canvas of a fixed fill (a saved picture): m_xyColor where it reads
    // there, else `fallback`.
    QColor XYColorOn(const QColor& fill, const QColor& fallback) const;
    // The legend's text colour on `ground`: the one set; else the first of the chart's own
    // `candidates` that reads there, else the one that reads best.
    QColor LegendTextColor(const QColor& ground, std::initializer_list<QColor> candidates) const;

private:
    // Reads the chart for screen readers.
    friend struct ChartAccess;

    QColor m_legendTextColor;
    bool m_bFontColorSet = false;
    bool m_bXYColorSet = false;

    quint64 m_uSeriesRevision = 0;

    QRect PlotArea() const;
    QRect LegendBox() const;
    QRect XTitleStrip() const;
    // The Y caption's box: the layout's, or wider about the same centre for a caption that
    // needs more.
    QRect YCaptionBox(const ChartLayout& layout, const QFontMetrics& metrics) const;
    void UpdateLegend();
};

} // namespace OrvexComponent
