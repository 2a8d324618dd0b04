#pragma once
/// \file
/// The base of the two charts.
#include "ChartData.h"

#include <QStringList>
#include <QVector>
#include <QWidget>
#include <initializer_list>
#include <memory>

class QPainter;

namespace OrvexComponent {

struct ChartLayout;
struct ChartSettings;
struct ChartAccess;
class PlotPictures;

/// The base of the bar graph and the line chart: the series, the Y range and step, the X titles,
/// the axis captions, the background bands, the colours and margins, and the chart's frame.
///
/// The host builds a QBarGraph or a QLineChart, sets titles, range and series through the
/// setters here and reads them back through the getters. A series is addressed by its index in
/// the series list: addLineData() returns it, and removeLine() moves every later series down by
/// one. The X positions are numbered from 0; there are as many as the longest series has points,
/// and at least the count given to setXTitles(). Each setter repaints only the areas it
/// changes. Everything runs on the GUI thread.
///
/// The chart keeps a margin of 40 pixels at the top for the Y caption and 50 at the right for
/// the X caption; the legend of series names hangs in the top-right corner.
///
/// \image html charts.png "The bar graph and the line chart, on the dark skin"
/// \image html charts-white.png "On the white skin"
class ORVEXCOMPONENT_EXPORT QBaseGraph : public QWidget
{
    Q_OBJECT
    /// The bottom of the Y range, for a form designer. The Y range is set end by end: an end
    /// that would pass the other moves the other with it, keeping the span, so that a form may
    /// set them in either order (setYMinimumEnd).
    Q_PROPERTY(double yMinimum READ getYMinimun WRITE setYMinimum)
    /// The top of the Y range, for a form designer (setYMaximumEnd; see yMinimum).
    Q_PROPERTY(double yMaximum READ getYMaximum WRITE setYMaximum)
    /// The distance between two Y labels (setYStepSize).
    Q_PROPERTY(double yStepSize READ getYStepSize WRITE setYStepSize)
    /// The decimals of the value in a hover tip (setPrecision).
    Q_PROPERTY(int precision READ getPrecision WRITE setPrecision)
    /// The caption at the right end of the X axis (setXLabel).
    Q_PROPERTY(QString xLabel READ getXLabel WRITE setXLabel)
    /// The caption above the Y axis, also the unit in the hover tips (setYLabel).
    Q_PROPERTY(QString yLabel READ getYLabel WRITE setYLabel)
    /// Whether the legend shows (setTopRightVisable).
    Q_PROPERTY(bool topRightVisible READ isTopRightVisable WRITE setTopRightVisible)
public:
    /// A chart without series: the Y range 0 to 100 in steps of 10, the numbered X titles, the
    /// legend on. Its minimum size is 100 by 80.
    explicit QBaseGraph(QWidget* parent = nullptr);
    ~QBaseGraph() override;

    /// Tall enough that the default Y scale's eleven labels (0 to 100 in steps of 10) lie a line
    /// of the widget's font apart, each written; wide enough that the X strip writes six titles;
    /// with the margins of the Y column, the X strip and the axes as set. Never below the
    /// minimum size. Labels that would overlap on a smaller chart, or for a finer scale, are
    /// thinned rather than drawn over one another.
    QSize sizeHint() const override;

    /// Renders the whole chart into `pixmap`, which the caller sizes and owns, laid out for the
    /// pixmap's own size; a null pixmap is left alone.
    virtual void saveImage(QPixmap& pixmap) = 0;

    /// The decimals of the value in a hover tip, 0 to 16; other counts are held at the nearer
    /// end. The Y labels always show whole numbers.
    void setPrecision(int iPrecision);
    /// The caption at the right end of the X axis.
    void setXLabel(const QString& strLabel);
    /// The caption above the Y axis; also the unit after the value in the hover tips.
    void setYLabel(const QString& strLabel);
    /// The Y range, bottom and top. False, and nothing changes, when the minimum is not below
    /// the maximum or the span is not finite.
    bool setYRange(double dMinimum, double dMaximum);
    /// The distance between two Y labels, in Y units. False, and nothing changes, for a step of
    /// 0 or less (or not finite). The host chooses a step that gives a readable number of rows.
    bool setYStepSize(double dStep);
    /// The X titles from now on, title i under position i (no more numbered titles; missing
    /// ones are empty); `iCount` is the least number of X positions. Empties the contrast titles.
    void setXTitles(const QStringList& titles, int iCount);
    /// A second row of titles under the first; set after setXTitles, which empties it. Shown at
    /// the next repaint of the titles, and never in saveImage.
    void setContrastXTitles(const QStringList& titles);
    /// The thickness of the two axis bars, in pixels. The sizes of the axes and margins are held
    /// at QWIDGETSIZE_MAX (16,777,215), the largest size a widget has.
    void setXYWidth(unsigned int uWidth);
    /// The colour of the axis bars and tick marks.
    void setXYColor(const QColor& color);
    /// Shows or hides the legend in the top-right corner.
    void setTopRightVisable(bool bVisible);
    /// The fill of the bar graph's legend box.
    void setBackgroundColor(const QColor& color);
    /// The width of the Y value column left of the Y axis, in pixels (held as setXYWidth says).
    void setYTitleWidth(unsigned int uWidth);
    /// The height of the X title strip below the X axis, in pixels (held as setXYWidth says).
    void setXTitleHeight(unsigned int uHeight);
    /// Replaces the background bands, painted in list order behind the series.
    void setBackground(const QList<GraphBackground>& bands);
    /// Replaces all series.
    void setChartData(const QList<lineChartData>& series);
    /// Changes one point when both indexes are in range: it becomes valid when `iValid` is not 0,
    /// with the value `fValue`; its text stays. Out-of-range indexes change nothing.
    void updatePoint(int iSeries, int iPoint, int iValid, float fValue);
    /// Appends a series and returns its index, the new series count minus 1.
    int addLineData(const lineChartData& series);
    /// Removes the series at `iIndex`; later series move down by one index. An index out of range
    /// removes nothing.
    void removeLine(int iIndex);
    /// Removes every series; the bands, titles, range and captions stay.
    void clearChartData();
    /// Off by default: the chart takes no focus, as before. On, Tab and a click give it focus;
    /// a point is then highlighted and its hover tip shows: Left and Right move it along the X
    /// positions, Up and Down between the series, Home and End to the first and last position.
    /// A screen reader hears the point's table cell become the current one. Off again, the
    /// chart takes no focus.
    void SetKeyboardNavigation(bool bEnable);
    /// The colour of the axis texts (titles, Y labels, captions), shown at the next repaint. Until
    /// one is set the chart writes them in its own light grey where that reads on its ground (the
    /// palette's window behind it), else in the palette's window text; setXYColor likewise for
    /// the axes.
    void setFontColor(const QColor& color);
    /// The colour of the series names in the legend. Until one is set (or after an invalid one),
    /// each chart writes them in its own where that reads on what lies behind them: the line
    /// chart in translucent white on its page, the bar graph in translucent dark grey on its box;
    /// elsewhere in a colour that reads there (the page's text colour, a darker or a light
    /// grey). Repaints.
    void setLegendTextColor(const QColor& color);

    /// A copy of the series.
    const QList<lineChartData> getChartData();
    /// The X caption.
    const QString& getXLabel();
    /// The Y caption.
    const QString& getYLabel();
    /// The X titles given to setXTitles (empty while the titles are numbered).
    const QStringList& getXTitles();
    /// The colour of the axis bars.
    QColor getXYColor();
    /// The thickness of the axis bars.
    unsigned int getXYWidth();
    /// The width of the Y value column.
    unsigned int getYTitleWidth();
    /// The height of the X title strip.
    unsigned int getXTitleHeight();
    /// The top of the Y range.
    double getYMaximum();
    /// The bottom of the Y range.
    double getYMinimun();
    /// The distance between two Y labels.
    double getYStepSize();
    /// The decimals of the value in a hover tip.
    int getPrecision() const { return m_iPrecision; }
    /// Whether the legend is shown.
    bool isTopRightVisable() const { return m_bTopRightVisable; }
    /// Sets the bottom of the Y range; a bottom at or above the top moves the top with it,
    /// keeping the span. See the property yMinimum.
    void setYMinimumEnd(double dMinimum);
    /// Sets the top of the Y range; a top at or below the bottom moves the bottom with it,
    /// keeping the span. See the property yMaximum.
    void setYMaximumEnd(double dMaximum);
    /// @name Property setters by Qt's names
    /// What a form that uic compiles calls; each does what the operation named beside it does.
    //@{
    void setYMinimum(double dMinimum);    ///< setYMinimumEnd
    void setYMaximum(double dMaximum);    ///< setYMaximumEnd
    void setTopRightVisible(bool bVisible); ///< setTopRightVisable
    //@}

protected:
    /// Repaints the plot area.
    virtual void updateChartRect();

    /// How a chart draws its frame: the text colour, the X title anchor, and what the widget
    /// paint does differently from saveImage.
    struct FrameStyle
    {
        QColor textColor;                  ///< The pen of every axis text.
        QColor axisColor;                  ///< The pen of the axes; invalid: the chart's XY colour.
        int titleAnchor = 40;              ///< Moves the X titles right by this many pixels.
        bool correctNegativeStart = false; ///< A first title that would start left of 0 starts at 50.
        bool contrastTitles = true;        ///< Draws the second row of titles.
        /// What else the chart's series paint reads (its highlight, its pens): a picture of the
        /// plot area is shown again only for the same values.
        QVector<int> plotState;
    };

    /// The layout for a canvas of this size (for the library's charts; the type is internal).
    ChartLayout Layout(const QSize& canvas) const;
    /// Draws the frame (X titles, Y labels, axes, captions, bands, Y ticks) and, between them,
    /// the chart's X ticks and series; only what `region` needs (null: everything). Leaves the
    /// clip on the whole canvas, ready for the legend.
    void PaintChart(QPainter& painter, const ChartLayout& layout, const QRegion* region, const FrameStyle& style);
    /// Hook for the charts: X ticks on the axis, with the tick pen set and clipped to the plot
    /// area. None by default.
    virtual void PaintXTicks(QPainter&, const ChartLayout&) {}
    /// Hook for the charts: the series, with antialiasing and a white brush set, clipped to the
    /// plot area; `bForImage` for saveImage.
    virtual void PaintSeries(QPainter& painter, const ChartLayout& layout, bool bForImage) = 0;
    /// The hover tip text of a point: its text, then its value with the precision and the Y
    /// caption.
    QString TipText(const pointData& point) const;
    /// Grows with every change of the series through the setters above, so that a chart can keep
    /// what it derives from them until they change.
    quint64 SeriesRevision() const { return m_uSeriesRevision; }

    bool m_bIndexXTitles = true;    ///< The X titles are the numbers 1, 2, 3 (until setXTitles).
    bool m_bTopRightVisable = true; ///< The legend is shown.
    double m_dYMaximum = 100.0;     ///< The top of the Y range.
    double m_dYMinimum = 0.0;       ///< The bottom of the Y range.
    double m_dYStepSize = 10.0;     ///< The distance between two Y labels.
    int m_iPrecision = 1;           ///< The decimals of the value in a hover tip.
    int m_iXCount = 1;              ///< The least number of X positions.
    unsigned int m_uYTitleWidth = 45;  ///< The width of the Y value column.
    unsigned int m_uXTitleHeight = 20; ///< The height of the X title strip.
    unsigned int m_uXYWidth = 3;       ///< The thickness of the axis bars.
    QString m_strXLabel;               ///< The X caption.
    QString m_strYLabel;               ///< The Y caption and unit.
    QColor m_backgroundColor = QColor(58, 62, 67, 255); ///< The fill of the bar graph's legend box.
    QColor m_xyColor = QColor(40, 40, 40, 255);         ///< The axis bars and ticks.
    QColor m_fontColor = QColor(238, 238, 238, 255);    ///< The axis texts.
    QStringList m_lstXTitles;              ///< The X titles, title i for position i.
    QStringList m_lstContrastXTitles;      ///< The second row of X titles.
    QList<lineChartData> m_lstChartData;   ///< The series.
    QList<GraphBackground> m_lstBackground; ///< The background bands, in painting order.

    /// What the widget writes its axis texts and paints its axes in, on its ground (the
    /// palette's window behind it). A colour the host set is used as it is; until then the
    /// chart's own where it reads there (texts 4.5:1, axes 3:1), else the palette's window text.
    QColor FontColorOnGround() const;
    QColor XYColorOnGround() const;
    /// The axis colour on a canvas of a fixed fill (a saved picture): m_xyColor where it reads
    /// there, else `fallback`.
    QColor XYColorOn(const QColor& fill, const QColor& fallback) const;
    /// The legend's text colour on `ground`: the one set; else the first of the chart's own
    /// `candidates` that reads there, else the one that reads best.
    QColor LegendTextColor(const QColor& ground, std::initializer_list<QColor> candidates) const;

private:
    // Reads the chart for screen readers.
    friend struct ChartAccess;

    QColor m_legendTextColor;
    bool m_bFontColorSet = false;
    bool m_bXYColorSet = false;

    quint64 m_uSeriesRevision = 0;
    // The plot area as last painted in a few states, shown again while nothing it shows changed.
    std::unique_ptr<PlotPictures> m_pPictures;

    ChartSettings Settings() const;
    QRect PlotArea() const;
    QRect LegendBox() const;
    QRect XTitleStrip() const;
    // The Y caption's box: the layout's, or wider about the same centre for a caption that
    // needs more.
    QRect YCaptionBox(const ChartLayout& layout, const QFontMetrics& metrics) const;
    void UpdateLegend();
};

} // namespace OrvexComponent
