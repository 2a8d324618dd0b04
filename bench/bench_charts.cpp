// The charts at day length, 1,200 x 400 and shown:
//   LineChartPaint/P   one full paint of a line chart with three series of P points (P = 1,200,
//                      about one point per pixel column, 86,400, a day of per-second values, and
//                      1,000,000), after a value arrives
//   LineChartHover/P   one mouse move onto a dot of another series: the hover test, the tip and
//                      the repaint of the plot area that the new highlight asks for; the counter
//                      full_repaints_per_iteration says how many of those paints drew the series
//                      rather than showing a picture of them
//   BarHover/B         one mouse move onto another bar of a bar graph of B bars (B = 100 and
//                      10,000): the hover test and the tip, with the same counters
// A chart should cost what its pixels cost, not what its points cost. Each benchmark checks its
// result once, outside the timing, and fails the run when it differs: the paint from drawing
// every segment and every dot with the painter, the line hover from a test over every point,
// the bar hover from the picture and from the bars' places.
#include "BenchSupport.h"
#include "ChartReference.h"
#include "QBarGraph.h"
#include "QLineChart.h"
#include "charts/ChartLayout.h"

#include <QApplication>
#include <QMouseEvent>
#include <QToolTip>
#include <benchmark/benchmark.h>
#include <cmath>
#include <map>
#include <memory>
#include <set>

using namespace OrvexComponent;

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 400;

// Opens the chart's layout to the checks, and counts the paints it receives, so that a
// benchmark can make sure it measures one.
template <class Chart>
class Probe : public Chart
{
public:
    int paints = 0;
    // Paints that drew the series themselves rather than showing what was already drawn.
    int seriesPaints = 0;
    ChartLayout Layout() const { return Chart::Layout(this->size()); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        Chart::paintEvent(event);
    }
    void PaintSeries(QPainter& painter, const ChartLayout& layout, bool bForImage) override
    {
        ++seriesPaints;
        Chart::PaintSeries(painter, layout, bForImage);
    }
};

using LineProbe = Probe<QLineChart>;
using BarProbe = Probe<QBarGraph>;

// Three bands of values, 30 apart, each a slow wave with noise and a sharp peak now and then.
QList<lineChartData> daySeries(int points, int count = 3)
{
    const QColor colours[] = {QColor(0x4F, 0x9D, 0xE8), QColor(0xE8, 0xA2, 0x3B), QColor(0x6C, 0xC2, 0x8A)};
    QList<lineChartData> result;
    for (int s = 0; s < count; ++s) {
        lineChartData data;
        data.color = colours[s];
        data.name = QStringLiteral("Site %1").arg(s + 1);
        data.points.reserve(points);
        quint32 noise = 12345u + quint32(s);
        for (int i = 0; i < points; ++i) {
            noise = noise * 1664525u + 1013904223u;
            pointData point;
            point.valid = true;
            const double wave = 4.0 * std::sin(i * 6.283 / points * 3.0);
            const double jitter = double(noise >> 24) / 255.0 * 3.0;
            const double peak = (noise & 0x3FFu) == 0 ? 6.0 : 0.0;
            // Held to a float, so that updatePoint can write a value back as it is.
            point.value = double(float(15.0 + 30.0 * s + wave + jitter + peak));
            data.points.append(point);
        }
        result.append(data);
    }
    return result;
}

template <class Chart>
Chart& chartFor(std::map<int, std::unique_ptr<Chart>>& charts, int points, const QList<lineChartData>& data)
{
    if (charts.empty())
        Bench::Cleanups().push_back([&charts] { charts.clear(); });
    auto& slot = charts[points];
    if (!slot) {
        slot = std::make_unique<Chart>();
        slot->resize(kWidth, kHeight);
        slot->setChartData(data);
        slot->show();
        QApplication::processEvents();
    }
    return *slot;
}

LineProbe& lineChartFor(int points)
{
    static std::map<int, std::unique_ptr<LineProbe>> charts;
    return chartFor(charts, points, daySeries(points));
}

BarProbe& barGraphFor(int bars)
{
    static std::map<int, std::unique_ptr<BarProbe>> charts;
    return chartFor(charts, bars, daySeries(bars, 1));
}

// A mouse position in pixel column `column` on the dot under it of `series`, from the chart's
// own geometry: anchor x0 + 24 + i * S, the position to the mouse's left, the value scale from
// the Y range and step.
QPoint dotAt(QLineChart& chart, int series, int column)
{
    const int ytw = int(chart.getYTitleWidth());
    const int xth = int(chart.getXTitleHeight());
    const int a = int(chart.getXYWidth());
    const QList<pointData> points = chart.getChartData().at(series).points;
    const double step = (kWidth - ytw - 85 - a) / double(points.size());
    const double anchor = ytw + a - 1 + 24;
    const int position = int((column - anchor) / step);
    const int yBase = (kHeight - xth) - a / 2;
    const double yStep = chart.getYStepSize();
    const int pixelStep = int((yBase - 40) * yStep / (chart.getYMaximum() - chart.getYMinimun()));
    const double value = points.at(position).value;
    const int y = int((kHeight - xth - a) - (value - chart.getYMinimun()) * pixelStep / yStep);
    return QPoint(column, y);
}

void moveTo(QWidget& widget, const QPoint& pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, widget.mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
    // The hover test runs queued; the repaint it asks for follows.
    QApplication::processEvents();
    QApplication::processEvents();
}

// Once per size: whether a check has run, and fails the benchmark with its message if it found one.
bool failedCheck(benchmark::State& state, std::set<int>& done, int size, const std::function<QString()>& check)
{
    if (!done.insert(size).second)
        return false;
    const QString problem = check();
    if (problem.isEmpty())
        return false;
    state.SkipWithError(qPrintable(problem));
    return true;
}

QImage pictureOf(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The chart's paint against every segment and every dot drawn with the painter over the same
// frame (a twin of the chart whose points are all invalid), in the plot area outside the legend.
QString checkLinePaint(LineProbe& chart)
{
    LineProbe twin;
    twin.resize(chart.size());
    QList<lineChartData> hidden = chart.getChartData();
    for (lineChartData& series : hidden) {
        for (pointData& point : series.points)
            point.valid = false;
    }
    twin.setChartData(hidden);
    QImage full = pictureOf(twin);
    const QImage drawn = pictureOf(chart);
    const ChartLayout L = chart.Layout();
    {
        QPainter painter(&full);
        painter.setClipRect(L.draw);
        LinePens pens;
        pens.lineWidth = int(chart.getLineWidth());
        pens.dotSize = int(chart.getDotsize());
        pens.dotLineWidth = int(chart.getDotLineWidth());
        ChartReference::paintEverySeries(painter, L, chart.getChartData(), chart.LightLine(), pens);
    }
    const QString differences = ChartReference::pixelDifferences(drawn, full, QRegion(L.draw) - QRegion(L.tip));
    return differences.isEmpty() ? QString() : QStringLiteral("the paint is not every segment and dot: ") + differences;
}

void LineChartPaint(benchmark::State& state)
{
    const int points = int(state.range(0));
    LineProbe& chart = lineChartFor(points);
    chart.clearLight();
    QApplication::processEvents();
    static std::set<int> checked;
    if (failedCheck(state, checked, points, [&] { return checkLinePaint(chart); }))
        return;
    // Each paint follows a value arriving (the same one again), as a paint does on a live chart:
    // a picture of the plot area kept from the paint before cannot stand for it.
    const float value = float(chart.getChartData().at(0).points.at(0).value);
    chart.paints = 0;
    chart.seriesPaints = 0;
    for (auto _ : state) {
        chart.updatePoint(0, 0, 1, value);
        chart.repaint();
    }
    state.counters["paints_per_iteration"] = benchmark::Counter(chart.paints, benchmark::Counter::kAvgIterations);
    state.counters["full_repaints_per_iteration"] = benchmark::Counter(chart.seriesPaints, benchmark::Counter::kAvgIterations);
}

void LineChartHover(benchmark::State& state)
{
    const int points = int(state.range(0));
    LineProbe& chart = lineChartFor(points);
    // A dot of the lowest series and one of the highest, a third of the way in: every move
    // changes the highlight.
    const QPoint low = dotAt(chart, 0, kWidth / 3);
    const QPoint high = dotAt(chart, 2, kWidth / 3 + 9);
    static std::set<int> checked;
    const bool failed = failedCheck(state, checked, points, [&] {
        // Each move highlights the series that a test over every point names there, a dot.
        const ChartLayout L = chart.Layout();
        LinePens pens;
        pens.lineWidth = int(chart.getLineWidth());
        pens.dotSize = int(chart.getDotsize());
        pens.dotLineWidth = int(chart.getDotLineWidth());
        for (const QPoint& at : {low, high, low}) {
            const int before = chart.LightLine();
            const LineHit expected = ChartReference::hitOverEveryPoint(L, chart.getChartData(), pens, before, at);
            moveTo(chart, at);
            if (expected.kind != LineHit::Dot || chart.LightLine() != expected.series || !QToolTip::isVisible())
                return QStringLiteral("the move to (%1, %2) highlights series %3 (a tip %4), a test over every point names %5 of series %6")
                    .arg(at.x()).arg(at.y()).arg(chart.LightLine())
                    .arg(QLatin1String(QToolTip::isVisible() ? "shows" : "does not show"))
                    .arg(QLatin1String(expected.kind == LineHit::Dot ? "a dot" : "no dot")).arg(expected.series);
        }
        return QString();
    });
    if (failed)
        return;
    moveTo(chart, low);
    moveTo(chart, high);
    if (chart.LightLine() != 2) {
        state.SkipWithError("the hover does not reach the dots it is meant to");
        return;
    }
    chart.paints = 0;
    chart.seriesPaints = 0;
    bool toLow = true;
    for (auto _ : state) {
        moveTo(chart, toLow ? low : high);
        toLow = !toLow;
    }
    state.counters["paints_per_iteration"] = benchmark::Counter(chart.paints, benchmark::Counter::kAvgIterations);
    state.counters["full_repaints_per_iteration"] = benchmark::Counter(chart.seriesPaints, benchmark::Counter::kAvgIterations);
    moveTo(chart, QPoint(2, 2));
}

// Where the bar of `position` starts, just above the axis, as the graph paints it: a running x
// from the first anchor (with one series a group starts at its anchor).
QPoint barAt(BarProbe& chart, int position)
{
    const ChartLayout L = chart.Layout();
    double x = L.AnchorX(0);
    for (int i = 0; i < position; ++i)
        x += L.xStep;
    return QPoint(TruncToInt(x), L.y0 - 3);
}

void BarHover(benchmark::State& state)
{
    const int bars = int(state.range(0));
    BarProbe& chart = barGraphFor(bars);
    // Two bars a tenth of the chart apart, a third of the way in.
    const QPoint first = barAt(chart, bars / 3);
    const QPoint second = barAt(chart, bars / 3 + bars / 10);
    static std::set<int> checked;
    const bool failed = failedCheck(state, checked, bars, [&] {
        // The pixels are painted (they differ from the graph without its bars), a bar is found
        // there whose place reaches them, and its tip shows.
        BarProbe twin;
        twin.resize(chart.size());
        QList<lineChartData> hidden = chart.getChartData();
        for (pointData& point : hidden[0].points)
            point.valid = false;
        twin.setChartData(hidden);
        const QImage empty = pictureOf(twin);
        const QImage drawn = pictureOf(chart);
        const ChartLayout L = chart.Layout();
        for (const QPoint& at : {first, second}) {
            int series = -1, position = -1;
            if (drawn.pixel(at) == empty.pixel(at) || !chart.BarAt(at, &series, &position))
                return QStringLiteral("no bar is found at (%1, %2)").arg(at.x()).arg(at.y());
            const QPoint place = barAt(chart, position);
            const int width = TruncToInt(L.xStep / 2.3);
            if (at.x() < place.x() - 1 || at.x() > place.x() + qMax(width, 0) || at.y() < L.Y(chart.getChartData()[0].points[position].value) - 1)
                return QStringLiteral("the bar found at (%1, %2), %3, lies elsewhere").arg(at.x()).arg(at.y()).arg(position);
            moveTo(chart, at);
            const double value = chart.getChartData()[0].points[position].value;
            if (!QToolTip::isVisible() || QToolTip::text() != QStringLiteral("\n%1").arg(value, 0, 'f', chart.getPrecision()))
                return QStringLiteral("the tip at (%1, %2) is \"%3\"").arg(at.x()).arg(at.y()).arg(QToolTip::text());
        }
        return QString();
    });
    if (failed)
        return;
    chart.paints = 0;
    chart.seriesPaints = 0;
    bool toFirst = true;
    for (auto _ : state) {
        moveTo(chart, toFirst ? first : second);
        toFirst = !toFirst;
    }
    state.counters["paints_per_iteration"] = benchmark::Counter(chart.paints, benchmark::Counter::kAvgIterations);
    state.counters["full_repaints_per_iteration"] = benchmark::Counter(chart.seriesPaints, benchmark::Counter::kAvgIterations);
    moveTo(chart, QPoint(2, 2));
}

} // namespace

BENCHMARK(LineChartPaint)->Name("LineChartPaint")->Arg(1200)->Arg(86400)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LineChartHover)->Name("LineChartHover")->Arg(1200)->Arg(86400)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BarHover)->Name("BarHover")->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond)->UseRealTime();
