#include "budget_reporter.h"
#include "start_bench.h"
#include "support/test_clock.h"

#include <QApplication>
#include <QLoggingCategory>
#include <benchmark/benchmark.h>
#include <clocale>
#include <iostream>
#include <optional>

#include <sched.h>

namespace {

/// Keeps the process on the core that it runs on while it lives, and then lets it use the cores that it had.
///
/// Qt shares a long fill out among as many threads as the process has cores, and on a shared virtual machine the
/// time that a paint then took moved with how soon the other cores woke: switching the yearly view took 26 ms on one
/// core, and 27 to 45 ms spread over fifteen.
class COneCore
{
public:
    COneCore()
    {
        sched_getaffinity(0, sizeof m_cores, &m_cores);
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        sched_setaffinity(0, sizeof one, &one);
    }
    ~COneCore() { sched_setaffinity(0, sizeof m_cores, &m_cores); }
    COneCore(const COneCore&) = delete;
    COneCore& operator=(const COneCore&) = delete;

private:
    cpu_set_t m_cores{};
};

} // namespace

int main(int argc, char** argv)
{
    // Before Qt counts the cores for its threads.
    auto oneCore = std::make_optional<COneCore>();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules("*.warning=false"); // the offscreen platform remarks on every window
    const QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    // The same diaries on every day, and none of the program's fixed waits in the figures.
    const CTestClock clock;

    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    const StartOptions startOptions = TakeStartOptions(argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    CBudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    oneCore.reset(); // the programs of the start run as a user starts them
    const bool startWasMet = !IsStartWanted() || MeasureStart(std::cout, startOptions);
    benchmark::Shutdown();
    return reporter.AllWereMet() && startWasMet ? 0 : 1;
}
