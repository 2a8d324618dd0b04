// orvex-bench: the library's benchmarks, with a Qt application on the offscreen platform.
#include "BenchSupport.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace Bench {
std::vector<std::function<void()>>& Cleanups()
{
    static std::vector<std::function<void()>> cleanups;
    return cleanups;
}
} // namespace Bench

namespace {
// The offscreen platform says this at every window shown; it would drown the results.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.contains(QLatin1String("propagateSizeHints")))
        return;
    qt_message_output(type, context, text);
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietHandler);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (auto& cleanup : Bench::Cleanups())
        cleanup();
    // A benchmark that ended elsewhere than its reference fails the run.
    for (const std::string& failure : Bench::Failures())
        std::fprintf(stderr, "orvex-bench: FAILED %s\n", failure.c_str());
    return Bench::Failures().empty() ? 0 : 1;
}
