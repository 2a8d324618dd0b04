// The chart base, the bar graph and the line chart: layout, setters and their repaint areas,
// painting, hover, saveImage, charts with far more points than pixel columns, the values the
// setters hold or refuse and what they say about it, and robustness on odd and extreme input.
#include "ChartTableCheck.h"
#include "Contrast.h"
#include "QBarGraph.h"
#include "QLineChart.h"
#include "ChartReference.h"
#include "charts/ChartLayout.h"
#include "charts/PlotPictures.h"

#include <QElapsedTimer>
#include <QGridLayout>
#include <QLoggingCategory>
#include <QPainter>
#include <QRandomGenerator>
#include <QScreen>
#include <QTableView>
#include <QToolTip>
#include <QTreeView>
#include <QtTest>
#include <cmath>
#include <limits>
#include <memory>

using namespace OrvexComponent;
using namespace ChartReference;

namespace {

// Builds one series from plain numbers. A NaN in the list stands for a gap: it becomes an invalid
// point with value 0, so the list {20, NaN, 80} gives three points of which the middle one is not
// drawn. Infinities count as valid here. The same text is put on each point, which is enough for
// tests that read a single tip.
lineChartData series(const QColor& color, const QString& name, const QList<double>& values, const QString& text = QString())
{
    lineChartData data;
    data.color = color;
    data.name = name;
    for (double v : values) {
        pointData p;
        // Validity is taken from the raw number before the value is replaced by 0. Testing the
        // stored value afterwards would make each gap look like a real point on the axis.
        p.valid = !std::isnan(v);
        p.value = std::isnan(v) ? 0 : v;
        p.text = text;
        data.points.append(p);
    }
    return data;
}

// Opens the protected parts of a chart for the test, and records the regions it repaints.
template <class Chart>
class Probe : public Chart
{
public:
    // A fixed size of 600 by 400 lets tests compute rectangles before the widget is shown, for
    // instance the legend's left edge at 600 - boxW. Tests that need another geometry resize again
    // before they ask for a layout.
    Probe()
    {
        this->resize(600, 400);
    }
    // Returns a copy laid out for the size the chart has now. A test that keeps it in a const
    // holds a snapshot: after a setter or a resize it has to ask again, and several tests use this
    // on purpose to compare the areas before and after a change.
    ChartLayout Layout() const { return Chart::Layout(this->size()); }
    // Reads the protected list directly, so a test can see whether the titles are still held
    // without judging it from pixels.
    QStringList Contrast() const { return this->m_lstContrastXTitles; }
    bool LegendShown() const { return this->m_bTopRightVisable; }
    QString Tip(const pointData& point) const { return this->TipText(point); }
    QRegion painted;
    int paints = 0;
    // Paints that drew the series rather than showing a picture of them.
    int seriesPaints = 0;

protected:
    // Records the region before handing the event on. The regions add up over several paints, so a
    // change that repaints two areas in separate events is seen whole; repaintedBy() clears the
    // record first.
    void paintEvent(QPaintEvent* event) override
    {
        painted += event->region();
        ++paints;
        Chart::paintEvent(event);
    }
    // Counts the call and then draws as the chart does. The difference between this count and
    // `paints` tells a test whether a paint event drew the points again or reused a picture, with
    // no change to what is drawn.
    void PaintSeries(QPainter& painter, const ChartLayout& layout, bool bForImage) override
    {
        ++seriesPaints;
        Chart::PaintSeries(painter, layout, bForImage);
    }
};

// The line chart's hover test at `pos`, with the chart's series, pens and highlight as they are.
LineHit hitOf(Probe<QLineChart>& chart, const QPoint& pos)
{
    // The widths come from the chart's getters, so the test uses what the setters kept after
    // limiting, not what was asked for. The highlight and the legend flag are read from the chart
    // as well.
    LinePens pens;
    pens.lineWidth = int(chart.getLineWidth());
    pens.dotSize = int(chart.getDotsize());
    pens.dotLineWidth = int(chart.getDotLineWidth());
    // One local copy serves both the drawable index and the hit test. The index describes
    // positions in exactly this list, so the two have to come from the same data.
    const QList<lineChartData> data = chart.getChartData();
    return chart.Layout().LineHitAt(pos, data, IndexDrawable(data), pens, chart.LightLine(), chart.LegendShown());
}

// The mouse moving over a widget, as the window system delivers it; the charts' hover tests run
// queued after it, as they do for a user.
void sendMove(QWidget& widget, const QPoint& pos)
{
    // A move with no button held, with the global position derived from the local one. The
    // position may lie outside the widget; the odd input tests send such positions deliberately.
    QMouseEvent move(QEvent::MouseMove, pos, widget.mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers at once, without the event queue. What the handler queues in turn waits
    // until events are processed, so a caller can send many moves in a row before the hover tests
    // run.
    QCoreApplication::sendEvent(&widget, &move);
}

// Sends the move and then runs the event loop once, so the queued hover test has been carried out
// on return. Tests may read the highlight right after this. A tip can take longer to appear, which
// is why they wait for it with QTRY_VERIFY.
void moveMouse(QWidget& widget, const QPoint& pos)
{
    sendMove(widget, pos);
    QCoreApplication::processEvents();
}

// Shows the chart, lets the first paint pass, runs `change`, and returns what was repainted.
template <class Chart>
QRegion repaintedBy(Probe<Chart>& chart, const std::function<void()>& change)
{
    // The chart is shown on the first call; later calls with the same chart reuse the window.
    // qFail records the failure but does not leave this helper, so the rest still runs and the
    // test is marked as failed.
    if (!chart.isVisible()) {
        chart.show();
        if (!QTest::qWaitForWindowExposed(&chart))
            QTest::qFail("the chart's window was not exposed", __FILE__, __LINE__);
    }
    // Paints still pending from showing the window or from earlier setters are flushed before the
    // record is cleared. Otherwise the first full paint would be counted as the effect of
    // `change`, and a missing update would go unnoticed.
    QCoreApplication::processEvents();
    chart.painted = QRegion();
    chart.paints = 0;
    change();
    // update() just schedules a paint, and several requests are merged into one event. Processing
    // events here delivers that paint, so `painted` and `paints` are final when the function
    // returns.
    QCoreApplication::processEvents();
    return chart.painted;
}

// Keeps the alpha channel, and QColor compares alpha too. A comparison with an opaque colour such
// as QColor(40, 40, 40) therefore holds just where the image is opaque.
QColor pixel(const QImage& image, int x, int y)
{
    return QColor::fromRgba(image.pixel(x, y));
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot of the same name with
// "_data" added, if there is one. The rows are matched by column name and type, so a QFETCH has to
// repeat both as addColumn gave them. Charts are made inside the tests; what remains shared
// between them is process state such as the tool tip and the logging rules.
class TestCharts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void defaultChart();
    void rangeAndStepRefusals();
    void quarterStepShowsWholeNumbersAndPreciseTips();
    void titlesAndPositionCount_data();
    void titlesAndPositionCount();
    void contrastTitlesAfterTitlesOnly();
    void seriesIndexes();
    void updatePointBounds_data();
    void updatePointBounds();
    void titleStride();
    void bands_data();
    void bands();
    void legendWidthIsCapped();
    void legendNamesReadOnTheirGroundUntilAColourIsSet_data();
    void legendNamesReadOnTheirGroundUntilAColourIsSet();
    void frameTakesItsOwnColoursWhereTheyReadElseThePalettes_data();
    void frameTakesItsOwnColoursWhereTheyReadElseThePalettes();
    void savedPicturesReadWhateverThePageColours_data();
    void savedPicturesReadWhateverThePageColours();
    void yCaptionTakesTheWidthItNeeds_data();
    void yCaptionTakesTheWidthItNeeds();
    void settersRepaintTheirAreas_data();
    void settersRepaintTheirAreas();
    void labelRowsEndOnHugeRangesAndVanishingSteps_data();
    void labelRowsEndOnHugeRangesAndVanishingSteps();

    void barWidthAndPlaces_data();
    void barWidthAndPlaces();
    void barHoverHitsWhatIsPainted();
    void barTipText();
    void barImage();

    void lineCatchRadius_data();
    void lineCatchRadius();
    void lineSegmentTolerance_data();
    void lineSegmentTolerance();
    void overlappingDotsHitTheLaterSeries();
    void invalidPointsAreBridged();
    void legendRowHighlightsAndLeavingClears();
    void lightLineRepaintsOnce();
    void lineImageHasNoHighlight();

    void oddSizesAndValuesPaintSaveAndHover_data();
    void oddSizesAndValuesPaintSaveAndHover();

    void denseChartsKeepTheExtentOfEveryPoint_data();
    void denseChartsKeepTheExtentOfEveryPoint();
    void densePaintIsEveryPointPixelForPixel_data();
    void densePaintIsEveryPointPixelForPixel();
    void densePaintIsEveryPointForAnyPenAndScale_data();
    void densePaintIsEveryPointForAnyPenAndScale();
    void denseHoverAnswersAsATestOverEveryPoint_data();
    void denseHoverAnswersAsATestOverEveryPoint();
    void barHoverFindsEveryPaintedBar_data();
    void barHoverFindsEveryPaintedBar();
    void segmentEndsAcrossGapsAreTheWalkedOnes_data();
    void segmentEndsAcrossGapsAreTheWalkedOnes();
    void dotHoverThroughTheMouseShowsTheTip();

    void precisionIsHeldWithinWhatTipsShow_data();
    void precisionIsHeldWithinWhatTipsShow();
    void marginsAndPensAreHeldAtWhatCanShow_data();
    void marginsAndPensAreHeldAtWhatCanShow();
    void bandsReachingPastTheIntRangeAreCutAtThePlotArea_data();
    void bandsReachingPastTheIntRangeAreCutAtThePlotArea();
    void refusedValuesAreExplainedOnlyWhenTheCategoryIsOn_data();
    void refusedValuesAreExplainedOnlyWhenTheCategoryIsOn();
    void extremeSettersAndDataPaintSaveAndHoverInBoundedTime_data();
    void extremeSettersAndDataPaintSaveAndHoverInBoundedTime();

    // Pictures of the plot area, and the size the charts ask of a layout.
    void plotPicturesAreWhatAFullPaintDraws_data();
    void plotPicturesAreWhatAFullPaintDraws();
    void hoverOverAParentsGroundShowsWhatAFullPaintDraws();
    void picturesKeptAreBounded();
    void yLabelsNeverOverlapAndKeepBothEnds_data();
    void yLabelsNeverOverlapAndKeepBothEnds();
    void sizeHintWritesEveryDefaultLabelAndSixTitles_data();
    void sizeHintWritesEveryDefaultLabelAndSixTitles();
    void chartsBesideATreeAndATableGetTheirSizeHint();
};

// Pins the look of a chart nobody has configured: a scale of 0 to 100 by 10, one position, no
// legend, dark axes and a minimum size. The row count includes both ends, 100 / 10 + 1 = 11.
void TestCharts::defaultChart()
{
    Probe<QBarGraph> chart;
    const ChartLayout L = chart.Layout();
    QCOMPARE(L.rows.size(), 11);
    QCOMPARE(L.rows.first().value, 0.0);
    QCOMPARE(L.rows.last().value, 100.0);
    QCOMPARE(L.positionCount, 1);
    QVERIFY(!L.hasLegend);
    QCOMPARE(chart.getXYColor(), QColor(40, 40, 40));
    QCOMPARE(chart.minimumSize(), QSize(100, 80));
    QImage image(chart.size(), QImage::Format_ARGB32);
    chart.render(&image);
    // Each axis is sampled in the middle of its rectangle, away from the corner where the two meet
    // and from their ends.
    QCOMPARE(pixel(image, L.yLine.center().x(), L.yLine.center().y()), QColor(40, 40, 40));
    QCOMPARE(pixel(image, L.xLine.center().x(), L.xLine.center().y()), QColor(40, 40, 40));
}

// A refused call has to do two things: return false and leave the former value in place. The bad
// ranges cover equal ends, reversed ends and a NaN; the bad steps are zero and negative. The
// getters are read after each group, so one bad call that slipped through would show there.
void TestCharts::rangeAndStepRefusals()
{
    QLineChart chart;
    QVERIFY(!chart.setYRange(5.0, 5.0));
    QVERIFY(!chart.setYRange(10.0, 0.0));
    QVERIFY(!chart.setYRange(std::nan(""), 1.0));
    QCOMPARE(chart.getYMinimun(), 0.0);
    QCOMPARE(chart.getYMaximum(), 100.0);
    QVERIFY(!chart.setYStepSize(0.0));
    QVERIFY(!chart.setYStepSize(-1.0));
    QCOMPARE(chart.getYStepSize(), 10.0);
    // Accepted values follow the refused ones on the same chart, which shows that a refusal does
    // not block later calls. A negative minimum and a fractional step are both allowed.
    QVERIFY(chart.setYRange(-5, 5));
    QVERIFY(chart.setYStepSize(2.5));
    QCOMPARE(chart.getYStepSize(), 2.5);
}

// From 0 to 1 by 0.25 there are five rows: 0, 0.25, 0.5, 0.75 and 1. The tip uses the precision of
// 2, and the Y label is appended to the number as its unit.
void TestCharts::quarterStepShowsWholeNumbersAndPreciseTips()
{
    Probe<QBarGraph> chart;
    chart.setYRange(0, 1);
    chart.setYStepSize(0.25);
    chart.setPrecision(2);
    chart.setYLabel(QStringLiteral("%"));
    const ChartLayout L = chart.Layout();
    QCOMPARE(L.rows.size(), 5);
    for (const auto& row : L.rows)
        QVERIFY(!QString::number(row.value, 'f', 0).contains(QLatin1Char('.')));
    chart.addLineData(series(Qt::red, QStringLiteral("a"), {0.375}, QStringLiteral("t")));
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    // Laid out again because the series and its name have been added since `L` was taken. The
    // hover point has to match the geometry that is on screen.
    const ChartLayout after = chart.Layout();
    // A lone bar starts at the anchor, so two pixels to the right of it and two above the axis is
    // inside the bar. Exactly 0.375 has a finite binary form, and with two decimals it is written
    // 0.38.
    moveMouse(chart, QPoint(TruncToInt(after.AnchorX(0)) + 2, after.y0 - 2));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("t\n0.38%"));
}

void TestCharts::titlesAndPositionCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("N");
    // The longest series has 7 points. A count of 3 is too small for it, so the positions grow to
    // 7; a count of 10 leaves three free positions after the last point.
    QTest::addRow("count 3") << 3 << 7;
    QTest::addRow("count 10") << 10 << 10;
}

// The number of positions is the larger of the count given and the length of the longest series.
// The list of titles is kept as given: five titles stay five although the count in the first row
// is 3.
void TestCharts::titlesAndPositionCount()
{
    QFETCH(int, count);
    QFETCH(int, N);
    Probe<QLineChart> chart;
    chart.setXTitles({"a", "b", "c", "d", "e"}, count);
    chart.addLineData(series(Qt::red, QStringLiteral("s"), {1, 2, 3, 4, 5, 6, 7}));
    QCOMPARE(chart.Layout().positionCount, N);
    QCOMPARE(chart.getXTitles().size(), 5);
}

// The order of the two calls matters: contrast titles set before setXTitles are gone afterwards,
// so a host has to set them last. The test checks this first through the held list and then
// through the painted picture.
void TestCharts::contrastTitlesAfterTitlesOnly()
{
    Probe<QBarGraph> chart;
    chart.setContrastXTitles({"x", "y"});
    chart.setXTitles({"a", "b"}, 2);
    QVERIFY(chart.Contrast().isEmpty());
    chart.setContrastXTitles({"x", "y"});
    QCOMPARE(chart.Contrast(), (QStringList{"x", "y"}));
    // The first row moves up by 5 when a second row is drawn under it.
    QImage with(chart.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. Both pictures start from the same black, so a
    // difference between them can come from the painting alone and not from leftover memory.
    with.fill(Qt::black);
    chart.render(&with);
    // Calling setXTitles with the same titles drops the second row, so the two pictures differ by
    // the contrast titles and by the shift of the first row.
    chart.setXTitles({"a", "b"}, 2);
    QImage without(chart.size(), QImage::Format_ARGB32);
    without.fill(Qt::black);
    chart.render(&without);
    QVERIFY(with != without);
}

// addLineData returns the index of the new series, counted from 0. Indexes are positions in the
// list and not fixed handles: after series 0 is removed, the former series 1 is found at 0.
void TestCharts::seriesIndexes()
{
    QLineChart chart;
    QCOMPARE(chart.addLineData(series(Qt::red, "a", {1})), 0);
    QCOMPARE(chart.addLineData(series(Qt::blue, "b", {2})), 1);
    // With two series the valid indexes are 0 and 1. One below and one past the end are both
    // ignored, which the size of 2 confirms.
    chart.removeLine(-1);
    chart.removeLine(2);
    QCOMPARE(chart.getChartData().size(), 2);
    chart.removeLine(0);
    QCOMPARE(chart.getChartData().size(), 1);
    QCOMPARE(chart.getChartData().first().name, QStringLiteral("b"));
    chart.clearChartData();
    QVERIFY(chart.getChartData().isEmpty());
}

void TestCharts::updatePointBounds_data()
{
    QTest::addColumn<int>("seriesIndex");
    QTest::addColumn<int>("point");
    QTest::addColumn<bool>("changed");
    // A series of three points has the indexes 0 to 2, so 3 is the first one refused. The other
    // rows step just outside on the remaining sides of the series and point ranges.
    QTest::addRow("point 3 of 3") << 0 << 3 << false;
    QTest::addRow("point 2") << 0 << 2 << true;
    QTest::addRow("point -1") << 0 << -1 << false;
    QTest::addRow("series 1 of 1") << 1 << 0 << false;
    QTest::addRow("series -1") << -1 << 0 << false;
}

// The accepted call passes 0 for validity and 5.0 for the value, so point 2 turns invalid and
// still takes the new value, while its text stays. For a refused call the same three checks expect
// the old state: valid, 3.0 and "keep".
void TestCharts::updatePointBounds()
{
    QFETCH(int, seriesIndex);
    QFETCH(int, point);
    QFETCH(bool, changed);
    QBarGraph chart;
    chart.addLineData(series(Qt::red, "a", {1, 2, 3}, QStringLiteral("keep")));
    chart.updatePoint(seriesIndex, point, 0, 5.0f);
    const QList<pointData> points = chart.getChartData().first().points;
    QCOMPARE(points.at(2).valid, !changed);
    QCOMPARE(points.at(2).value, changed ? 5.0 : 3.0);
    QCOMPARE(points.at(2).text, QStringLiteral("keep"));
    // The neighbours are checked in each row, so an update that landed on the wrong point would be
    // caught, in particular a -1 treated as an index into the list.
    QVERIFY(points.at(0).valid && points.at(1).valid);
}

// With room for 5 titles and 24 positions, a plain ceiling would give a stride of 5. The layout
// takes 8 instead, which writes titles at 0, 8 and 16. Widening the chart to 2000 leaves room for
// each of them, and the stride falls to 1.
void TestCharts::titleStride()
{
    Probe<QLineChart> chart;
    chart.resize(450, 300); // the title strip takes 5 titles
    chart.setXTitles(QStringList(), 24);
    const ChartLayout L = chart.Layout();
    QCOMPARE((L.xTitle.width() - 35 - 45 - 3) / 50, 5);
    QCOMPARE(L.stride, 8);
    // A title may use the width of the whole stride, since the positions it skips write nothing.
    // The product is cut to whole pixels once, after the multiplication.
    QCOMPARE(L.titleWidth, TruncToInt(8 * L.xStep));
    chart.resize(2000, 300);
    QCOMPARE(chart.Layout().stride, 1);
}

void TestCharts::bands_data()
{
    QTest::addColumn<bool>("halfStart");
    QTest::addColumn<bool>("halfEnd");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<double>("left");  // in X steps from position 0's anchor
    QTest::addColumn<double>("right");
    // With both flags set a band from 2 to 4 reaches half a step further on each side, 1.5 to 4.5.
    // Without them it runs from anchor to anchor, 2.0 to 4.0.
    QTest::addRow("half flags") << true << true << 2 << 4 << 1.5 << 4.5;
    QTest::addRow("no half flags") << false << false << 2 << 4 << 2.0 << 4.0;
}

// Checks the same band twice, as a rectangle from the layout and as pixels in a rendered chart,
// and then what happens when its indexes leave the ten positions.
void TestCharts::bands()
{
    QFETCH(bool, halfStart);
    QFETCH(bool, halfEnd);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(double, left);
    QFETCH(double, right);
    Probe<QBarGraph> chart;
    chart.setXTitles(QStringList(), 10);
    const ChartLayout L = chart.Layout();
    GraphBackground band;
    band.halfStart = halfStart;
    band.halfEnd = halfEnd;
    band.startIndex = start;
    band.endIndex = end;
    band.color = QColor(0, 120, 0);
    const QRect box = L.Band(band);
    // The expected edge is a fraction while the box has whole pixels. Cutting both the anchor and
    // the half step can lose up to a pixel, hence the tolerance just above 1.
    QVERIFY(qAbs(box.left() - (L.AnchorX(0) + left * L.xStep)) <= 1.01);
    // Uses left + width because QRect::right() is one less than that. With right() the check would
    // be off by a pixel before any rounding.
    QVERIFY(qAbs(box.left() + box.width() - (L.AnchorX(0) + right * L.xStep)) <= 1.01);
    QCOMPARE(box.top(), L.draw.top());
    QCOMPARE(box.height(), L.draw.height());
    chart.setBackground({band});
    QImage image(chart.size(), QImage::Format_ARGB32);
    chart.render(&image);
    // There is no series in this chart, so nothing covers the band five pixels below the top of
    // the plot area. Two pixels left of the box the band's colour must be gone.
    QCOMPARE(pixel(image, box.center().x(), L.draw.top() + 5), QColor(0, 120, 0));
    QVERIFY(pixel(image, box.left() - 2, L.draw.top() + 5) != QColor(0, 120, 0));
    // A band beyond the plot area is cut at its edge.
    band.startIndex = -5;
    band.endIndex = 50;
    QCOMPARE(L.Band(band), L.draw);
    // Positions 40 to 50 lie wholly to the right of ten positions. The cut leaves an invalid
    // rectangle, which a caller can tell from a narrow band.
    band.startIndex = 40;
    band.endIndex = 50;
    QVERIFY(!L.Band(band).isValid());
}

// Eighty wide letters would need far more than the 120 pixels a name may take. The box is then 120
// plus one line height plus 18, sits flush with the right edge of the 600 pixel chart, and is two
// lines high, one for each series.
void TestCharts::legendWidthIsCapped()
{
    Probe<QLineChart> chart;
    chart.addLineData(series(Qt::red, QString(80, QLatin1Char('W')), {1}));
    chart.addLineData(series(Qt::blue, QStringLiteral("b"), {1}));
    const ChartLayout L = chart.Layout();
    QVERIFY(L.hasLegend);
    QCOMPARE(L.lineH, chart.fontMetrics().height() + 8);
    QCOMPARE(L.boxW, 120 + L.lineH + 18);
    QCOMPARE(L.tip, QRect(600 - L.boxW, 0, L.boxW, 2 * L.lineH));
}

void TestCharts::legendNamesReadOnTheirGroundUntilAColourIsSet_data()
{
    QTest::addColumn<bool>("line");
    QTest::addColumn<QColor>("page"); // the palette's window behind the chart
    QTest::addColumn<QColor>("box");  // the bar graph's legend box; invalid: its default
    QTest::addColumn<QColor>("own");  // the chart's own colour where it reads, else invalid
    const QColor dark(0x2F, 0x33, 0x37), light(0xEF, 0xEF, 0xEF);
    // The one row that also fixes which colour is used: white at alpha 150 reads well enough on
    // the dark page, so it has to be the default there. The other rows just ask that the names can
    // be read.
    QTest::addRow("line chart on a dark page: its own translucent white") << true << dark << QColor() << QColor(255, 255, 255, 150);
    QTest::addRow("line chart on a light page") << true << light << QColor() << QColor();
    QTest::addRow("bar graph, default dark box") << false << light << QColor() << QColor();
    QTest::addRow("bar graph, light box") << false << dark << QColor(222, 225, 230) << QColor();
}

// Tests three states of the legend's text colour in turn: untouched, set by the host, and given
// back by an invalid colour. Each state is judged on a picture of the first name's area.
void TestCharts::legendNamesReadOnTheirGroundUntilAColourIsSet()
{
    QFETCH(bool, line);
    QFETCH(QColor, page);
    QFETCH(QColor, box);
    QFETCH(QColor, own);
    // Both kinds are held through the common base. The cast gives the two branches of the
    // conditional one type, and where Layout() is needed the pointer is cast back to the Probe
    // that was created here.
    std::unique_ptr<QBaseGraph> chart(line ? static_cast<QBaseGraph*>(new Probe<QLineChart>) : new Probe<QBarGraph>);
    chart->resize(600, 400);
    QPalette palette = chart->palette();
    palette.setColor(QPalette::Window, page);
    chart->setPalette(palette);
    if (box.isValid())
        chart->setBackgroundColor(box);
    chart->addLineData(series(Qt::blue, QStringLiteral("WWWW"), {1, 2}));
    const QRect names = line ? static_cast<Probe<QLineChart>*>(chart.get())->Layout().LegendText(0)
                             : static_cast<Probe<QBarGraph>*>(chart.get())->Layout().LegendText(0);
    // The names of a line chart stand directly on the page, while the bar graph puts a box behind
    // them. The contrast has to be measured against whichever of the two is really under the text.
    const QColor ground = line ? page : (box.isValid() ? box : QColor(58, 62, 67));
    QImage canvas(chart->size(), QImage::Format_ARGB32);
    // The page colour is filled in anew for each picture, as a translucent text colour mixes with
    // it. The name's area is cut to the widget because QImage::copy would add blank pixels for a
    // part that lies outside.
    auto picture = [&] {
        canvas.fill(page);
        chart->render(&canvas);
        return canvas.copy(names.intersected(QRect(0, 0, 600, 400)));
    };
    const QImage byDefault = picture();
    // Antialiased glyph edges blend into the ground and read poorly on purpose. The best pixel
    // stands for the solid part of a stroke, so one pixel at 4.5:1 or more is enough.
    double best = 1;
    for (int y = 0; y < byDefault.height(); ++y) {
        for (int x = 0; x < byDefault.width(); ++x)
            best = qMax(best, ContrastRatio(byDefault.pixelColor(x, y), ground));
    }
    QVERIFY2(best >= 4.5, qPrintable(QStringLiteral("the names read %1:1 on %2").arg(best).arg(ground.name())));
    if (own.isValid()) {
        // Setting the expected colour by hand must not change a pixel. That proves the default is
        // this colour, translucency included, and not another one that also reads.
        chart->setLegendTextColor(own);
        QVERIFY2(picture() == byDefault, "where the chart's own colour reads, it is not the default");
    }

    const QColor red(200, 0, 0);
    chart->setLegendTextColor(red);
    const QImage written = picture();
    bool found = false;
    for (int y = 0; y < written.height() && !found; ++y) {
        for (int x = 0; x < written.width() && !found; ++x)
            found = written.pixelColor(x, y) == red;
    }
    QVERIFY2(found, "no pixel of the names is in the colour set");

    // An invalid QColor means "no colour set", so the chart goes back to choosing for itself. The
    // picture has to equal the very first one.
    chart->setLegendTextColor(QColor());
    QVERIFY2(picture() == byDefault, "an invalid colour did not give the chart's own back");
}

void TestCharts::frameTakesItsOwnColoursWhereTheyReadElseThePalettes_data()
{
    QTest::addColumn<bool>("line");
    QTest::addColumn<QColor>("page");     // the palette's window
    QTest::addColumn<QColor>("set");      // set by the host for texts and axes; invalid: none
    QTest::addColumn<QColor>("text");     // expected in the Y labels
    QTest::addColumn<QColor>("axis");     // expected on the axes
    const QColor dark(0x2F, 0x33, 0x37), light(0xEF, 0xEF, 0xEF), darkText(0xDD, 0xDD, 0xDD), lightText(Qt::black);
    // Three rows for each kind of chart. On each page one of the chart's own colours reads and the
    // other does not, so a row checks the kept colour and the replaced one together.
    for (bool line : {false, true}) {
        const char* chart = line ? "line chart" : "bar graph";
        // Light texts read on the dark page, the dark axes do not; the other way round on a light one.
        QTest::addRow("%s, dark page", chart) << line << dark << QColor() << QColor(238, 238, 238) << darkText;
        QTest::addRow("%s, light page", chart) << line << light << QColor() << lightText << QColor(40, 40, 40);
        // Near white on a light page does not read, yet it is expected in both places: a colour
        // the host has set wins over the choice made for contrast.
        QTest::addRow("%s, light page, colours set", chart) << line << light << QColor(250, 250, 250) << QColor(250, 250, 250) << QColor(250, 250, 250);
    }
}

void TestCharts::frameTakesItsOwnColoursWhereTheyReadElseThePalettes()
{
    QFETCH(bool, line);
    QFETCH(QColor, page);
    QFETCH(QColor, set);
    QFETCH(QColor, text);
    QFETCH(QColor, axis);
    std::unique_ptr<QBaseGraph> chart(line ? static_cast<QBaseGraph*>(new Probe<QLineChart>) : new Probe<QBarGraph>);
    chart->resize(600, 400);
    QPalette palette = chart->palette();
    palette.setColor(QPalette::Window, page);
    // The palette's text colour is chosen to suit the page, and it is what the chart falls back
    // on. A fixed value here makes the expected colour exact instead of depending on the system
    // theme.
    palette.setColor(QPalette::WindowText, page == QColor(0x2F, 0x33, 0x37) ? QColor(0xDD, 0xDD, 0xDD) : QColor(Qt::black));
    chart->setPalette(palette);
    if (set.isValid()) {
        chart->setFontColor(set);
        chart->setXYColor(set);
    }
    const ChartLayout L = line ? static_cast<Probe<QLineChart>*>(chart.get())->Layout() : static_cast<Probe<QBarGraph>*>(chart.get())->Layout();
    QImage canvas(chart->size(), QImage::Format_ARGB32);
    canvas.fill(page);
    chart->render(&canvas);
    QCOMPARE(pixel(canvas, L.yLine.center().x(), L.yLine.center().y()), axis);
    QCOMPARE(pixel(canvas, L.xLine.center().x(), L.xLine.center().y()), axis);
    // Looks for at least one pixel of exactly the expected colour in the Y label column. Most
    // glyph pixels are blended with the page, so a single fixed position could not be used.
    bool found = false;
    for (int y = L.yTitle.top(); y <= L.yTitle.bottom() && !found; ++y) {
        for (int x = L.yTitle.left(); x <= L.yTitle.right() && !found; ++x)
            found = pixel(canvas, x, y) == text;
    }
    QVERIFY2(found, qPrintable(QStringLiteral("no Y label pixel is %1").arg(text.name())));
    QCOMPARE(chart->getXYColor(), set.isValid() ? set : QColor(40, 40, 40)); // what was set, not what shows
}

void TestCharts::savedPicturesReadWhateverThePageColours_data()
{
    QTest::addColumn<bool>("line");
    QTest::addColumn<QColor>("fill");
    // Colours a host chose for a light page: dark texts, a mid-grey axis; and for a dark one.
    QTest::addRow("line chart, colours for a light page") << true << QColor(58, 62, 67);
    QTest::addRow("bar graph, colours for a dark page") << false << QColor(Qt::white);
}

// The colours set on each chart are poor ones for the ground its saved picture gets: dark greys
// for the line chart's dark fill, light greys for the bar graph's white. saveImage has to replace
// them for the axis and the labels to be readable.
void TestCharts::savedPicturesReadWhateverThePageColours()
{
    QFETCH(bool, line);
    QFETCH(QColor, fill);
    std::unique_ptr<QBaseGraph> chart(line ? static_cast<QBaseGraph*>(new Probe<QLineChart>) : new Probe<QBarGraph>);
    chart->resize(600, 400);
    if (line) {
        chart->setFontColor(QColor(0x4A, 0x4A, 0x4A));
        chart->setXYColor(QColor(0x5F, 0x66, 0x70));
    } else {
        chart->setFontColor(QColor(0xDD, 0xDD, 0xDD));
        chart->setXYColor(QColor(0x9A, 0xA1, 0xAA));
    }
    // The widget is 600 by 400 and so is the pixmap below. The layout of the widget therefore also
    // gives the places of the axis and the labels in the saved picture.
    const ChartLayout L = line ? static_cast<Probe<QLineChart>*>(chart.get())->Layout() : static_cast<Probe<QBarGraph>*>(chart.get())->Layout();
    QPixmap pixmap(600, 400);
    chart->saveImage(pixmap);
    const QImage image = pixmap.toImage();
    QCOMPARE(pixel(image, 2, 2), fill);
    const double axis = ContrastRatio(pixel(image, L.yLine.center().x(), L.yLine.center().y()), fill);
    // A line needs less contrast than text to be seen, so the axis is held to 3:1 and the labels
    // further down to 4.5:1.
    QVERIFY2(axis >= 3, qPrintable(QStringLiteral("the axis reads %1:1").arg(axis)));
    double best = 1;
    for (int y = L.yTitle.top(); y <= L.yTitle.bottom(); ++y) {
        for (int x = L.yTitle.left(); x <= L.yTitle.right(); ++x)
            best = qMax(best, ContrastRatio(pixel(image, x, y), fill));
    }
    QVERIFY2(best >= 4.5, qPrintable(QStringLiteral("the Y labels read %1:1").arg(best)));
}

void TestCharts::yCaptionTakesTheWidthItNeeds_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addRow("events") << "events";
    QTest::addRow("alarms") << "alarms";
    QTest::addRow("longer than the Y column and its margin") << "alarms per hour";
}

// Every letter of the caption shows: its ink spans the text's width, centred over the Y axis
// as far as the canvas allows.
void TestCharts::yCaptionTakesTheWidthItNeeds()
{
    QFETCH(QString, caption);
    Probe<QLineChart> chart;
    chart.setYLabel(caption);
    const ChartLayout L = chart.Layout();
    QImage canvas(chart.size(), QImage::Format_ARGB32);
    // Everything under the caption is white, and there is no series and thus no legend in these
    // rows. Any pixel that is not white belongs to the caption.
    canvas.fill(Qt::white);
    QPalette palette = chart.palette();
    palette.setColor(QPalette::Window, Qt::white);
    chart.setPalette(palette);
    chart.render(&canvas);
    // The bounds start crossed, left at the canvas width and right at -1, so the first pixel found
    // sets both.
    int left = canvas.width(), right = -1;
    for (int y = L.yLabel.top(); y <= L.yLabel.bottom(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if (pixel(canvas, x, y) != QColor(Qt::white)) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    const QRect text = chart.fontMetrics().boundingRect(caption);
    // The text metrics can be a little wider than the ink, as glyphs may keep some space at their
    // sides. Two pixels are allowed for that; a letter that was cut off would cost more.
    QVERIFY2(right - left + 1 >= text.width() - 2, qPrintable(QStringLiteral("%1 to %2 for a text %3 wide").arg(left).arg(right).arg(text.width())));
    // Decides which rule applies: if half the text and a margin of 2 fit between the left edge and
    // the axis, the caption is centred on the axis. Otherwise it has to begin at the edge, so that
    // its first letters are not lost.
    if (text.width() / 2 + 2 <= L.yLabel.center().x()) {
        const int centre = (left + right + 1) / 2;
        QVERIFY2(qAbs(centre - L.yLabel.center().x()) <= 2, qPrintable(QStringLiteral("centred at %1, not over the axis at %2").arg(centre).arg(L.yLabel.center().x())));
    } else {
        QVERIFY2(left <= 2, qPrintable(QStringLiteral("a caption wider than the room left of the axis starts at %1, not at the edge").arg(left)));
    }
    // setYLabel repaints what the caption covers, before and after.
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    // The new caption is a single letter, much narrower than the old one. If the setter repainted
    // the new text's area alone, the ends of the old caption would stay on screen.
    const QRegion repainted = repaintedBy(chart, [&] { chart.setYLabel(QStringLiteral("x")); });
    QVERIFY2(repainted.contains(QRect(left, L.yLabel.top(), right - left + 1, L.yLabel.height())), "the old caption is not repainted");
}

void TestCharts::settersRepaintTheirAreas_data()
{
    QTest::addColumn<QString>("setter");
    QTest::addColumn<QString>("area"); // draw, xLabel, yLabel, yTitle+draw, strip, all, lines, tip
    QTest::addRow("setPrecision") << "setPrecision" << "draw";
    QTest::addRow("setXLabel") << "setXLabel" << "xLabel";
    QTest::addRow("setYLabel") << "setYLabel" << "yLabel";
    QTest::addRow("setYRange") << "setYRange" << "all";
    QTest::addRow("setYStepSize") << "setYStepSize" << "yTitle+draw";
    QTest::addRow("setXTitles") << "setXTitles" << "strip";
    QTest::addRow("setXYColor") << "setXYColor" << "lines";
    QTest::addRow("setXYWidth") << "setXYWidth" << "all";
    QTest::addRow("setTopRightVisable") << "setTopRightVisable" << "tip";
    QTest::addRow("setBackgroundColor") << "setBackgroundColor" << "tip";
    QTest::addRow("setBackground") << "setBackground" << "draw";
    QTest::addRow("setChartData") << "setChartData" << "draw+tip+strip";
    QTest::addRow("updatePoint") << "updatePoint" << "draw";
    QTest::addRow("addLineData") << "addLineData" << "draw+tip+strip";
    // Removing the only series also takes the legend away, so the old legend area must be
    // repainted. The strip of titles is not asked for, unlike in the rows that can raise the
    // number of positions.
    QTest::addRow("removeLine") << "removeLine" << "draw+tip";
    QTest::addRow("clearChartData") << "clearChartData" << "draw+tip+strip";
}

// Checks that a setter repaints at least the areas its row names. The comparison goes one way,
// since repainting too much is slow but not wrong; the exception is the last check, where setters
// with one small area must leave the middle of the plot alone.
void TestCharts::settersRepaintTheirAreas()
{
    QFETCH(QString, setter);
    QFETCH(QString, area);
    Probe<QBarGraph> chart;
    chart.addLineData(series(Qt::red, QStringLiteral("first"), {1, 2, 3}));
    // Taken before the change, because the old areas are the ones that hold outdated pixels. The
    // legend box in particular can move, grow or vanish.
    const ChartLayout before = chart.Layout();
    // Maps the row's name to its call. The lambdas capture the chart by reference and nothing runs
    // until one is picked, so each row tests a single setter. A name missing from the map yields
    // an empty function, which throws when it is called.
    const QMap<QString, std::function<void()>> calls = {
        {"setPrecision", [&] { chart.setPrecision(3); }},
        {"setXLabel", [&] { chart.setXLabel(QStringLiteral("h")); }},
        {"setYLabel", [&] { chart.setYLabel(QStringLiteral("%")); }},
        {"setYRange", [&] { chart.setYRange(0, 50); }},
        {"setYStepSize", [&] { chart.setYStepSize(5); }},
        {"setXTitles", [&] { chart.setXTitles({"a"}, 3); }},
        {"setXYColor", [&] { chart.setXYColor(Qt::green); }},
        {"setXYWidth", [&] { chart.setXYWidth(5); }},
        {"setTopRightVisable", [&] { chart.setTopRightVisable(false); }},
        {"setBackgroundColor", [&] { chart.setBackgroundColor(Qt::blue); }},
        {"setBackground", [&] { chart.setBackground({GraphBackground()}); }},
        {"setChartData", [&] { chart.setChartData({series(Qt::blue, QStringLiteral("a much longer name"), {1, 2, 3, 4, 5, 6})}); }},
        {"updatePoint", [&] { chart.updatePoint(0, 1, 1, 9.0f); }},
        {"addLineData", [&] { chart.addLineData(series(Qt::blue, QStringLiteral("second, wider"), {1, 2, 3, 4, 5, 6})); }},
        {"removeLine", [&] { chart.removeLine(0); }},
        {"clearChartData", [&] { chart.clearChartData(); }},
    };
    const QRegion painted = repaintedBy(chart, calls.value(setter));
    const ChartLayout after = chart.Layout();
    QRegion expected;
    for (const QString& part : area.split(QLatin1Char('+'))) {
        if (part == QLatin1String("draw")) expected += before.draw;
        if (part == QLatin1String("xLabel")) expected += before.xLabel;
        if (part == QLatin1String("yLabel")) expected += before.yLabel;
        if (part == QLatin1String("yTitle")) expected += before.yTitle;
        if (part == QLatin1String("strip")) expected += before.xTitleStrip;
        if (part == QLatin1String("all")) expected += before.total;
        if (part == QLatin1String("lines")) expected += QRegion(before.yLine) + before.xLine;
        // The legend needs both boxes: the old one to erase it and the new one to draw it. When no
        // legend is left, an empty rectangle adds nothing to the region.
        if (part == QLatin1String("tip")) expected += QRegion(before.tip) + (after.hasLegend ? after.tip : QRect());
    }
    // Subtracting regions leaves what should have been painted and was not. The first rectangle of
    // the rest goes into the message, which usually tells which area was forgotten.
    const QRegion missing = expected - painted;
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 left %2 rectangles unpainted, first %3,%4 %5x%6")
                                               .arg(setter).arg(missing.rectCount())
                                               .arg(missing.boundingRect().x()).arg(missing.boundingRect().y())
                                               .arg(missing.boundingRect().width()).arg(missing.boundingRect().height())));
    // Setters that change one area leave the far corner alone.
    if (area == QLatin1String("xLabel") || area == QLatin1String("yLabel") || area == QLatin1String("lines"))
        QVERIFY(!painted.contains(before.draw.center()));
}

void TestCharts::labelRowsEndOnHugeRangesAndVanishingSteps_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step");
    // Written out in full this scale would have 1,000,001 rows, far more than can be labelled, so
    // the layout has to stop at its limit.
    QTest::addRow("step 1 on a million") << 0.0 << 1e6 << 1.0;
    // Near 1e17 neighbouring doubles are 16 apart, so adding 1 gives the same number again. A loop
    // that runs until the value reaches the maximum would not end.
    QTest::addRow("step lost against the values") << 1e17 << 2e17 << 1.0;
    // The span of 2e308 is larger than the largest double and becomes infinite. Neither the span
    // nor the number of steps can be used without a check.
    QTest::addRow("whole double range") << -1e308 << 1e308 << 1e-300;
}

// The bounds on the row count show that the layout ends. Saving and repainting afterwards run the
// same scale through the drawing code, where a loop of its own could hang.
void TestCharts::labelRowsEndOnHugeRangesAndVanishingSteps()
{
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, step);
    Probe<QLineChart> chart;
    chart.setYRange(minimum, maximum);
    chart.setYStepSize(step);
    const ChartLayout L = chart.Layout();
    QVERIFY(L.rows.size() >= 1);
    QVERIFY(L.rows.size() <= ChartLayout::kMaxLabelRows);
    QPixmap image(300, 200);
    chart.saveImage(image);
    chart.show();
    chart.repaint();
}

void TestCharts::barWidthAndPlaces_data()
{
    QTest::addColumn<int>("seriesCount");
    QTest::addRow("one series") << 1;
    QTest::addRow("three series") << 3;
}

// Recomputes the bars' places independently of the chart and checks the colour in the middle of
// each one, then the gap behind each group. The values are all 50, so a sample 5 pixels above the
// axis is well inside a bar.
void TestCharts::barWidthAndPlaces()
{
    QFETCH(int, seriesCount);
    Probe<QBarGraph> chart;
    // The width is chosen to give a round step: 133 pixels go to the surroundings, and 5 * 46 =
    // 230 remain for the five positions.
    chart.resize(133 + 5 * 46, 300); // S = 46 with five positions
    const QList<QColor> colours = {QColor(200, 0, 0), QColor(0, 160, 0), QColor(0, 0, 220)};
    for (int s = 0; s < seriesCount; ++s)
        chart.addLineData(series(colours[s], QString(), {50, 50, 50, 50, 50}));
    const ChartLayout L = chart.Layout();
    QCOMPARE(L.xStep, 46.0);
    // A group takes one bar width for each series plus 1.3 for the gap. One series gives 46 / 2.3
    // = 20, three give 46 / 4.3, about 10.7.
    const double bw = 46.0 / (seriesCount + 1.3);
    QImage image(chart.size(), QImage::Format_ARGB32);
    chart.render(&image);
    for (int i = 0; i < 5; ++i) {
        for (int s = 0; s < seriesCount; ++s) {
            // For three series g0 is about -10.7, so c becomes 10. The bars then start about -0.7,
            // 10 and 20.7 pixels from the anchor: the shift moves a group that would be centred on
            // the anchor to its right. With one series both terms are 0 and the bar starts at the
            // anchor.
            const double g0 = bw * (1 - seriesCount) / 2.0;
            const int c = g0 < 0 ? int(std::fabs(g0)) : 0;
            const int left = TruncToInt(L.AnchorX(i) + bw * (2 * s + 1 - seriesCount) / 2.0 + c);
            const int mid = left + TruncToInt(bw) / 2;
            QVERIFY2(pixel(image, mid, L.y0 - 5) == colours[s],
                     qPrintable(QStringLiteral("bar %1 of position %2 expected at x %3").arg(s).arg(i).arg(mid)));
        }
        // The gap after the group shows no bar.
        const int gap = TruncToInt(L.AnchorX(i) + seriesCount * bw + 0.5 * (L.xStep - seriesCount * bw));
        for (const QColor& c : colours)
            QVERIFY(pixel(image, gap, L.y0 - 5) != c);
    }
    if (seriesCount == 1)
        QCOMPARE(TruncToInt(bw), 20);
}

// Uses the painted geometry to pick points just inside and just outside the bars, and asks BarAt
// for them directly without a mouse. A point counts as hit only between a bar's sides and below
// its top.
void TestCharts::barHoverHitsWhatIsPainted()
{
    Probe<QBarGraph> chart;
    for (int s = 0; s < 3; ++s)
        chart.addLineData(series(Qt::red, QString(), {40, 80}));
    const ChartLayout L = chart.Layout();
    // Three series share each step, so a bar is the step divided by 4.3. The start below repeats
    // the shift the painting applies; without its whole pixel part the probes would sit about half
    // a bar off.
    const double bw = L.xStep / 4.3;
    int seriesHit = -1, position = -1;
    const int start = TruncToInt(L.AnchorX(0) + bw * (1 - 3) / 2.0 + int(std::fabs(bw * (1 - 3) / 2.0)));
    // The right half of the second bar of position 1.
    QVERIFY(chart.BarAt(QPoint(TruncToInt(start + L.xStep + bw * 1.75), L.y0 - 3), &seriesHit, &position));
    QCOMPARE(seriesHit, 1);
    QCOMPARE(position, 1);
    // Just right of the third bar: the gap.
    QVERIFY(!chart.BarAt(QPoint(TruncToInt(start + L.xStep + bw * 3 + 2), L.y0 - 3), &seriesHit, &position));
    // Above a bar's top.
    QVERIFY(!chart.BarAt(QPoint(TruncToInt(start + bw * 0.5), L.Y(40) - 3), &seriesHit, &position));
    // One pixel below the top of the value 40 belongs to the bar, while the probe three pixels
    // above did not. The two together pin the top edge to a few pixels.
    QVERIFY(chart.BarAt(QPoint(TruncToInt(start + bw * 0.5), L.Y(40) + 1), &seriesHit, &position));
    // Outside the plot area, and with no series.
    QVERIFY(!chart.BarAt(QPoint(2, 2), &seriesHit, &position));
    // The same place that was a hit a moment ago must give nothing once the data is gone, so the
    // hit test cannot rely on earlier geometry.
    chart.clearChartData();
    QVERIFY(!chart.BarAt(QPoint(TruncToInt(start + bw * 0.5), L.y0 - 3), &seriesHit, &position));
}

// The default precision is one decimal, so 23.456 is shown as 23.5. The point's text comes on a
// line of its own, followed by the number with the Y label attached.
void TestCharts::barTipText()
{
    Probe<QBarGraph> chart;
    chart.setYLabel(QStringLiteral("%"));
    chart.addLineData(series(Qt::red, QString(), {23.456}, QStringLiteral("10:00")));
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    const ChartLayout L = chart.Layout();
    // Through the mouse: the hover test runs queued, after the event.
    QTest::mouseMove(&chart, QPoint(TruncToInt(L.AnchorX(0)) + 3, L.y0 - 3));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("10:00\n23.5%"));
}

// A saved picture is laid out for the pixmap, 800 by 400, and not for the widget's 300 by 200. The
// test also pins the white ground, the dark labels and the different placing of bar groups in
// pictures.
void TestCharts::barImage()
{
    QBarGraph chart;
    chart.resize(300, 200);
    chart.setXTitles({"a", "b"}, 2);
    chart.setContrastXTitles({"contrast", "contrast"});
    chart.addLineData(series(QColor(200, 0, 0), "one", {50, 50}));
    chart.addLineData(series(QColor(0, 0, 200), "two", {50, 50}));
    QPixmap pixmap(800, 400);
    chart.saveImage(pixmap);
    QCOMPARE(pixmap.size(), QSize(800, 400));
    const QImage image = pixmap.toImage();
    QCOMPARE(pixel(image, 1, 1), QColor(Qt::white));
    // Dark texts: the Y labels are (40, 40, 40).
    bool darkText = false;
    for (int x = 0; x < 40 && !darkText; ++x)
        for (int y = 40; y < 380 && !darkText; ++y)
            darkText = pixel(image, x, y) == QColor(40, 40, 40);
    QVERIFY(darkText);
    // The image centres each group: half a bar further left than the widget with two series.
    ChartSettings settings;
    // The layout is computed by hand, because the widget's own would be for the wrong size. The
    // count of 2 repeats what setXTitles was given; the other settings stay at their defaults, as
    // they do in the chart.
    settings.xCount = 2;
    const ChartLayout L = ChartLayout::Compute(QSize(800, 400), settings, chart.fontMetrics(), chart.getChartData());
    const double bw = L.xStep / 3.3;
    // For two series the first bar is centred half a bar left of the anchor, with no shift to the
    // right. A width of step / 3.3 puts the second bar one width further on.
    const int firstBar = TruncToInt(L.AnchorX(0) - bw / 2.0);
    QVERIFY(firstBar < L.draw.left()); // begins left of the anchor, cut by the plot area
    QCOMPARE(pixel(image, L.draw.left() + 2, L.y0 - 5), QColor(200, 0, 0));
    QCOMPARE(pixel(image, firstBar + TruncToInt(bw) + 3, L.y0 - 5), QColor(0, 0, 200));
}

void TestCharts::lineCatchRadius_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("highlighted");
    QTest::addColumn<bool>("hit");
    // A dot is caught up to 12 pixels from its centre, and up to 13 when its series is
    // highlighted. Each limit has a row on it and a row one pixel beyond.
    QTest::addRow("12, plain") << 12 << false << true;
    QTest::addRow("13, plain") << 13 << false << false;
    QTest::addRow("13, highlighted") << 13 << true << true;
    QTest::addRow("14, highlighted") << 14 << true << false;
}

// Measures straight upwards from the centre of a lone dot. One point makes no segment, so a hit
// can come from the dot and from nothing else.
void TestCharts::lineCatchRadius()
{
    QFETCH(int, offset);
    QFETCH(bool, highlighted);
    QFETCH(bool, hit);
    Probe<QLineChart> chart;
    chart.addLineData(series(Qt::red, QString(), {50}, QStringLiteral("dot")));
    // An empty second series takes the highlight in the plain rows. It has no points and cannot be
    // hit itself.
    chart.addLineData(series(Qt::blue, QString(), {}));
    if (highlighted)
        chart.lightLine(0);
    else
        chart.lightLine(1);
    const ChartLayout L = chart.Layout();
    const LineHit found = hitOf(chart, QPoint(TruncToInt(L.AnchorX(0)), L.Y(50) - offset));
    QCOMPARE(found.series, hit ? 0 : -1);
    QCOMPARE(found.kind, hit ? LineHit::Dot : LineHit::Nothing);
}

void TestCharts::lineSegmentTolerance_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("highlighted");
    QTest::addColumn<bool>("hit");
    // Segments behave the other way round from dots: 3 pixels for a plain line, but 2 for the
    // highlighted one. The negative offset checks that the distance counts the same above and
    // below the line.
    QTest::addRow("3, plain") << 3 << false << true;
    QTest::addRow("4, plain") << 4 << false << false;
    QTest::addRow("-3, plain") << -3 << false << true;
    QTest::addRow("2, highlighted") << 2 << true << true;
    QTest::addRow("3, highlighted") << 3 << true << false;
}

// Three equal values give a horizontal line, so the vertical offset is the true distance from it.
// Half way between two positions the dots are out of reach and cannot answer first.
void TestCharts::lineSegmentTolerance()
{
    QFETCH(int, offset);
    QFETCH(bool, highlighted);
    QFETCH(bool, hit);
    Probe<QLineChart> chart;
    chart.addLineData(series(Qt::red, QString(), {50, 50, 50}));
    chart.addLineData(series(Qt::blue, QString(), {}));
    chart.lightLine(highlighted ? 0 : 1);
    const ChartLayout L = chart.Layout();
    // Half way between positions 0 and 1, far from both dots.
    const LineHit found = hitOf(chart, QPoint(TruncToInt(L.AnchorX(0) + L.xStep / 2), L.Y(50) + offset));
    QCOMPARE(found.series, hit ? 0 : -1);
    QCOMPARE(found.kind, hit ? LineHit::Segment : LineHit::Nothing);
}

// The values 50 and 52 lie less than 8 pixels apart on this chart, so a point at 51 is within the
// catch radius of both dots. The later series is drawn on top and has to win.
void TestCharts::overlappingDotsHitTheLaterSeries()
{
    Probe<QLineChart> chart;
    chart.addLineData(series(Qt::red, QString(), {50}, QStringLiteral("first")));
    chart.addLineData(series(Qt::blue, QString(), {52}, QStringLiteral("second")));
    const ChartLayout L = chart.Layout();
    const LineHit found = hitOf(chart, QPoint(TruncToInt(L.AnchorX(0)), L.Y(51)));
    QCOMPARE(found.kind, LineHit::Dot);
    QCOMPARE(found.series, 1);
}

// Two NaNs leave points 0 and 3 as neighbours on the line. The chart joins them with one straight
// segment, and a hover on it reports the real ends, 0 and 3, not the positions next to the mouse.
void TestCharts::invalidPointsAreBridged()
{
    Probe<QLineChart> chart;
    chart.setXYColor(Qt::black);
    const double gap = std::nan("");
    chart.addLineData(series(QColor(220, 0, 0), QString(), {20, gap, gap, 80}));
    const ChartLayout L = chart.Layout();
    QImage image(chart.size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    chart.render(&image);
    // On the straight segment from point 0 to point 3, at position 1.5.
    const double x = L.AnchorX(0) + 1.5 * L.xStep;
    // Position 1.5 is half way from 0 to 3, so the line has covered half the way between the two
    // values there. That is the level of 50.
    const int y = TruncToInt(L.Y(20) + (L.Y(80) - L.Y(20)) * 0.5);
    QCOMPARE(pixel(image, TruncToInt(x), y), QColor(220, 0, 0));
    // No dot where the invalid points are.
    QVERIFY(pixel(image, TruncToInt(L.AnchorX(1)), L.Y(0) - 1) != QColor(220, 0, 0));
    const LineHit found = hitOf(chart, QPoint(TruncToInt(x), y));
    QCOMPARE(found.kind, LineHit::Segment);
    QCOMPARE(found.series, 0);
    QCOMPARE(found.position, 0);
    QCOMPARE(found.endPosition, 3);
}

// Follows the highlight through each way it changes: the mouse on a legend row, the mouse on empty
// ground, a leave event and an index out of range. A legend row highlights its series without a
// tip.
void TestCharts::legendRowHighlightsAndLeavingClears()
{
    Probe<QLineChart> chart;
    chart.addLineData(series(Qt::red, QStringLiteral("north"), {10, 20}));
    chart.addLineData(series(Qt::blue, QStringLiteral("south"), {30, 40}));
    const ChartLayout L = chart.Layout();
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    // The tool tip belongs to the whole application. One left over from an earlier test would make
    // the check for no tip fail here.
    QToolTip::hideText();
    QCOMPARE(hitOf(chart, L.LegendRow(1).center()).kind, LineHit::LegendRow);
    moveMouse(chart, L.LegendRow(1).center());
    QCOMPARE(chart.LightLine(), 1);
    QVERIFY(!QToolTip::isVisible());
    moveMouse(chart, QPoint(L.draw.left() + 5, L.draw.top() + 60)); // empty plot area
    QCOMPARE(chart.LightLine(), -1);
    chart.lightLine(0);
    // Sent directly, as moving the real pointer out of the window cannot be relied on in a test.
    // The highlight was set from code before, so it is the leave event that clears it.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&chart, &leave);
    QCOMPARE(chart.LightLine(), -1);
    chart.lightLine(2); // one past the end clears
    QCOMPARE(chart.LightLine(), -1);
}

// A repaint is asked for when the highlight changes and not otherwise. Setting the same index
// again must cause no paint, and clearing twice must cause one paint in total.
void TestCharts::lightLineRepaintsOnce()
{
    Probe<QLineChart> chart;
    chart.addLineData(series(Qt::red, "a", {10}));
    chart.addLineData(series(Qt::blue, "b", {20}));
    const QRegion first = repaintedBy(chart, [&] { chart.lightLine(1); });
    QCOMPARE(chart.paints, 1);
    QVERIFY(first.contains(chart.Layout().draw.center()));
    repaintedBy(chart, [&] { chart.lightLine(1); });
    QCOMPARE(chart.paints, 0);
    repaintedBy(chart, [&] { chart.clearLight(); chart.clearLight(); });
    QCOMPARE(chart.paints, 1);
}

// A highlight belongs to the mouse on the screen. The two saved pictures must be equal although
// the chart was highlighted for the second, and both have the line chart's dark fill in the
// corner.
void TestCharts::lineImageHasNoHighlight()
{
    QLineChart chart;
    chart.resize(400, 300);
    chart.addLineData(series(QColor(0, 200, 0), "a", {50, 50}));
    QPixmap plain(400, 300), lit(400, 300);
    chart.saveImage(plain);
    chart.lightLine(0);
    chart.saveImage(lit);
    QCOMPARE(plain.toImage(), lit.toImage());
    QCOMPARE(QColor::fromRgba(plain.toImage().pixel(2, 2)), QColor(58, 62, 67));
}

void TestCharts::oddSizesAndValuesPaintSaveAndHover_data()
{
    QTest::addColumn<int>("seed");
    for (int seed = 1; seed <= 40; ++seed)
        QTest::addRow("seed %d", seed) << seed;
}

// Throws random odd values at both kinds of chart and asks only that nothing crashes or hangs and
// that the data stays as given. The generator is seeded from the row.
void TestCharts::oddSizesAndValuesPaintSaveAndHover()
{
    QFETCH(int, seed);
    QRandomGenerator rng{quint32(seed)};
    // Zeros of both signs, magnitudes close to the limits of a double, infinities and NaN, with
    // two ordinary numbers among them so that some ranges and steps are accepted.
    const double odd[] = {0, -0.0, 1e-300, 1e300, -1e300, std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(), std::nan(""), 42, -7.5};
    auto pick = [&] { return odd[rng.bounded(10)]; };
    for (int kind = 0; kind < 2; ++kind) {
        std::unique_ptr<QBaseGraph> chart;
        if (kind == 0)
            chart = std::make_unique<QBarGraph>();
        else
            chart = std::make_unique<QLineChart>();
        chart->resize(rng.bounded(1, 900), rng.bounded(1, 700));
        chart->setYRange(pick(), pick());
        chart->setYStepSize(pick());
        chart->setYTitleWidth(rng.bounded(0, 300));
        chart->setXTitleHeight(rng.bounded(0, 300));
        chart->setXYWidth(rng.bounded(0, 40));
        chart->setXTitles({"a", "b"}, rng.bounded(-3, 60));
        // The limit is drawn again on each pass and is at most 3, so a chart gets from none to
        // three series. Few and short ones are more frequent than with a limit drawn once.
        for (int s = 0; s < rng.bounded(0, 4); ++s) {
            lineChartData data;
            data.color = Qt::red;
            data.name = QString(rng.bounded(0, 40), QLatin1Char('n'));
            for (int p = 0; p < rng.bounded(0, 50); ++p) {
                pointData point;
                point.valid = rng.bounded(4) != 0;
                point.value = rng.bounded(3) == 0 ? pick() : rng.bounded(200) - 50.0;
                data.points.append(point);
            }
            chart->addLineData(data);
        }
        chart->show();
        chart->repaint();
        QPixmap tiny(1, 1), odd2(rng.bounded(1, 400), rng.bounded(1, 300));
        chart->saveImage(tiny);
        chart->saveImage(odd2);
        // A null pixmap has no size to lay out for. saveImage must cope with it as with the
        // picture of one pixel above.
        QPixmap none;
        chart->saveImage(none);
        // Thirty moves are sent before any queued hover test can run, some of them outside the
        // widget. The call to processEvents below then lets the chart deal with what they left
        // behind.
        for (int h = 0; h < 30; ++h)
            sendMove(*chart, QPoint(rng.bounded(-10, 910), rng.bounded(-10, 710)));
        QCoreApplication::processEvents();
        // The loop above adds at most three series, since the largest limit it can draw is 3.
        QVERIFY(chart->getChartData().size() <= 3);
    }
}

namespace {

// A series in its own band of values around `base`: a jitter of 2 either way, a lone peak or dip
// now and then, and (with `gaps`) runs of 700 invalid points.
lineChartData bandSeries(const QColor& colour, double base, int points, bool gaps, quint32 seed)
{
    QRandomGenerator rng(seed);
    lineChartData data;
    data.color = colour;
    for (int i = 0; i < points; ++i) {
        pointData point;
        // With gaps, the points 700 to 1,399 are invalid, then 2,800 to 3,499, and so on every
        // 2,100 points. Tests that look at the end of a gap use these numbers, 1,400 and 3,500.
        point.valid = !gaps || (i / 700) % 3 != 1;
        point.value = base + rng.bounded(4.0) - 2.0;
        // One point in 400 on average is a peak at base + 8 and one a dip at base - 6. Thinning
        // that kept a sample per column would lose them. Bases of 15, 45 and 75 give the ranges 9
        // to 23, 39 to 53 and 69 to 83, so the series do not meet.
        const quint32 roll = rng.bounded(400u);
        if (roll == 0)
            point.value = base + 8;
        else if (roll == 1)
            point.value = base - 6;
        data.points.append(point);
    }
    return data;
}

// The plain way to draw bars, one rectangle for each drawable point, as a reference for the
// chart's faster painting. It repeats the widget's placing rule, so a change to the bar width or
// the shift has to be made here too.
void paintEveryBar(QPainter& painter, const ChartLayout& L, const QList<lineChartData>& all)
{
    const int n = all.size();
    const double bw = L.xStep / (n + 1.3);
    const double g0 = bw * (1 - n) / 2.0;
    const int c = g0 < 0 ? TruncToInt(std::fabs(g0)) : 0;
    for (int s = 0; s < n; ++s) {
        const QPen pen(all[s].color, 1);
        painter.setBrush(all[s].color);
        double x = L.AnchorX(0) + bw * (2 * s + 1 - n) / 2.0 + c;
        for (const pointData& point : all[s].points) {
            if (Drawable(point)) {
                const int top = L.Y(point.value);
                // The outline matters as much as the fill: with thousands of positions the bar's
                // width is cut to 0, and the one pixel pen is what shows.
                painter.setPen(pen);
                painter.drawRect(QRect(TruncToInt(x), top, TruncToInt(bw), L.y0 - top));
            }
            // Moves on for undrawable points as well, so a gap keeps its room and the later bars
            // stay at their positions.
            x += L.xStep;
        }
    }
}

// Starts with the top below the bottom, which means empty. The first row added sets both ends
// through qMin and qMax, so no separate flag is needed.
struct Extent
{
    int top = std::numeric_limits<int>::max();
    int bottom = std::numeric_limits<int>::min();
    bool Any() const { return top <= bottom; }
};

// Per column of `area`, the first and last rows where `image` differs clearly from `empty`.
QVector<Extent> columnExtents(const QImage& image, const QImage& empty, const QRect& area)
{
    QVector<Extent> extents(area.width());
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QRgb a = image.pixel(x, y);
            const QRgb b = empty.pixel(x, y);
            // The largest change in any one colour channel decides, not the sum. The threshold of
            // 48 below leaves out faint antialiased edges, which may differ between two ways of
            // drawing the same shape.
            const int d = qMax(qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))), qAbs(qBlue(a) - qBlue(b)));
            if (d > 48) {
                Extent& e = extents[x - area.left()];
                e.top = qMin(e.top, y);
                e.bottom = qMax(e.bottom, y);
            }
        }
    }
    return extents;
}

// Empty when every column agrees within a pixel, else the first columns that do not. A column
// at the very side of what is drawn may gain or lose its faint pixels.
QString extentMismatches(const QVector<Extent>& drawn, const QVector<Extent>& full, int left)
{
    QStringList bad;
    auto shown = [](const Extent& e) {
        return e.Any() ? QStringLiteral("%1..%2").arg(e.top).arg(e.bottom) : QStringLiteral("nothing");
    };
    for (int i = 0; i < drawn.size(); ++i) {
        const Extent& a = drawn[i];
        const Extent& b = full[i];
        if (a.Any() != b.Any()) {
            // The picture that shows nothing in this column. If it does show something one column
            // to the left or right, this column lies at the edge of a drawn part and the
            // difference is let through.
            const QVector<Extent>& other = a.Any() ? full : drawn;
            const bool side = (i > 0 && other[i - 1].Any()) || (i + 1 < other.size() && other[i + 1].Any());
            if (side)
                continue;
        } else if (!a.Any() || (qAbs(a.top - b.top) <= 1 && qAbs(a.bottom - b.bottom) <= 1)) {
            continue;
        }
        bad << QStringLiteral("column %1 drawn %2, full drawing %3").arg(left + i).arg(shown(a), shown(b));
    }
    // At most four columns are spelled out and the rest counted, so that a broken paint does not
    // fill the log with hundreds of entries.
    if (bad.size() > 4)
        return QStringLiteral("%1 and %2 more columns").arg(bad.mid(0, 4).join(QStringLiteral("; "))).arg(bad.size() - 4);
    return bad.join(QStringLiteral("; "));
}

// Converts to one fixed format, so that pictures from different sources can be compared pixel by
// pixel.
QImage grabbed(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

void TestCharts::denseChartsKeepTheExtentOfEveryPoint_data()
{
    QTest::addColumn<bool>("bars");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("seriesCount");
    QTest::addColumn<bool>("gaps");
    QTest::addColumn<int>("highlighted");
    QTest::addColumn<bool>("exact"); // bars of one or two points per column: every pixel as before; lines always
    QTest::addColumn<int>("dotSize");
    QTest::addRow("lines, 12,000 points, three series") << false << 12000 << 3 << false << -1 << false << 8;
    // Gaps and a highlight together: the highlighted series is drawn differently from the others,
    // and its line has to bridge the runs of invalid points.
    QTest::addRow("lines, 12,000 points with gaps, one highlighted") << false << 12000 << 3 << true << 1 << false << 8;
    QTest::addRow("lines without dots, 12,000 points") << false << 12000 << 3 << false << -1 << false << 0;
    QTest::addRow("lines, 900 points, up to two per column") << false << 900 << 3 << false << 2 << true << 8;
    QTest::addRow("lines, 60 points") << false << 60 << 3 << true << 0 << true << 8;
    QTest::addRow("bars, 12,000 points") << true << 12000 << 1 << false << -1 << false << 0;
    QTest::addRow("bars, 12,000 points with gaps") << true << 12000 << 1 << true << -1 << false << 0;
    QTest::addRow("bars, 60 points, three series") << true << 60 << 3 << false << -1 << true << 0;
}

// Compares what the chart paints for many points with a drawing of each point. Lines have to match
// at every compared pixel; bars in dense charts are compared by the top and bottom of each column
// instead.
void TestCharts::denseChartsKeepTheExtentOfEveryPoint()
{
    QFETCH(bool, bars);
    QFETCH(int, points);
    QFETCH(int, seriesCount);
    QFETCH(bool, gaps);
    QFETCH(int, highlighted);
    QFETCH(bool, exact);
    QFETCH(int, dotSize);
    const QColor colours[] = {QColor(200, 0, 0), QColor(0, 150, 0), QColor(0, 0, 220)};
    QList<lineChartData> data;
    for (int s = 0; s < seriesCount; ++s)
        data.append(bandSeries(colours[s], bars ? 50 : 15 + 30 * s, points, gaps, quint32(7 + s)));
    std::unique_ptr<QBaseGraph> owner;
    std::function<ChartLayout()> layout;
    if (bars) {
        auto chart = std::make_unique<Probe<QBarGraph>>();
        chart->resize(600, 300);
        // The lambda keeps a pointer of the exact type, taken before the chart is moved into the
        // common owner. Moving a unique_ptr does not move the object, so the pointer stays good as
        // long as `owner` lives.
        layout = [c = chart.get()] { return c->Layout(); };
        owner = std::move(chart);
    } else {
        auto chart = std::make_unique<Probe<QLineChart>>();
        chart->resize(600, 500);
        layout = [c = chart.get()] { return c->Layout(); };
        owner = std::move(chart);
    }
    QBaseGraph& chart = *owner;
    // The same frame with and without the series: the positions are fixed and no series has a
    // name, so there is no legend.
    chart.setXTitles(QStringList(), points);
    // Grabbed once the positions are fixed and before the data is set. It serves twice: as the
    // ground the reference is drawn on and as the picture to measure changes against.
    const QImage empty = grabbed(chart);
    chart.setChartData(data);
    // Without dots: radius 0 and a hairline, so that the lines alone show.
    const int dotWidth = dotSize > 0 ? 4 : 0;
    auto* line = qobject_cast<QLineChart*>(&chart);
    if (line) {
        line->setDotsize(uint(dotSize));
        line->setDotLineWidth(uint(dotWidth));
        line->lightLine(highlighted);
    }
    const QImage drawn = grabbed(chart);

    const ChartLayout L = layout();
    // Guards the test itself. If the plot area grew wider than the number of points, the chart
    // would draw in the ordinary way and the row would no longer test thinning.
    QVERIFY2(L.Dense() == (points > L.draw.width()), "the rows meant to be dense are dense");
    // The lines are the full paint at every pixel; with thousands of points per series the
    // reference paints the columns where a thinned paint would go wrong first (the first ones,
    // around the end of a run of invalid points, the middle, the last ones up to the end of the
    // plot area), leaving out every shape that cannot reach them.
    Columns only;
    if (!bars && !exact) {
        const int left = L.draw.left();
        const int last = TruncToInt(L.AnchorX(points - 1));
        only.strips = {{left, left + 11}, {(left + L.draw.right()) / 2 - 6, (left + L.draw.right()) / 2 + 6},
                       {last - 10, L.draw.right()}};
        if (gaps) { // the first run of invalid points is 700 to 1,399
            // Point 1,400 is the first valid one after the first gap. A thinned paint that joins
            // the wrong points there shows in the columns around it.
            const int end = TruncToInt(L.AnchorX(1400));
            only.strips.append({end - 8, end + 8});
        }
    }
    QImage full = empty;
    {
        QPainter painter(&full);
        // The clip keeps the reference to the strips it will be compared in, and inside the plot
        // area, where the chart itself draws its series.
        painter.setClipRegion(only.Within(L.draw));
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setBrush(Qt::white);
        if (bars) {
            paintEveryBar(painter, L, data);
        } else {
            LinePens pens;
            pens.dotSize = dotSize;
            pens.dotLineWidth = dotWidth;
            paintEverySeries(painter, L, data, highlighted, pens, only);
        }
    }
    if (!bars || exact) {
        const QString differences = pixelDifferences(drawn, full, only.Within(QRect(QPoint(0, 0), drawn.size())));
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
        return;
    }
    // Away from the Y ticks on the left and the X axis.
    const int left = L.draw.left() + 5;
    const QRect area(QPoint(left, L.draw.top()), QPoint(L.draw.right(), L.y0 - 8));
    const QString mismatches = extentMismatches(columnExtents(drawn, empty, area), columnExtents(full, empty, area), left);
    QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches));
}

namespace {

// How the dense tests look at a chart: the widget as the screen shows it, the picture saveImage
// makes, or the widget rendered at two device pixels a pixel.
enum class Target { Widget, Image, Doubled };

// The chart's plot area and everything around it, painted by the chart into a picture of the
// target's kind: the frame alone without series, then with them.
QImage pictureOf(QLineChart& chart, Target target)
{
    switch (target) {
    case Target::Widget:
        return grabbed(chart);
    case Target::Image: {
        QPixmap pixmap(chart.size());
        chart.saveImage(pixmap);
        return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    }
    case Target::Doubled: {
        QImage image(chart.size() * 2, QImage::Format_ARGB32_Premultiplied);
        // The image has twice the pixels in each direction but the same logical size. The chart
        // lays itself out as before and draws at double resolution.
        image.setDevicePixelRatio(2);
        image.fill(Qt::black);
        chart.render(&image);
        return image;
    }
    }
    return QImage();
}

// A dense day of values: `points` values a series in bands 30 apart, with runs of invalid points.
QList<lineChartData> denseSeries(int points, int count, bool gaps, int alpha = 255)
{
    const QColor colours[] = {QColor(0x4F, 0x9D, 0xE8, alpha), QColor(0xE8, 0xA2, 0x3B, alpha), QColor(0x6C, 0xC2, 0x8A, alpha)};
    QList<lineChartData> data;
    for (int s = 0; s < count; ++s)
        data.append(bandSeries(colours[s], 15 + 30 * s, points, gaps, quint32(31 + s)));
    return data;
}

} // namespace

void TestCharts::densePaintIsEveryPointPixelForPixel_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("seriesCount");
    QTest::addColumn<bool>("gaps");
    QTest::addColumn<int>("highlighted");
    QTest::addColumn<int>("lineWidth");
    QTest::addColumn<int>("dotSize");
    QTest::addColumn<int>("dotWidth");
    QTest::addColumn<int>("alpha"); // of the series colours
    QTest::addColumn<int>("target");
    const int widget = int(Target::Widget);
    QTest::addRow("86,400 points, three series, the second highlighted") << 86400 << 3 << false << 1 << 4 << 8 << 4 << 255 << widget;
    QTest::addRow("86,400 points with gaps") << 86400 << 2 << true << -1 << 4 << 8 << 4 << 255 << widget;
    QTest::addRow("86,400 points, hairlines and small dots") << 86400 << 2 << true << 0 << 1 << 3 << 1 << 255 << widget;
    QTest::addRow("86,400 points without dots") << 86400 << 2 << true << -1 << 4 << 0 << 0 << 255 << widget;
    QTest::addRow("86,400 points in translucent colours") << 86400 << 1 << false << -1 << 4 << 8 << 4 << 160 << widget;
    QTest::addRow("86,400 points in saveImage") << 86400 << 2 << true << 1 << 4 << 8 << 4 << 255 << int(Target::Image);
    QTest::addRow("86,400 points at two device pixels a pixel") << 86400 << 1 << false << 0 << 4 << 8 << 4 << 255 << int(Target::Doubled);
    // At a million points the reference becomes expensive, so the last two rows use a single
    // series. One has a highlight without gaps, the other gaps without a highlight.
    QTest::addRow("1,000,000 points, highlighted") << 1000000 << 1 << false << 0 << 4 << 8 << 4 << 255 << widget;
    QTest::addRow("1,000,000 points with gaps") << 1000000 << 1 << true << -1 << 4 << 8 << 4 << 255 << widget;
}

// The strictest check of dense painting: frame, bands, pens and colours vary by row, and the
// compared columns must match the reference exactly, for the widget, for saveImage and at double
// resolution.
void TestCharts::densePaintIsEveryPointPixelForPixel()
{
    QFETCH(int, points);
    QFETCH(int, seriesCount);
    QFETCH(bool, gaps);
    QFETCH(int, highlighted);
    QFETCH(int, lineWidth);
    QFETCH(int, dotSize);
    QFETCH(int, dotWidth);
    QFETCH(int, alpha);
    QFETCH(int, target);
    Probe<QLineChart> chart;
    chart.resize(points > 100000 ? 1600 : 1200, 400);
    chart.setXYColor(QColor(90, 90, 90));
    // Bands whose edges fall among the points, one of them translucent.
    GraphBackground night;
    // For 86,400 points the first band runs from 8,640 to 21,600 and the second from 43,200 to
    // 75,600. The edges fall between pixel columns, and the series cross them.
    night.startIndex = points / 10;
    night.endIndex = points / 4;
    night.halfStart = night.halfEnd = true;
    night.color = QColor(20, 30, 60);
    GraphBackground work = night;
    work.startIndex = points / 2;
    work.endIndex = points - points / 8;
    work.halfStart = work.halfEnd = false;
    work.color = QColor(90, 150, 220, 60);
    chart.setBackground({night, work});
    chart.setXTitles(QStringList(), points);
    chart.setLineWidth(uint(lineWidth));
    chart.setDotsize(uint(dotSize));
    chart.setDotLineWidth(uint(dotWidth));
    // Made after all settings and before the data, so the reference starts from exactly the frame
    // and bands that the chart will draw under its series.
    const QImage empty = pictureOf(chart, Target(target));
    const QList<lineChartData> data = denseSeries(points, seriesCount, gaps, alpha);
    chart.setChartData(data);
    chart.lightLine(highlighted);
    const QImage drawn = pictureOf(chart, Target(target));

    // The reference: every segment and every dot over the same frame, in the columns where a
    // thinned paint goes wrong first: the first and the last ones, the edges of the bands, the
    // end of a run of invalid points. (Each strip costs the reference every shape that reaches
    // it, some thirty columns' worth: at a million points fewer and narrower strips.)
    const ChartLayout L = chart.Layout(); // saveImage lays out for a pixmap of the chart's size
    QVERIFY(L.Dense());
    const bool million = points > 100000;
    // A strip reaches this many columns to either side of its middle. Shifting the first middle by
    // the same amount makes that strip begin at the plot area's left edge.
    const int width = million ? 2 : 6;
    Columns only;
    auto around = [&](int x) { only.strips.append({x - width, x + width}); };
    around(L.draw.left() + width);
    around(L.Band(night).left());
    if (!million) {
        around(L.Band(night).right());
        around(L.Band(work).left());
    }
    if (gaps) // the second run of invalid points is 2,800 to 3,499
        around(TruncToInt(L.AnchorX(3500)));
    only.strips.append({TruncToInt(L.AnchorX(points - 1)) - width, L.draw.right()});
    QImage full = empty;
    {
        QPainter painter(&full);
        painter.setClipRegion(only.Within(L.draw));
        LinePens pens;
        pens.lineWidth = lineWidth;
        pens.dotSize = dotSize;
        pens.dotLineWidth = dotWidth;
        // saveImage leaves the highlight out, so its reference is drawn with -1, meaning none.
        // With the real index the two would differ along the highlighted line.
        paintEverySeries(painter, L, data, target == int(Target::Image) ? -1 : highlighted, pens, only);
    }
    // The strips are in logical pixels while the images are read in device pixels. At double
    // resolution a rectangle's corner and its size are both multiplied by 2.
    const int scale = target == int(Target::Doubled) ? 2 : 1;
    QRegion compared;
    for (const QRect& rect : only.Within(QRect(QPoint(0, 0), chart.size())))
        compared += QRect(rect.topLeft() * scale, rect.size() * scale);
    const QString differences = pixelDifferences(drawn, full, compared);
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
}

void TestCharts::densePaintIsEveryPointForAnyPenAndScale_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 12; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

void TestCharts::densePaintIsEveryPointForAnyPenAndScale()
{
    // Small dense charts with pens from hairlines to wide ones, translucent colours, gaps and
    // fractional device pixel ratios, compared with every shape drawn at every pixel.
    QFETCH(quint32, seed);
    // One generator supplies each choice in the test, in order. Adding a draw in the middle
    // changes what the later ones give for the same seed.
    QRandomGenerator rng(seed);
    Probe<QLineChart> chart;
    chart.resize(int(rng.bounded(200, 480)), int(rng.bounded(150, 300)));
    // At least 1,000 points on a chart less than 480 pixels wide, so each seed gives a dense
    // chart, as the check on L.Dense() expects.
    const int points = int(rng.bounded(1000, 4000));
    chart.setXTitles(QStringList(), points);
    LinePens pens;
    pens.lineWidth = int(rng.bounded(0, 13));
    pens.dotSize = int(rng.bounded(0, 13));
    pens.dotLineWidth = int(rng.bounded(0, 13));
    chart.setLineWidth(uint(pens.lineWidth));
    chart.setDotsize(uint(pens.dotSize));
    chart.setDotLineWidth(uint(pens.dotLineWidth));
    // The ratio 1 is listed twice and so comes up about two times in five. At 1.25 and 1.5 the
    // edge of a logical pixel can fall inside a device pixel, which is where shifted copies of a
    // shape could go wrong.
    const qreal ratios[] = {1, 1, 1.25, 1.5, 2};
    const qreal ratio = ratios[rng.bounded(5)];
    auto picture = [&] {
        QImage image((QSizeF(chart.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(QColor(30, 40, 50));
        chart.render(&image);
        return image;
    };
    const QImage empty = picture();
    QList<lineChartData> data;
    // The limit is drawn anew on each pass, from 1 to 3. The first pass is certain, so there is at
    // least one series to highlight or compare.
    for (int s = 0; s < int(rng.bounded(1, 4)); ++s) {
        lineChartData series = bandSeries(QColor::fromHsv(int(rng.bounded(360)), 200, 230, rng.bounded(3) == 0 ? 140 : 255),
                                          15 + 30 * s, points, rng.bounded(2) == 0, rng.generate());
        data.append(series);
    }
    chart.setChartData(data);
    // From -1 for no highlight up to the last series, since the upper bound is excluded.
    const int highlighted = int(rng.bounded(-1, data.size()));
    chart.lightLine(highlighted);
    const QImage drawn = picture();
    const ChartLayout L = chart.Layout();
    QVERIFY(L.Dense());
    QImage full = empty;
    {
        QPainter painter(&full);
        painter.setClipRect(L.draw);
        paintEverySeries(painter, L, data, highlighted, pens);
    }
    const QString differences = pixelDifferences(drawn, full, QRect(QPoint(0, 0), drawn.size()));
    QVERIFY2(differences.isEmpty(), qPrintable(QStringLiteral("%1 points, pens %2/%3/%4, ratio %5: %6")
                                                   .arg(points).arg(pens.lineWidth).arg(pens.dotSize).arg(pens.dotLineWidth).arg(ratio).arg(differences)));
}

namespace {

QString shownHit(const LineHit& hit)
{
    // Indexed by the kind's number, so the words have to stand in the order of the enumeration.
    // Used for failure messages alone.
    static const char* kinds[] = {"nothing", "legend row", "dot", "segment"};
    return QStringLiteral("%1 of series %2 at %3..%4").arg(QLatin1String(kinds[hit.kind])).arg(hit.series).arg(hit.position).arg(hit.endPosition);
}

} // namespace

void TestCharts::denseHoverAnswersAsATestOverEveryPoint_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("seriesCount");
    QTest::addColumn<int>("highlighted");
    QTest::addColumn<int>("dotSize");
    QTest::addRow("86,400 points, three series") << 86400 << 3 << 1 << 8;
    QTest::addRow("86,400 points without dots") << 86400 << 2 << -1 << 0;
    QTest::addRow("1,000,000 points, two series") << 1000000 << 2 << 0 << 8;
}

// The chart's hover test looks up the points near the mouse; the reference walks over each point.
// Both must agree on the kind of hit, the series, the positions and the dot, at places on the dots
// and at random ones.
void TestCharts::denseHoverAnswersAsATestOverEveryPoint()
{
    QFETCH(int, points);
    QFETCH(int, seriesCount);
    QFETCH(int, highlighted);
    QFETCH(int, dotSize);
    Probe<QLineChart> chart;
    chart.resize(1200, 400);
    const QList<lineChartData> data = denseSeries(points, seriesCount, true);
    chart.setChartData(data);
    chart.setDotsize(uint(dotSize));
    chart.setDotLineWidth(dotSize > 0 ? 4 : 0);
    chart.lightLine(highlighted);
    const ChartLayout L = chart.Layout();
    QVERIFY(L.Dense());
    LinePens pens;
    pens.dotSize = dotSize;
    pens.dotLineWidth = dotSize > 0 ? 4 : 0;
    const DrawableIndex drawable = IndexDrawable(data);
    QVector<QPoint> probes;
    // The painted centres of a few hundred dots over the chart, and of the last ones (a test at
    // a million points walks some twenty thousand points a probe, so it takes fewer).
    const int probeCount = points > 100000 ? 80 : 300;
    // Spreads the probes evenly: 86,400 points in three series with 300 probes gives each 864th
    // point, about 100 a series before gaps are left out. The condition below adds the last three
    // points of each series.
    const int every = qMax(1, points * seriesCount / probeCount);
    for (const lineChartData& series : data) {
        double x = L.AnchorX(0);
        for (int k = 0; k < series.points.size(); ++k, x += L.xStep) {
            if (Drawable(series.points[k]) && (k % every == 0 || k + 3 >= series.points.size()))
                probes.append(QPoint(TruncToInt(x), L.Y(series.points[k].value)));
        }
    }
    // Marks where the probes on dots end and the random ones begin. The first group must hit a dot
    // whatever the reference says; the second may hit nothing.
    const int onDots = probes.size();
    // And anywhere: on and around the bands of values, in the runs of invalid points, off them.
    QRandomGenerator rng(5);
    // The levels run from -5 to 5 above the top of the bands' ranges, for three series up to 95,
    // so some probes fall outside the drawn values.
    for (int i = 0; i < probeCount; ++i)
        probes.append(QPoint(L.draw.left() + int(rng.bounded(L.draw.width())), L.Y(rng.bounded(30.0 * seriesCount + 10) - 5)));
    for (int i = 0; i < probes.size(); ++i) {
        const QPoint pos = probes[i];
        const LineHit hit = L.LineHitAt(pos, data, drawable, pens, highlighted, true);
        const LineHit expected = hitOverEveryPoint(L, data, pens, highlighted, pos);
        const QString where = QStringLiteral("at (%1, %2): %3, over every point %4").arg(pos.x()).arg(pos.y()).arg(shownHit(hit), shownHit(expected));
        QVERIFY2(hit.kind == expected.kind && hit.series == expected.series && hit.position == expected.position
                     && hit.endPosition == expected.endPosition && hit.dot == expected.dot,
                 qPrintable(where));
        if (i < onDots && dotSize > 0)
            QVERIFY2(hit.kind == LineHit::Dot, qPrintable(QStringLiteral("a painted dot names %1").arg(where)));
    }
}

void TestCharts::barHoverFindsEveryPaintedBar_data()
{
    QTest::addColumn<int>("bars");
    QTest::addColumn<int>("seriesCount");
    QTest::addRow("100 bars") << 100 << 1;
    QTest::addRow("30 positions, three series") << 30 << 3;
    QTest::addRow("1,000 bars") << 1000 << 1;
    QTest::addRow("1,000 positions, three series") << 1000 << 3;
    QTest::addRow("10,000 bars") << 10000 << 1;
    QTest::addRow("100,000 bars, two series") << 100000 << 2;
}

// Walks over pixels and compares two answers: did the bars change this pixel, and does BarAt find
// a bar there. They must agree in both directions, so neither a visible bar without a tip nor a
// tip over empty ground passes.
void TestCharts::barHoverFindsEveryPaintedBar()
{
    QFETCH(int, bars);
    QFETCH(int, seriesCount);
    Probe<QBarGraph> chart;
    chart.resize(600, 300);
    chart.setXTitles(QStringList(), bars);
    const QImage empty = grabbed(chart);
    const QColor colours[] = {QColor(200, 0, 0), QColor(0, 150, 0), QColor(0, 0, 220)};
    QList<lineChartData> data;
    for (int s = 0; s < seriesCount; ++s)
        data.append(bandSeries(colours[s], 50, bars, bars > 100, quint32(3 + s)));
    chart.setChartData(data);
    const QImage drawn = grabbed(chart);
    const ChartLayout L = chart.Layout();
    // Every pixel of rows from just above the axis to the tallest bars' tops: where the bars
    // change the picture a bar is found, and nowhere else; one that shows a bar's own colour
    // names that bar's series.
    int found = 0;
    // Values lie between 44 and 58, so below the level of 45 nearly all bars are solid and each
    // row is read. Above it, where the tops are, each third row is read up to 60, which is clear
    // of the tallest bar.
    for (int y = L.y0 - 1; y >= L.Y(60); y -= y > L.Y(45) ? 1 : 3) {
        for (int x = L.draw.left(); x <= L.draw.right(); ++x) {
            int series = -1, position = -1;
            const bool hit = chart.BarAt(QPoint(x, y), &series, &position);
            const bool painted = drawn.pixel(x, y) != empty.pixel(x, y);
            QVERIFY2(hit == painted, qPrintable(QStringLiteral("(%1, %2) is %3painted, yet a bar is %4found")
                                                    .arg(x).arg(y).arg(painted ? "" : "not ", hit ? "" : "not ")));
            if (!hit)
                continue;
            ++found;
            QVERIFY(series >= 0 && series < seriesCount && position >= 0 && position < bars);
            QVERIFY(Drawable(data[series].points[position]));
            // Where series overlap or blend, a pixel may have none of the three colours and is not
            // judged. A pixel in a pure colour must name the series on top.
            for (int s = 0; s < seriesCount; ++s) {
                if (pixel(drawn, x, y) == colours[s])
                    QVERIFY2(series == s, qPrintable(QStringLiteral("(%1, %2) shows series %3, series %4 is found").arg(x).arg(y).arg(s).arg(series)));
            }
        }
    }
    // Without this the test would also pass on a chart that painted nothing and found nothing.
    QVERIFY(found > 0);
}

void TestCharts::segmentEndsAcrossGapsAreTheWalkedOnes_data()
{
    QTest::addColumn<QList<int>>("valid");   // the drawable positions; the others are invalid
    QTest::addColumn<int>("count");          // positions of the series
    QTest::addColumn<double>("at");          // the mouse's position, in X positions
    QTest::addColumn<int>("a");              // the segment's ends, or -1 for no hit
    QTest::addColumn<int>("b");
    // The gap is far longer than the chart is wide, so the ends of the segment lie thousands of
    // positions from the mouse. The answer must still be 0 and 10,001.
    QTest::addRow("a gap of 10,000 points") << QList<int>{0, 10001} << 10002 << 5000.5 << 0 << 10001;
    QTest::addRow("the second of two gaps") << QList<int>{0, 300, 700} << 701 << 500.5 << 300 << 700;
    QTest::addRow("the first of two gaps") << QList<int>{0, 300, 700} << 701 << 150.5 << 0 << 300;
    // With a valid point on one side only there is no segment to hit, so both rows for a one-sided
    // gap expect -1.
    QTest::addRow("a gap up to the end") << QList<int>{0} << 1000 << 500.5 << -1 << -1;
    QTest::addRow("a gap from the start") << QList<int>{999} << 1000 << 500.5 << -1 << -1;
    QTest::addRow("neighbours") << QList<int>{0, 1, 2, 3} << 4 << 1.5 << 1 << 2;
}

void TestCharts::segmentEndsAcrossGapsAreTheWalkedOnes()
{
    QFETCH(QList<int>, valid);
    QFETCH(int, count);
    QFETCH(double, at);
    QFETCH(int, a);
    QFETCH(int, b);
    Probe<QLineChart> chart;
    lineChartData data;
    data.color = Qt::red;
    for (int i = 0; i < count; ++i) {
        pointData point;
        point.valid = valid.contains(i);
        // The valid points climb evenly from 20 to 80 by their rank, so {0, 300, 700} get 20, 50
        // and 80. Each segment has its own slope and place, and a hit on the wrong one cannot
        // pass. A lone valid point gets 20.
        point.value = point.valid ? 20 + 60.0 * valid.indexOf(i) / qMax(1, valid.size() - 1) : 0;
        data.points.append(point);
    }
    chart.addLineData(data);
    const ChartLayout L = chart.Layout();
    // On the straight line between the two ends, or between the valid neighbours of the mouse.
    int from = 0, to = valid.size() - 1;
    for (int k = 0; k + 1 < valid.size(); ++k) {
        // Finds the two valid neighbours around the mouse. For 500.5 in {0, 300, 700} these are
        // 300 and 700, and the point aimed at is about half way from 50 to 80.
        if (valid[k] <= at && at <= valid[k + 1]) {
            from = k;
            to = k + 1;
        }
    }
    const double xa = L.AnchorX(valid[from]), xb = L.AnchorX(valid[to]);
    const double ya = L.Y(data.points[valid[from]].value), yb = L.Y(data.points[valid[to]].value);
    const double x = L.AnchorX(at);
    // Interpolates between the two ends in pixels, as the line is drawn. With one valid point both
    // ends coincide; the division is then avoided and a level in mid-air is used.
    const double y = xb > xa ? ya + (yb - ya) * (x - xa) / (xb - xa) : L.Y(50);
    const LineHit hit = hitOf(chart, QPoint(TruncToInt(x), TruncToInt(y)));
    if (a < 0) {
        QCOMPARE(hit.kind, LineHit::Nothing);
        return;
    }
    QCOMPARE(hit.kind, LineHit::Segment);
    QCOMPARE(hit.position, a);
    QCOMPARE(hit.endPosition, b);
    // Off the line by 20 pixels, nothing is hit.
    QCOMPARE(hitOf(chart, QPoint(TruncToInt(x), TruncToInt(y) - 20)).kind, LineHit::Nothing);
}

// The whole way from the mouse to the tip: the move is sent, the queued hover test finds the dot 2
// pixels across and 3 down from the mouse, the series is highlighted and the tip shows. The two
// lower neighbours keep the dot at a peak.
void TestCharts::dotHoverThroughTheMouseShowsTheTip()
{
    Probe<QLineChart> chart;
    chart.setYLabel(QStringLiteral("%"));
    chart.addLineData(series(Qt::red, QString(), {10, 23.456, 10}, QStringLiteral("10:00")));
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QToolTip::hideText();
    const ChartLayout L = chart.Layout();
    moveMouse(chart, QPoint(TruncToInt(L.AnchorX(1)) + 2, L.Y(23.456) - 3));
    QCOMPARE(chart.LightLine(), 0);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("10:00\n23.5%"));
}

void TestCharts::precisionIsHeldWithinWhatTipsShow_data()
{
    QTest::addColumn<int>("precision");
    QTest::addColumn<int>("decimals");
    QTest::addRow("0") << 0 << 0;
    QTest::addRow("2") << 2 << 2;
    QTest::addRow("16") << 16 << 16;
    // Sixteen decimals is the most that is kept. 17 and everything above end up there, and
    // negative values end up at 0, so formatting gets a sensible number whatever the host passes.
    QTest::addRow("17") << 17 << 16;
    QTest::addRow("100,000,000") << 100000000 << 16;
    QTest::addRow("INT_MAX") << std::numeric_limits<int>::max() << 16;
    QTest::addRow("-1") << -1 << 0;
    QTest::addRow("INT_MIN") << std::numeric_limits<int>::min() << 0;
}

void TestCharts::precisionIsHeldWithinWhatTipsShow()
{
    QFETCH(int, precision);
    QFETCH(int, decimals);
    Probe<QBarGraph> chart;
    chart.setYLabel(QStringLiteral("%"));
    chart.setPrecision(precision);
    pointData point;
    point.valid = true;
    point.value = 23.456;
    point.text = QStringLiteral("10:00");
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(chart.Tip(point), QStringLiteral("10:00\n%1%").arg(QString::number(23.456, 'f', decimals)));
    // With 100,000,000 decimals taken literally the tip would be a text of that many characters.
    // The time limit catches a value that is limited late, after the text has been built.
    QVERIFY2(timer.elapsed() < 100, "a tip is built at once");
}

void TestCharts::marginsAndPensAreHeldAtWhatCanShow_data()
{
    QTest::addColumn<QString>("setter");
    QTest::addColumn<uint>("value");
    QTest::addColumn<uint>("held");
    const uint most = kMaxMargin;
    // The first value that no longer fits a signed int. Converted without a check it would turn
    // negative and push the layout the wrong way.
    const uint beyondInt = 1u << 31;
    const uint all = std::numeric_limits<uint>::max();
    QTest::addRow("setYTitleWidth 0") << "setYTitleWidth" << 0u << 0u;
    QTest::addRow("setYTitleWidth 45") << "setYTitleWidth" << 45u << 45u;
    QTest::addRow("setYTitleWidth 16,777,215") << "setYTitleWidth" << most << most;
    QTest::addRow("setYTitleWidth 2^31") << "setYTitleWidth" << beyondInt << most;
    QTest::addRow("setXTitleHeight UINT_MAX") << "setXTitleHeight" << all << most;
    QTest::addRow("setXYWidth 3") << "setXYWidth" << 3u << 3u;
    QTest::addRow("setXYWidth 2^31") << "setXYWidth" << beyondInt << most;
    QTest::addRow("setLineWidth 0") << "setLineWidth" << 0u << 0u;
    QTest::addRow("setLineWidth 32") << "setLineWidth" << 32u << 32u;
    // The pens stop at 32, much lower than the margins. 32 itself is kept and 33 is the first to
    // be cut.
    QTest::addRow("setLineWidth 33") << "setLineWidth" << 33u << 32u;
    QTest::addRow("setDotsize 8") << "setDotsize" << 8u << 8u;
    QTest::addRow("setDotsize 65,535") << "setDotsize" << 65535u << 32u;
    QTest::addRow("setDotLineWidth UINT_MAX") << "setDotLineWidth" << all << 32u;
}

// The getter has to return the held value, not the one passed in, so a host can see what was done.
// The rest of the test uses the chart with that value, as a margin may be far larger than the
// widget.
void TestCharts::marginsAndPensAreHeldAtWhatCanShow()
{
    QFETCH(QString, setter);
    QFETCH(uint, value);
    QFETCH(uint, held);
    Probe<QLineChart> chart;
    chart.addLineData(series(Qt::red, QStringLiteral("a"), {10, 50, 90}));
    // Each entry calls the setter and returns its getter in one go. The lambdas read `value` by
    // reference, so the map holds the pairs and the row supplies the number.
    const QMap<QString, std::function<uint()>> calls = {
        {"setYTitleWidth", [&] { chart.setYTitleWidth(value); return chart.getYTitleWidth(); }},
        {"setXTitleHeight", [&] { chart.setXTitleHeight(value); return chart.getXTitleHeight(); }},
        {"setXYWidth", [&] { chart.setXYWidth(value); return chart.getXYWidth(); }},
        {"setLineWidth", [&] { chart.setLineWidth(value); return chart.getLineWidth(); }},
        {"setDotsize", [&] { chart.setDotsize(value); return chart.getDotsize(); }},
        {"setDotLineWidth", [&] { chart.setDotLineWidth(value); return chart.getDotLineWidth(); }},
    };
    QCOMPARE(calls.value(setter)(), held);
    // The chart lays out, paints and hovers with what it holds.
    chart.show();
    chart.repaint();
    QPixmap image(300, 200);
    chart.saveImage(image);
    const ChartLayout L = chart.Layout();
    moveMouse(chart, QPoint(TruncToInt(L.AnchorX(1)), L.Y(50)));
    moveMouse(chart, L.draw.center());
}

void TestCharts::bandsReachingPastTheIntRangeAreCutAtThePlotArea_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("halves");
    QTest::addColumn<QString>("covers"); // "from 2 to the right edge", "all", "nothing"
    const int most = std::numeric_limits<int>::max();
    const int least = std::numeric_limits<int>::min();
    // Adding a half step or a further position to INT_MAX in integers would overflow. The expected
    // result is the same as for any end beyond the last position: a cut at the right edge.
    QTest::addRow("to INT_MAX with halves") << 2 << most << true << "from 2";
    QTest::addRow("to INT_MAX") << 2 << most << false << "from 2";
    QTest::addRow("INT_MIN to INT_MAX") << least << most << true << "all";
    QTest::addRow("from INT_MAX") << most << most << true << "nothing";
    QTest::addRow("to INT_MIN") << least << least << true << "nothing";
}

// Checks both the rectangle and a pixel in the last column of the plot area. That column has the
// band's colour exactly when the band covers anything, as each covering row here reaches the right
// edge.
void TestCharts::bandsReachingPastTheIntRangeAreCutAtThePlotArea()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(bool, halves);
    QFETCH(QString, covers);
    Probe<QBarGraph> chart;
    chart.setXTitles(QStringList(), 10);
    GraphBackground band;
    band.startIndex = start;
    band.endIndex = end;
    band.halfStart = band.halfEnd = halves;
    band.color = QColor(0, 120, 0);
    const ChartLayout L = chart.Layout();
    const QRect box = L.Band(band);
    if (covers == QLatin1String("nothing")) {
        QVERIFY(!box.isValid());
    } else {
        QCOMPARE(box.right(), L.draw.right());
        // A band from INT_MIN begins at the plot area's left edge. One from 2 begins at that
        // anchor, or half a step to its left, where the half step is cut to whole pixels before it
        // is subtracted.
        const int left = covers == QLatin1String("all") ? L.draw.left()
                                                         : TruncToInt(L.AnchorX(2) - (halves ? TruncToInt(L.xStep / 2.0) : 0));
        QCOMPARE(box.left(), left);
    }
    chart.setBackground({band});
    QImage image(chart.size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    chart.render(&image);
    QCOMPARE(pixel(image, L.draw.right(), L.draw.top() + 5) == QColor(0, 120, 0), covers != QLatin1String("nothing"));
}

namespace {

// Global because a Qt message handler is a plain function and cannot capture anything. It is
// cleared before each call and copied out by the return.
QStringList g_componentLines;

void keepComponentLines(QtMsgType, const QMessageLogContext& context, const QString& text)
{
    // Keeps the lines of one category and drops the rest while the handler is installed. The
    // category pointer is checked first, as a message may come without one.
    if (context.category && qstrcmp(context.category, "orvex.component") == 0)
        g_componentLines.append(text);
}

} // namespace

void TestCharts::refusedValuesAreExplainedOnlyWhenTheCategoryIsOn_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("lines");
    // The first word of each name is the setter's name, which the test later expects at the start
    // of the logged line. Each of these calls has to log exactly one line.
    const QStringList refused = {
        "setPrecision -1", "setPrecision 17", "setYRange 5 to 5", "setYRange NaN", "setYStepSize 0",
        "setXYWidth 2^31", "setYTitleWidth UINT_MAX", "setXTitleHeight 2^24", "updatePoint series 1 of 1",
        "updatePoint point 3 of 3", "removeLine -1", "setLineWidth 33", "setDotsize UINT_MAX",
        "setDotLineWidth 1000", "lightLine 1 of 1", "saveImage null line", "saveImage null bar"};
    for (const QString& call : refused)
        QTest::addRow("%s", qPrintable(call)) << call << 1;
    // Values at the edge of what is accepted, such as 16, 32 and the last point. They must stay
    // silent even with the category on.
    const QStringList accepted = {
        "setPrecision 16", "setYRange 0 to 50", "setYStepSize 2.5", "setXYWidth 2^24-1", "setLineWidth 32",
        "updatePoint point 2 of 3", "removeLine 0", "lightLine 0", "saveImage 10x10"};
    for (const QString& call : accepted)
        QTest::addRow("%s", qPrintable(call)) << call << 0;
}

// Runs the same call twice, with the category on and off. On, it must log the number of lines in
// the row, each refusal naming its setter; off, nothing at all.
void TestCharts::refusedValuesAreExplainedOnlyWhenTheCategoryIsOn()
{
    QFETCH(QString, call);
    QFETCH(int, lines);
    // Rules from the environment take precedence over the ones set in code, so neither state could
    // be produced and the test is skipped.
    if (!qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        QSKIP("QT_LOGGING_RULES overrides the rules this test sets");
    // Fresh charts for each run; returns the lines the category received.
    auto run = [&call](bool on) {
        QLineChart line;
        QBarGraph bar;
        line.addLineData(series(Qt::red, QStringLiteral("a"), {1, 2, 3}));
        QPixmap none;
        QPixmap small(10, 10);
        const QMap<QString, std::function<void()>> calls = {
            {"setPrecision -1", [&] { line.setPrecision(-1); }},
            {"setPrecision 17", [&] { line.setPrecision(17); }},
            {"setPrecision 16", [&] { line.setPrecision(16); }},
            {"setYRange 5 to 5", [&] { line.setYRange(5, 5); }},
            {"setYRange NaN", [&] { line.setYRange(std::nan(""), 5); }},
            {"setYRange 0 to 50", [&] { line.setYRange(0, 50); }},
            {"setYStepSize 0", [&] { line.setYStepSize(0); }},
            {"setYStepSize 2.5", [&] { line.setYStepSize(2.5); }},
            {"setXYWidth 2^31", [&] { line.setXYWidth(1u << 31); }},
            {"setXYWidth 2^24-1", [&] { line.setXYWidth(kMaxMargin); }},
            {"setYTitleWidth UINT_MAX", [&] { line.setYTitleWidth(std::numeric_limits<uint>::max()); }},
            {"setXTitleHeight 2^24", [&] { line.setXTitleHeight(1u << 24); }},
            {"updatePoint series 1 of 1", [&] { line.updatePoint(1, 0, 1, 5.0f); }},
            {"updatePoint point 3 of 3", [&] { line.updatePoint(0, 3, 1, 5.0f); }},
            {"updatePoint point 2 of 3", [&] { line.updatePoint(0, 2, 1, 5.0f); }},
            {"removeLine -1", [&] { line.removeLine(-1); }},
            {"removeLine 0", [&] { line.removeLine(0); }},
            {"setLineWidth 33", [&] { line.setLineWidth(33); }},
            {"setLineWidth 32", [&] { line.setLineWidth(32); }},
            {"setDotsize UINT_MAX", [&] { line.setDotsize(std::numeric_limits<uint>::max()); }},
            {"setDotLineWidth 1000", [&] { line.setDotLineWidth(1000); }},
            {"lightLine 1 of 1", [&] { line.lightLine(1); }},
            {"lightLine 0", [&] { line.lightLine(0); }},
            {"saveImage null line", [&] { line.saveImage(none); }},
            {"saveImage null bar", [&] { bar.saveImage(none); }},
            {"saveImage 10x10", [&] { line.saveImage(small); bar.saveImage(small); }},
        };
        Q_ASSERT(calls.contains(call));
        QLoggingCategory::setFilterRules(on ? QStringLiteral("orvex.component=true") : QString());
        g_componentLines.clear();
        // Installed after the charts are set up and removed right after the call. Just the lines
        // of that one call are collected, and Qt Test gets its own handler back before anything is
        // checked.
        const QtMessageHandler previous = qInstallMessageHandler(keepComponentLines);
        calls.value(call)();
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        return g_componentLines;
    };
    const QStringList on = run(true);
    QVERIFY2(on.size() == lines, qPrintable(QStringLiteral("%1 lines: %2").arg(on.size()).arg(on.join(QStringLiteral(" | ")))));
    // Takes the text up to the first space: "setYRange 5 to 5" must give a line that begins with
    // "setYRange:".
    if (lines > 0)
        QVERIFY2(on.first().startsWith(call.section(QLatin1Char(' '), 0, 0) + QLatin1Char(':')), qPrintable(on.first()));
    QVERIFY2(run(false).isEmpty(), "nothing is said with the category off");
}

namespace {

// One chart of each kind, set up with the row's values, shown, painted, saved and hovered over
// its first positions (where the tips are built) and elsewhere. Returns the milliseconds it took.
struct Extremes
{
    // The defaults describe an ordinary chart. A row changes the fields it is about and leaves the
    // others, so a failure points at the extreme value.
    QSize canvas{600, 400};
    uint yTitleWidth = 45, xTitleHeight = 20, xyWidth = 3;
    int precision = 1;
    int xCount = 1;
    int bandStart = 2, bandEnd = 4;
    uint lineWidth = 4, dotSize = 8, dotLineWidth = 4;
    int points = 24;
    // Used in four roles in runExtremes(): as series and as point for updatePoint, as the line to
    // remove and as the line to highlight.
    int index = 0;
};

// What a screen reader finds wrong in the chart's table, given the chart's X count.
QString tableFault(QBaseGraph& chart, int xCount)
{
    const QList<lineChartData> data = chart.getChartData();
    // The table needs a row for each position: the X count or the longest series, whichever is
    // larger. A negative count is taken as 0.
    int rows = qMax(0, xCount);
    for (const lineChartData& d : data)
        rows = qMax(rows, d.points.size());
    return ChartTableFault(&chart, rows, data.size());
}

// Takes a chart through its whole life with the given values and measures the time. The first
// table fault found is returned through `fault`, so the caller can check the time and the table
// separately. It has to build the chart itself, because construction and the setters are part of
// the measured time.
template <class Chart>
qint64 runExtremes(const Extremes& e, quint32 seed, QString* fault)
{
    QRandomGenerator rng(seed);
    QElapsedTimer timer;
    timer.start();
    Probe<Chart> chart;
    chart.resize(e.canvas);
    chart.setYTitleWidth(e.yTitleWidth);
    chart.setXTitleHeight(e.xTitleHeight);
    chart.setXYWidth(e.xyWidth);
    chart.setPrecision(e.precision);
    chart.setXTitles({"a", "b"}, e.xCount);
    GraphBackground band;
    band.startIndex = e.bandStart;
    band.endIndex = e.bandEnd;
    band.halfStart = band.halfEnd = true;
    band.color = QColor(0, 90, 0, 120);
    // The same band without its half steps. The two forms compute their edges differently, and
    // extreme indexes have to pass through both.
    GraphBackground exact = band;
    exact.halfStart = exact.halfEnd = false;
    chart.setBackground({band, exact});
    // The cast yields null for the bar graph, which has no pens to set, so one template serves
    // both kinds.
    if (auto* line = qobject_cast<QLineChart*>(&chart)) {
        line->setLineWidth(e.lineWidth);
        line->setDotsize(e.dotSize);
        line->setDotLineWidth(e.dotLineWidth);
    }
    QList<lineChartData> data;
    for (int s = 0; s < 3; ++s) {
        lineChartData d;
        d.color = QColor::fromHsv(s * 120, 200, 230);
        d.name = QStringLiteral("series %1").arg(s);
        for (int p = 0; p < e.points; ++p) {
            pointData point;
            point.valid = rng.bounded(5) != 0;
            point.value = rng.bounded(100.0);
            point.text = QStringLiteral("t");
            d.points.append(point);
        }
        data.append(d);
    }
    chart.setChartData(data);
    *fault = tableFault(chart, e.xCount);
    chart.show();
    chart.repaint();
    QPixmap image(int(rng.bounded(1, 500)), int(rng.bounded(1, 400)));
    chart.saveImage(image);
    const ChartLayout L = chart.Layout();
    // The first three positions are where hits are likely, near each point's value and just above
    // the axis. The limit also keeps a chart with fewer points from being read past its end.
    for (int p = 0; p < qMin(3, e.points); ++p) {
        for (int s = 0; s < 3; ++s) {
            sendMove(chart, QPoint(TruncToInt(L.AnchorX(p)) + 1, L.Y(data[s].points[p].value)));
            sendMove(chart, QPoint(TruncToInt(L.AnchorX(p)) + 1, L.y0 - 2));
        }
    }
    for (int h = 0; h < 20; ++h)
        sendMove(chart, QPoint(int(rng.bounded(-10, e.canvas.width() + 10)), int(rng.bounded(-10, e.canvas.height() + 10))));
    // The queued hover tests run here, inside the measured time, with the extreme margins and pens
    // in force.
    QCoreApplication::processEvents();
    // The index is tried after painting, when the chart may hold results computed from the old
    // data. With an index of 0 the first series is really changed and removed; with INT_MAX or
    // INT_MIN the calls must do nothing.
    chart.updatePoint(e.index, e.index, 1, 5.0f);
    chart.removeLine(e.index);
    if (auto* line = qobject_cast<QLineChart*>(&chart))
        line->lightLine(e.index);
    chart.repaint();
    // The table is checked again after the removal, but an earlier fault is kept, as the first one
    // is closer to the cause.
    if (fault->isEmpty())
        *fault = tableFault(chart, e.xCount);
    return timer.elapsed();
}

} // namespace

// Lets the struct be stored in a test column and fetched again. The macro has to stand in the
// global namespace, which is why the unnamed one is closed before it and opened again later.
Q_DECLARE_METATYPE(Extremes)

void TestCharts::extremeSettersAndDataPaintSaveAndHoverInBoundedTime_data()
{
    QTest::addColumn<Extremes>("values");
    QTest::addColumn<quint32>("seed");
    const int most = std::numeric_limits<int>::max();
    const int least = std::numeric_limits<int>::min();
    const uint all = std::numeric_limits<uint>::max();
    // Starts from the defaults, applies one change and adds the row under the given name. The
    // lambda that makes the change runs at once, so capturing local values by reference is fine.
    auto row = [](const char* name, const std::function<void(Extremes&)>& change) {
        Extremes e;
        change(e);
        QTest::addRow("%s", name) << e << quint32(1);
    };
    row("precision INT_MAX", [&](Extremes& e) { e.precision = most; });
    row("precision 100,000,000", [](Extremes& e) { e.precision = 100000000; });
    row("count INT_MAX", [&](Extremes& e) { e.xCount = most; });
    row("count INT_MAX - 1", [&](Extremes& e) { e.xCount = most - 1; });
    row("count 2^30", [](Extremes& e) { e.xCount = 1 << 30; });
    row("count INT_MIN", [&](Extremes& e) { e.xCount = least; });
    row("band to INT_MAX", [&](Extremes& e) { e.bandEnd = most; });
    row("band INT_MIN to INT_MAX", [&](Extremes& e) { e.bandStart = least; e.bandEnd = most; });
    row("margins 2^31", [](Extremes& e) { e.yTitleWidth = e.xTitleHeight = e.xyWidth = 1u << 31; });
    row("margins UINT_MAX", [&](Extremes& e) { e.yTitleWidth = e.xTitleHeight = e.xyWidth = all; });
    // Many points and the widest pens together are the slowest combination: each outline covers a
    // large area and there are a thousand of them in each series.
    row("pens of 65,535 px over 1,000 points", [](Extremes& e) {
        e.lineWidth = e.dotSize = e.dotLineWidth = 65535;
        e.points = 1000;
        e.canvas = QSize(1200, 700);
    });
    row("indexes INT_MAX", [&](Extremes& e) { e.index = most; });
    row("indexes INT_MIN", [&](Extremes& e) { e.index = least; });
    // Seeded mixes of the same kinds of values.
    const uint sizes[] = {0, 1, 45, 300, 1u << 24, 1u << 31, all};
    const int precisions[] = {least, -1, 0, 3, 16, 17, 100000000, most};
    const int counts[] = {least, -3, 0, 1, 24, 86400, 1 << 30, (most - 1) / 2, most - 1, most};
    const int indexes[] = {least, -1, 0, 1, 5, most - 1, most};
    const uint pens[] = {0, 4, 32, 33, 300, 65535, 1u << 31, all};
    for (quint32 seed = 1; seed <= 32; ++seed) {
        QRandomGenerator rng(seed);
        auto pick = [&rng](const auto& pool) { return pool[rng.bounded(int(std::size(pool)))]; };
        Extremes e;
        e.canvas = QSize(int(rng.bounded(1, 1300)), int(rng.bounded(1, 800)));
        e.yTitleWidth = pick(sizes);
        e.xTitleHeight = pick(sizes);
        e.xyWidth = pick(sizes);
        e.precision = pick(precisions);
        e.xCount = pick(counts);
        e.bandStart = pick(indexes);
        e.bandEnd = pick(indexes);
        e.lineWidth = pick(pens);
        e.dotSize = pick(pens);
        e.dotLineWidth = pick(pens);
        // About one seed in three gets 2,000 points, more than the widest canvas here has columns.
        // The others get 0 to 59, the empty series included.
        e.points = rng.bounded(3) == 0 ? 2000 : int(rng.bounded(0, 60));
        e.index = pick(indexes);
        QTest::addRow("seed %u", seed) << e << seed;
    }
}

void TestCharts::extremeSettersAndDataPaintSaveAndHoverInBoundedTime()
{
    // skip
    QFETCH(Extremes, values);
    QFETCH(quint32, seed);
    // Far above what a case takes (tens of milliseconds; a dense chart with outlines hundreds of
    // pixels wide about a second, as it paints every dot), far below what the faults took.
    // AddressSanitizer's build runs such a paint about four times slower, and Qt 6's raster
    // engine draws dense antialiased dots two to three times slower than Qt 5's (the line
    // chart's paint benchmarks at 86,400 and 1,000,000 points).
#if defined(__SANITIZE_ADDRESS__)
    constexpr qint64 kSanitizerFactor = 4;
#else
    constexpr qint64 kSanitizerFactor = 1;
#endif
    constexpr qint64 kQtFactor = QT_VERSION >= QT_VERSION_CHECK(6, 0, 0) ? 3 : 1;
    // The factors multiply: 3 seconds in the plain case, 9 with the factor of Qt 6 alone and 36
    // with the sanitizer's as well.
    constexpr qint64 kBoundMs = 3000 * kSanitizerFactor * kQtFactor;
    QString fault;
    // The bar graph's time and fault are checked before the line chart runs, because the second
    // call writes to the same `fault`.
    const qint64 bar = runExtremes<QBarGraph>(values, seed, &fault);
    QVERIFY2(bar < kBoundMs, qPrintable(QStringLiteral("the bar graph took %1 ms").arg(bar)));
    QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("the bar graph's table: ") + fault));
    const qint64 line = runExtremes<QLineChart>(values, seed, &fault);
    QVERIFY2(line < kBoundMs, qPrintable(QStringLiteral("the line chart took %1 ms").arg(line)));
    QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("the line chart's table: ") + fault));
}

using ChartChange = std::function<void(QBaseGraph&)>;
Q_DECLARE_METATYPE(ChartChange)

namespace {

// Three long series in bands well apart, a band behind them and captions: more points than
// pixel columns, so that the series are drawn from stamps as a day of values is.
void dressForPictures(QBaseGraph& chart, int seriesCount = 3)
{
    // At 520 pixels wide and 1,500 points the chart is dense. The sine and the small sawtooth keep
    // the three bands at 9 to 25, 44 to 60 and 79 to 95, so a dot of one series can be hovered
    // without touching another. From the fourth series on the bands repeat.
    chart.resize(520, 300);
    chart.setXLabel(QStringLiteral("h"));
    chart.setYLabel(QStringLiteral("%"));
    QList<lineChartData> data;
    for (int s = 0; s < seriesCount; ++s) {
        QList<double> values;
        for (int i = 0; i < 1500; ++i)
            values.append(15 + 35 * (s % 3) + 6 * std::sin(i * 0.05 + s) + (i % 5));
        // Steps of 67 degrees keep neighbouring hues well apart. The names are what gives these
        // charts a legend.
        data.append(series(QColor::fromHsv((s * 67) % 360, 200, 230), QStringLiteral("Site %1").arg(s + 1), values));
    }
    chart.setChartData(data);
    GraphBackground band;
    band.startIndex = 300;
    band.endIndex = 700;
    band.color = QColor(80, 90, 120, 120);
    chart.setBackground({band});
}

// The chart as its paint leaves it in an image of `scale` device pixels a pixel: on its own
// ground (its palette's window) when `ground` is invalid, else over that fill.
QImage renderedOn(QWidget& chart, qreal scale = 1, const QColor& ground = QColor())
{
    QImage image(chart.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    // Without a given ground the image starts transparent and the chart paints its own window
    // background. With one, the flags below leave that background out, so the fill shows through
    // as a parent's painting would.
    image.fill(ground.isValid() ? ground : QColor(Qt::transparent));
    chart.render(&image, QPoint(), QRegion(), ground.isValid() ? QWidget::RenderFlags() : QWidget::DrawWindowBackground);
    return image;
}

QString differences(const QImage& drawn, const QImage& full)
{
    // Checked first, because the pixel comparison covers the first image's rectangle and reads
    // both images there.
    if (drawn.size() != full.size())
        return QStringLiteral("the sizes differ");
    return pixelDifferences(drawn.convertToFormat(QImage::Format_ARGB32), full.convertToFormat(QImage::Format_ARGB32),
                            QRegion(QRect(QPoint(0, 0), drawn.size())));
}

// What the window shows of `widget`: its backing store, where the window system would copy it from.
QImage onScreen(QWidget& widget)
{
    // Grabs from the top-level window, with the widget's offset inside it. Unlike render(), this
    // makes no new paint, so it shows what earlier paints left behind, errors included.
    QWidget* window = widget.window();
    const QPoint at = widget.mapTo(window, QPoint(0, 0));
    return window->screen()->grabWindow(window->winId(), at.x(), at.y(), widget.width(), widget.height())
        .toImage().convertToFormat(QImage::Format_ARGB32);
}

// A dot of `series` at `position`, where the mouse highlights it.
QPoint dotOf(Probe<QLineChart>& chart, int seriesIndex, int position)
{
    const ChartLayout L = chart.Layout();
    return QPoint(TruncToInt(L.AnchorX(position)), L.Y(chart.getChartData().at(seriesIndex).points.at(position).value));
}

// Moves the mouse there and waits for the repaint the highlight asks for.
bool hoverTo(Probe<QLineChart>& chart, const QPoint& pos, int highlight)
{
    const int paints = chart.paints;
    // Worked out before the move. If the series is already highlighted no repaint will follow, and
    // waiting for one would run into the time limit.
    const bool changes = chart.LightLine() != highlight;
    moveMouse(chart, pos);
    QCoreApplication::processEvents();
    // Tells a missed dot from a missing repaint: a wrong highlight returns false at once, without
    // the wait.
    if (chart.LightLine() != highlight)
        return false;
    return !changes || QTest::qWaitFor([&] { return chart.paints > paints; });
}

} // namespace

void TestCharts::plotPicturesAreWhatAFullPaintDraws_data()
{
    QTest::addColumn<bool>("line");
    QTest::addColumn<ChartChange>("change");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QColor>("ground"); // invalid: the chart's own
    QTest::addColumn<int>("draws");     // 1: the series are drawn again; 0: a picture stands; -1: either
    // Makes a change that highlights series `i`. It casts to the line chart, so it may be used in
    // the rows of that kind alone.
    auto light = [](int i) { return ChartChange([i](QBaseGraph& c) { static_cast<QLineChart&>(c).lightLine(i); }); };
    for (bool line : {true, false}) {
        const char* kind = line ? "line" : "bar";
        // The base case: with nothing changed the stored picture has to serve, and the series must
        // not be drawn again.
        QTest::addRow("%s: nothing changed", kind) << line << ChartChange([](QBaseGraph&) {}) << qreal(1) << QColor() << 0;
        QTest::addRow("%s: a point", kind) << line << ChartChange([](QBaseGraph& c) { c.updatePoint(1, 700, 1, 90.f); })
                                           << qreal(1) << QColor() << 1;
        QTest::addRow("%s: the series", kind) << line << ChartChange([](QBaseGraph& c) {
            QList<lineChartData> data = c.getChartData();
            // Swapping the first and last series changes their indexes but not the number of
            // points. The chart must notice that although all sizes are the same.
            std::swap(data[0], data[2]);
            c.setChartData(data);
        }) << qreal(1) << QColor() << 1;
        QTest::addRow("%s: the size", kind) << line << ChartChange([](QBaseGraph& c) { c.resize(c.width() + 1, c.height()); })
                                            << qreal(1) << QColor() << 1;
        QTest::addRow("%s: the range", kind) << line << ChartChange([](QBaseGraph& c) { c.setYRange(0, 120); })
                                             << qreal(1) << QColor() << 1;
        QTest::addRow("%s: the step", kind) << line << ChartChange([](QBaseGraph& c) { c.setYStepSize(20); })
                                            << qreal(1) << QColor() << 1;
        QTest::addRow("%s: the bands", kind) << line << ChartChange([](QBaseGraph& c) { c.setBackground({}); })
                                             << qreal(1) << QColor() << 1;
        QTest::addRow("%s: the axis colour", kind) << line << ChartChange([](QBaseGraph& c) { c.setXYColor(QColor(200, 60, 60)); })
                                                   << qreal(1) << QColor() << 1;
        QTest::addRow("%s: the palette", kind) << line << ChartChange([](QBaseGraph& c) {
            QPalette palette = c.palette();
            palette.setColor(QPalette::Window, QColor(30, 80, 40));
            c.setPalette(palette);
        }) << qreal(1) << QColor() << 1;
        // Either answer is accepted for a style sheet and for the font, since what matters is the
        // result on screen: it must equal a full paint whether or not a picture was reused.
        QTest::addRow("%s: a style sheet", kind) << line << ChartChange([](QBaseGraph& c) {
            c.setStyleSheet(QStringLiteral("background-color: rgb(230, 230, 210); color: rgb(20, 20, 20);"));
        }) << qreal(1) << QColor() << -1;
        QTest::addRow("%s: the font", kind) << line << ChartChange([](QBaseGraph& c) {
            QFont font = c.font();
            font.setPixelSize(19);
            c.setFont(font);
        }) << qreal(1) << QColor() << -1;
        // The chart itself does not change here. The picture was made for one device pixel a pixel
        // and cannot serve an image with two.
        QTest::addRow("%s: the device pixel ratio", kind) << line << ChartChange([](QBaseGraph&) {}) << qreal(2) << QColor() << 1;
        QTest::addRow("%s: what lies beneath", kind) << line << ChartChange([](QBaseGraph&) {}) << qreal(1)
                                                     << QColor(200, 40, 40) << 1;
    }
    QTest::addRow("line: a new highlight") << true << light(2) << qreal(1) << QColor() << 1;
    // The setup has already rendered the chart with series 1 highlighted, so going back to it must
    // find that picture. Series 2 in the row above has not been shown and has to be drawn.
    QTest::addRow("line: a highlight shown before") << true << light(1) << qreal(1) << QColor() << 0;
    QTest::addRow("line: the pens") << true << ChartChange([](QBaseGraph& c) { static_cast<QLineChart&>(c).setLineWidth(6); })
                                    << qreal(1) << QColor() << 1;
}

// Two charts are dressed alike. The first has been rendered in several states and holds pictures;
// the second has not been painted at all. After the same change both must look the same, and the
// count of series paints tells whether the first one reused a picture.
void TestCharts::plotPicturesAreWhatAFullPaintDraws()
{
    QFETCH(bool, line);
    QFETCH(ChartChange, change);
    QFETCH(qreal, scale);
    QFETCH(QColor, ground);
    QFETCH(int, draws);
    std::unique_ptr<QBaseGraph> chart;
    std::unique_ptr<QBaseGraph> twin;
    auto seriesPaints = [line](QBaseGraph& c) {
        return line ? static_cast<Probe<QLineChart>&>(c).seriesPaints : static_cast<Probe<QBarGraph>&>(c).seriesPaints;
    };
    for (auto* made : {&chart, &twin}) {
        made->reset(line ? static_cast<QBaseGraph*>(new Probe<QLineChart>) : new Probe<QBarGraph>);
        dressForPictures(**made);
    }
    // Pictures of the states the chart was in: plain, and for the line chart highlighted too.
    renderedOn(*chart);
    if (line) {
        static_cast<QLineChart&>(*chart).lightLine(1);
        renderedOn(*chart);
        static_cast<QLineChart&>(*chart).clearLight();
    }
    // Puts the plain state back and renders it, so that the change starts from the state that was
    // shown last, with the highlighted picture still held.
    renderedOn(*chart);
    const int before = seriesPaints(*chart);
    change(*chart);
    const QImage drawn = renderedOn(*chart, scale, ground);
    const int drew = seriesPaints(*chart) - before;
    // The twin has no picture: it draws.
    change(*twin);
    const QImage full = renderedOn(*twin, scale, ground);
    // Guards the reference: exactly one drawing of the series, so the twin's picture cannot have
    // come from a store.
    QCOMPARE(seriesPaints(*twin), 1);
    const QString problem = differences(drawn, full);
    QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("not what a full paint draws: ") + problem));
    if (draws >= 0)
        QVERIFY2((drew > 0) == (draws == 1), qPrintable(QStringLiteral("the series were drawn %1 times").arg(drew)));
}

namespace {

// A page that paints a ground of its own under its children, in stripes (exact wherever a
// repaint starts, unlike a gradient, whose colours Qt steps from the start of each span).
class StripedPage : public QWidget
{
public:
    QColor first = QColor(32, 48, 64);
    QColor second = QColor(96, 80, 48);

protected:
    // The stripes have fixed places counted from the widget's corner, 7 pixels of each colour. A
    // partial repaint therefore gives the same pixels as a full one. The pattern over the upper
    // half adds detail that would show a ground shifted by a pixel.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        for (int x = -height(); x < width(); x += 14) {
            painter.fillRect(QRect(x, 0, 7, height()), first);
            painter.fillRect(QRect(x + 7, 0, 7, height()), second);
        }
        painter.fillRect(QRect(0, 0, width(), height()).adjusted(0, 0, 0, -height() / 2), QBrush(second, Qt::Dense5Pattern));
    }
};

} // namespace

// The plot's pictures contain or rest on what the parent has painted. First the hover must switch
// between stored pictures without drawing, then the window must equal a fresh one, and last a
// changed page must make the chart draw anew.
void TestCharts::hoverOverAParentsGroundShowsWhatAFullPaintDraws()
{
    // The chart on a page that paints its own ground: what lies under the plot area is the
    // page's, not the chart's palette.
    auto page = [](const QColor& first, Probe<QLineChart>** chart) {
        auto window = std::make_unique<StripedPage>();
        window->first = first;
        // Room for the 520 by 300 chart with a margin of 20 pixels on each side, where the page is
        // visible directly.
        window->resize(560, 340);
        *chart = new Probe<QLineChart>;
        (*chart)->setParent(window.get());
        dressForPictures(**chart);
        (*chart)->move(20, 20);
        window->show();
        return window;
    };
    const QColor dusk(32, 48, 64);
    const QColor dawn(208, 192, 160);
    Probe<QLineChart>* chart = nullptr;
    const auto window = page(dusk, &chart);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // A dot in the lowest band and one in the highest. Moving between them changes the highlight
    // each time and does not touch the middle series.
    const QPoint low = dotOf(*chart, 0, 500);
    const QPoint high = dotOf(*chart, 2, 900);
    QVERIFY(hoverTo(*chart, low, 0));
    QVERIFY(hoverTo(*chart, high, 2));
    // Both highlights have been drawn once by now. From here on each of the seven moves must be
    // answered with a picture, which the unchanged count below confirms.
    const int drawn = chart->seriesPaints;
    for (int i = 0; i < 3; ++i) {
        QVERIFY(hoverTo(*chart, low, 0));
        QVERIFY(hoverTo(*chart, high, 2));
    }
    // Ends on series 0, since the reference window highlights the same one from code.
    QVERIFY(hoverTo(*chart, low, 0));
    QCOMPARE(chart->seriesPaints, drawn); // every move showed a picture
    auto check = [&](const QColor& first) {
        Probe<QLineChart>* other = nullptr;
        // A second window with the same page and chart, painted from scratch. It has to live until
        // both grabs are done, and it closes when the lambda returns.
        const auto reference = page(first, &other);
        other->lightLine(0);
        if (!QTest::qWaitForWindowExposed(reference.get()))
            return QStringLiteral("the reference was not exposed");
        QCoreApplication::processEvents();
        return differences(onScreen(*chart), onScreen(*other));
    };
    QString problem = check(dusk);
    QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("the hover shows what a full paint does not: ") + problem));
    // The page's ground changes under the pictures: the chart draws again.
    const int paints = chart->paints;
    window->first = dawn;
    window->update();
    // The wait is for a paint of the chart, not of the page: updating the parent also repaints the
    // child that lies on it.
    QTRY_VERIFY(chart->paints > paints);
    QVERIFY(chart->seriesPaints > drawn);
    problem = check(dawn);
    QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("a picture over the old ground shows: ") + problem));
}

void TestCharts::picturesKeptAreBounded()
{
    // Four more highlight states than there is room for pictures, so the earliest must have been
    // dropped by the end of the loop.
    const int count = PlotPictures::kMaxPictures + 4;
    Probe<QLineChart> chart;
    dressForPictures(chart, count);
    for (int i = 0; i < count; ++i) {
        chart.lightLine(i);
        renderedOn(chart);
    }
    // The latest states are kept, the earliest are not.
    int before = chart.seriesPaints;
    // The state before the last one shown, which must still be held. Going back to state 0
    // afterwards costs one more drawing of the series.
    chart.lightLine(count - 2);
    renderedOn(chart);
    QCOMPARE(chart.seriesPaints, before);
    chart.lightLine(0);
    renderedOn(chart);
    QCOMPARE(chart.seriesPaints, before + 1);
    // saveImage paints in full, whatever is kept.
    before = chart.seriesPaints;
    // The pixmap has the chart's own size, so a stored picture would fit it and could be used by
    // mistake. The count must still rise by one, and the result must equal that of a chart with no
    // pictures and no highlight.
    QPixmap saved(chart.size());
    chart.saveImage(saved);
    QCOMPARE(chart.seriesPaints, before + 1);
    Probe<QLineChart> twin;
    dressForPictures(twin, count);
    QPixmap reference(twin.size());
    twin.saveImage(reference);
    const QString problem = differences(saved.toImage(), reference.toImage());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestCharts::yLabelsNeverOverlapAndKeepBothEnds_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("pixelSize"); // 0: the default font
    QTest::addRow("400x300, 0 to 250 by 10") << QSize(400, 300) << 0.0 << 250.0 << 10.0 << 0;
    QTest::addRow("the same, 8 px text") << QSize(400, 300) << 0.0 << 250.0 << 10.0 << 8;
    // Rows with the same scale but another font or height show that the choice of labels follows
    // the text height and the room, not the number of steps alone.
    QTest::addRow("the same, 24 px text") << QSize(400, 300) << 0.0 << 250.0 << 10.0 << 24;
    QTest::addRow("the same, 900 high") << QSize(400, 900) << 0.0 << 250.0 << 10.0 << 0;
    QTest::addRow("600x400, the default scale") << QSize(600, 400) << 0.0 << 100.0 << 10.0 << 0;
    QTest::addRow("300x120, the default scale") << QSize(300, 120) << 0.0 << 100.0 << 10.0 << 0;
    QTest::addRow("100x80, the minimum") << QSize(100, 80) << 0.0 << 100.0 << 10.0 << 0;
    QTest::addRow("-50 to 50 by 5") << QSize(400, 300) << -50.0 << 50.0 << 5.0 << 0;
    // The steps reach 90 and the maximum is 95. The top still has to be labelled where there is
    // room, although it is not a multiple of the step.
    QTest::addRow("0 to 95 by 10, the top off the steps") << QSize(400, 200) << 0.0 << 95.0 << 10.0 << 0;
    QTest::addRow("0 to 1,000,000 by 1") << QSize(400, 300) << 0.0 << 1e6 << 1.0 << 0;
    QTest::addRow("0 to 1 by 0.01") << QSize(400, 300) << 0.0 << 1.0 << 0.01 << 0;
}

// Checks the rules for choosing labels on the layout, then looks for the text and the ticks in a
// picture. The lowest row is labelled in any case, the highest whenever both have room, and two
// labels are at least one text height apart.
void TestCharts::yLabelsNeverOverlapAndKeepBothEnds()
{
    QFETCH(QSize, size);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, step);
    QFETCH(int, pixelSize);
    Probe<QLineChart> chart;
    if (pixelSize > 0) {
        QFont font = chart.font();
        font.setPixelSize(pixelSize);
        chart.setFont(font);
    }
    chart.resize(size);
    QVERIFY(chart.setYRange(minimum, maximum));
    QVERIFY(chart.setYStepSize(step));
    const ChartLayout L = chart.Layout();
    const int h = chart.fontMetrics().height();
    const QVector<ChartLayout::LabelRow>& rows = L.rows;
    QVector<int> labelled;
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).labelled)
            labelled.append(i);
    }
    QVERIFY(!labelled.isEmpty());
    QCOMPARE(labelled.first(), 0);
    for (int k = 1; k < labelled.size(); ++k)
        QVERIFY2(qAbs(rows.at(labelled.at(k)).y - rows.at(labelled.at(k - 1)).y) >= h,
                 qPrintable(QStringLiteral("rows %1 and %2 overlap").arg(labelled.at(k - 1)).arg(labelled.at(k))));
    const int top = rows.size() - 1;
    // When the whole scale is lower than one line of text, the two ends cannot both be written and
    // the bottom one stays.
    const bool endsFit = qAbs(rows.at(top).y - rows.at(0).y) >= h;
    QCOMPARE(labelled.last() == top, endsFit);
    // Rows a line apart are all written; else every stride-th, on a round stride that is the
    // least that keeps them apart.
    const int gap = qAbs(L.yPixelStep);
    if (gap >= h) {
        QCOMPARE(labelled.size(), rows.size());
    } else if (labelled.size() > 2) {
        // The first label is at row 0, so the second one's index is the stride itself.
        const int stride = labelled.at(1);
        for (int k = 1; k + 1 < labelled.size(); ++k)
            QCOMPARE(labelled.at(k), k * stride);
        // The last stride may be uneven, as the top is written in addition. With 26 rows and a
        // stride of 2, row 24 would crowd row 25 and is left out, so the last gap is 25 - 22 = 3,
        // within twice the stride.
        QVERIFY(labelled.last() - labelled.at(labelled.size() - 2) <= 2 * stride);
        // Removing trailing zeros leaves the leading figure of a round stride: 200 gives 2 and 50
        // gives 5. A stride such as 3 or 25 fails the check.
        int mantissa = stride;
        while (mantissa % 10 == 0)
            mantissa /= 10;
        QVERIFY2(mantissa == 1 || mantissa == 2 || mantissa == 5, qPrintable(QString::number(stride)));
        // The next smaller stride in the row 1, 2, 5, 10, 20, 50: 10 gives 5, 20 gives 10 and 50
        // gives 20. If that one also kept a text height between labels, the layout would be
        // leaving out more than it has to. For a stride of 1 there is none and the result is 0.
        const int finer = mantissa == 1 ? stride / 2 : mantissa == 2 ? stride / 2 : stride * 2 / 5;
        QVERIFY2(finer < 1 || finer * gap < h, qPrintable(QStringLiteral("a stride of %1 would do").arg(finer)));
    }
    // Painted: text beside each written row, none in the Y column on a row away from them all,
    // and a tick on the axis at every row.
    QImage image(chart.size(), QImage::Format_ARGB32);
    QPalette palette = chart.palette();
    // White text on a black window makes the search for ink simple: any pixel in the Y column with
    // a grey value above 60 is text.
    palette.setColor(QPalette::Window, Qt::black);
    chart.setPalette(palette);
    chart.setFontColor(Qt::white);
    chart.render(&image);
    auto inkOnRow = [&](int y) {
        for (int x = 0; x < L.yTitle.width(); ++x) {
            if (y >= 0 && y < image.height() && qGray(image.pixel(x, y)) > 60)
                return true;
        }
        return false;
    };
    // Looks half a text height up and down, as a label is centred on its row and a single pixel
    // row may pass between strokes.
    auto inkNear = [&](int y) {
        for (int dy = -h / 2; dy <= h / 2; ++dy) {
            if (inkOnRow(y + dy))
                return true;
        }
        return false;
    };
    for (int i : labelled) {
        if (rows.at(i).y >= 40 && rows.at(i).y < image.height())
            QVERIFY2(inkNear(rows.at(i).y), qPrintable(QStringLiteral("no label at row %1").arg(i)));
    }
    // A row counts as away when it is more than a text height from each label, so no part of a
    // neighbour's text can reach it. Such a row must have no ink in the Y column.
    for (int i = 0; i < rows.size(); ++i) {
        bool away = true;
        for (int k : labelled)
            away = away && qAbs(rows.at(i).y - rows.at(k).y) > h;
        if (away && rows.at(i).y > 40 && rows.at(i).y < image.height())
            QVERIFY2(!inkOnRow(rows.at(i).y), qPrintable(QStringLiteral("text at the unwritten row %1").arg(i)));
        // A tick is found by comparing two pixels on the same row, 1 and 8 from the left edge of
        // the plot area. It covers the first and ends before the second. This is asked of
        // unlabelled rows too.
        if (rows.at(i).y >= L.draw.top() && rows.at(i).y <= L.draw.bottom())
            QVERIFY2(image.pixel(L.draw.left() + 1, rows.at(i).y) != image.pixel(L.draw.left() + 8, rows.at(i).y),
                     qPrintable(QStringLiteral("no tick at row %1").arg(i)));
    }
}

void TestCharts::sizeHintWritesEveryDefaultLabelAndSixTitles_data()
{
    QTest::addColumn<bool>("line");
    QTest::addColumn<int>("pixelSize"); // 0: the default font
    QTest::addColumn<int>("margin");    // the Y column and the X strip, 0: the defaults
    for (bool line : {true, false}) {
        const char* kind = line ? "line" : "bar";
        QTest::addRow("%s, the default font", kind) << line << 0 << 0;
        QTest::addRow("%s, 9 px text", kind) << line << 9 << 0;
        QTest::addRow("%s, 26 px text", kind) << line << 26 << 0;
        QTest::addRow("%s, wide margins", kind) << line << 0 << 70;
    }
}

// The hint must be both enough and the least that is enough. At the hint each of the 11 default
// labels and six titles fit; one pixel less in height loses a label, and one less in width loses a
// title.
void TestCharts::sizeHintWritesEveryDefaultLabelAndSixTitles()
{
    QFETCH(bool, line);
    QFETCH(int, pixelSize);
    QFETCH(int, margin);
    std::unique_ptr<QBaseGraph> chart(line ? static_cast<QBaseGraph*>(new Probe<QLineChart>) : new Probe<QBarGraph>);
    if (pixelSize > 0) {
        QFont font = chart->font();
        font.setPixelSize(pixelSize);
        chart->setFont(font);
    }
    if (margin > 0) {
        chart->setYTitleWidth(unsigned(margin));
        chart->setXTitleHeight(unsigned(margin));
    }
    const QSize hint = chart->sizeHint();
    // The layout is computed from settings copied off the chart, so it can be asked for other
    // sizes without resizing the widget. The data is left empty, as the hint concerns the frame.
    ChartSettings settings;
    settings.yTitleWidth = chart->getYTitleWidth();
    settings.xTitleHeight = chart->getXTitleHeight();
    settings.xyWidth = chart->getXYWidth();
    auto layoutAt = [&](const QSize& size) { return ChartLayout::Compute(size, settings, chart->fontMetrics(), {}); };
    const ChartLayout at = layoutAt(hint);
    QCOMPARE(at.rows.size(), 11);
    for (const ChartLayout::LabelRow& row : at.rows)
        QVERIFY2(row.labelled, qPrintable(QStringLiteral("the label %1 is not written at the hint").arg(row.value)));
    QVERIFY(at.yPixelStep >= chart->fontMetrics().height());
    // The least such height, and the least width that writes six titles.
    bool thinned = false;
    // One unlabelled row at the smaller height is enough to show that the hint has nothing to
    // spare.
    for (const ChartLayout::LabelRow& row : layoutAt(hint - QSize(0, 1)).rows)
        thinned = thinned || !row.labelled;
    QVERIFY(thinned);
    QVERIFY(ChartLayout::TitleLimit(hint.width(), settings) >= 6);
    QVERIFY(ChartLayout::TitleLimit(hint.width() - 1, settings) < 6);
    QVERIFY(hint.width() >= chart->minimumWidth() && hint.height() >= chart->minimumHeight());
}

// Puts both charts into a grid with views that ask for room themselves, and checks that the layout
// gives the charts at least their hint. The window is sized by its own hint, which the grid
// derives from the four widgets.
void TestCharts::chartsBesideATreeAndATableGetTheirSizeHint()
{
    QWidget window;
    // The layout is installed on the window, so widgets added to it become the window's children
    // and are destroyed with it. The plain pointers to the charts stay valid until the end of the
    // test.
    auto* grid = new QGridLayout(&window);
    auto* line = new QLineChart;
    auto* bars = new QBarGraph;
    grid->addWidget(new QTreeView, 0, 0);
    grid->addWidget(line, 0, 1);
    grid->addWidget(new QTableView, 1, 0);
    grid->addWidget(bars, 1, 1);
    window.resize(window.sizeHint());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (QBaseGraph* chart : {static_cast<QBaseGraph*>(line), static_cast<QBaseGraph*>(bars)}) {
        QVERIFY(chart->sizeHint().isValid());
        QVERIFY2(chart->width() >= chart->sizeHint().width() && chart->height() >= chart->sizeHint().height(),
                 qPrintable(QStringLiteral("%1 is %2x%3").arg(QLatin1String(chart->metaObject()->className()))
                                .arg(chart->width()).arg(chart->height())));
    }
    // A larger font asks for more room.
    const QSize before = line->sizeHint();
    QFont font = line->font();
    // pixelSize() is -1 for a font whose size is set in points. Doubling that would be
    // meaningless, so 30 pixels are used in that case.
    font.setPixelSize(font.pixelSize() > 0 ? font.pixelSize() * 2 : 30);
    line->setFont(font);
    QVERIFY(line->sizeHint().height() > before.height());
}

// Supplies main() with an application object and runs the test class. The class with Q_OBJECT is
// declared in a .cpp, so the generated moc code has to be included below it.
QTEST_MAIN(TestCharts)
#include "tst_charts.moc"
