// The line chart at day length: a 1,200 x 400 chart, shown, with three series of P points
// (P = 1,200, about one point per pixel column, and 86,400, a day of per-second values):
//   LineChartPaint/P   one full paint of the widget
//   LineChartHover/P   one mouse move onto a dot of another series: the hover test, the tip and
//                      the repaint of the plot area that the new highlight asks for
// A chart should cost what its pixels cost, not what its points cost.
#include "BenchSupport.h"
#include "QLineChart.h"

#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>
#include <cmath>
#include <map>
#include <memory>

using namespace OrvexComponent;

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 400;

// Counts the paints a chart receives, so a benchmark can make sure it measures one.
class CountingChart : public QLineChart
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        QLineChart::paintEvent(event);
    }
};

// Three bands of values, 30 apart, each a slow wave with noise and a sharp peak now and then.
QList<lineChartData> daySeries(int points)
{
    const QColor colours[] = {QColor(0x4F, 0x9D, 0xE8), QColor(0xE8, 0xA2, 0x3B), QColor(0x6C, 0xC2, 0x8A)};
    QList<lineChartData> result;
    for (int s = 0; s < 3; ++s) {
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
            point.value = 15.0 + 30.0 * s + wave + jitter + peak;
            data.points.append(point);
        }
        result.append(data);
    }
    return result;
}

CountingChart& chartFor(int points)
{
    static std::map<int, std::unique_ptr<CountingChart>> charts;
    if (charts.empty())
        Bench::Cleanups().push_back([] { charts.clear(); });
    auto& slot = charts[points];
    if (!slot) {
        slot = std::make_unique<CountingChart>();
        slot->resize(kWidth, kHeight);
        slot->setChartData(daySeries(points));
        slot->show();
        QApplication::processEvents();
    }
    return *slot;
}

// A mouse position in pixel column `column` that lies on the dot under it of `series`, from the
// chart's own geometry: anchor x0 + 24 + i * S, the position to the mouse's left, the value scale
// from the Y range and step.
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

void LineChartPaint(benchmark::State& state)
{
    CountingChart& chart = chartFor(int(state.range(0)));
    chart.paints = 0;
    for (auto _ : state)
        chart.repaint();
    state.counters["paints_per_iteration"] = benchmark::Counter(chart.paints, benchmark::Counter::kAvgIterations);
}

void LineChartHover(benchmark::State& state)
{
    const int points = int(state.range(0));
    CountingChart& chart = chartFor(points);
    // A dot of the lowest series and one of the highest, a third of the way in: every move
    // changes the highlight.
    const QPoint low = dotAt(chart, 0, kWidth / 3);
    const QPoint high = dotAt(chart, 2, kWidth / 3 + 9);
    moveTo(chart, low);
    const bool lowHit = chart.LightLine() == 0;
    moveTo(chart, high);
    if (!lowHit || chart.LightLine() != 2) {
        state.SkipWithError("the hover does not reach the dots it is meant to");
        return;
    }
    chart.paints = 0;
    bool toLow = true;
    for (auto _ : state) {
        moveTo(chart, toLow ? low : high);
        toLow = !toLow;
    }
    state.counters["paints_per_iteration"] = benchmark::Counter(chart.paints, benchmark::Counter::kAvgIterations);
    moveTo(chart, QPoint(2, 2));
}

} // namespace

BENCHMARK(LineChartPaint)->Name("LineChartPaint")->Arg(1200)->Arg(86400)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LineChartHover)->Name("LineChartHover")->Arg(1200)->Arg(86400)->Unit(benchmark::kMillisecond)->UseRealTime();
