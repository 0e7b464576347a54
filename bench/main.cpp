#include "budget_reporter.h"
#include "program_runs.h"
#include "start_bench.h"
#include "support/test_clock.h"

#include <QApplication>
#include <QLoggingCategory>
#include <benchmark/benchmark.h>
#include <clocale>
#include <iostream>
#include <stdexcept>

int main(int argc, char** argv)
{
    const COneCore oneCore; // before Qt counts the cores for its threads
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules("*.warning=false"); // the offscreen platform remarks on every window
    const QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    // The same diaries on every day, and none of the program's fixed waits in the figures.
    const CTestClock clock;

    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    StartOptions startOptions;
    try {
        startOptions = TakeStartOptions(argc, argv);
    } catch (const std::invalid_argument& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    CBudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const bool startWasMet = !IsStartWanted() || MeasureStart(std::cout, startOptions);
    benchmark::Shutdown();
    return reporter.AllWereMet() && startWasMet ? 0 : 1;
}
