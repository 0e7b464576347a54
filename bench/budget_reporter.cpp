#include "budget_reporter.h"

#include "util/text.h"

#include <algorithm>
#include <ostream>

namespace {

struct Budget
{
    std::string_view namesStartingWith;
    double limit; ///< In milliseconds, or in the unit of the benchmark's counter.
};

constexpr Budget kBudgets[] = {
    {"ReadDiary", 100},
    {"WriteDiary", 60},
    {"SelectRidesByIds", 20},
    {"CheckAllSchedules", 20},
    {"OpenToPaintedCalendar", 250},
    {"ChangeMonth", 16},
    {"MemoryOfTheProgram", 150},
    {"OpenObjectPanel", 100},
    {"OpenEntryPanel", 100},
    {"StoreRide", 50},
    {"DeleteRides", 1000},
    {"SelectRides/text", 200},
    {"SelectRides/", 50},
    {"Report/", 500},
    {"MemoryOfTheLongestReport", 32},
    {"View", 50},
    {"SwitchView", 50},
    {"EditUsage", 100},
    {"SearchTrails", 100},
    {"AnalyseGoals", 500},
    {"OpenAccountBrowser", 100},
    {"MergeDiaries", 500},
};

/// What ten times the entries may cost, in every benchmark.
constexpr double kMaxGrowth = 15.0;

const Budget* FindBudget(std::string_view name)
{
    const auto found = std::ranges::find_if(
        kBudgets, [&](const Budget& budget) { return name.starts_with(budget.namesStartingWith); });
    return found == std::end(kBudgets) ? nullptr : found;
}

} // namespace

bool CBudgetReporter::ReportContext(const Context&)
{
    GetOutputStream()
        << "| Benchmark | Size | Measured | Budget | Growth from a tenth | |\n|---|---|--:|--:|--:|---|\n";
    return true;
}

void CBudgetReporter::ReportRuns(const std::vector<Run>& runs)
{
    // Of repeated runs only their statistics come, and the median is the figure.
    const auto median = std::ranges::find(runs, "median", &Run::aggregate_name);
    const Run& run = median == runs.end() ? runs.front() : *median;
    const std::string& name = run.run_name.function_name;
    const bool isTime = run.counters.empty();
    const double figure = isTime ? run.GetAdjustedRealTime() : run.counters.begin()->second.value;
    if (name != m_previousName) {
        m_previousName = name;
        m_previousFigure = figure;
        return;
    }

    const char* unit = isTime ? "ms" : run.counters.begin()->first.c_str();
    const double growth = figure / m_previousFigure;
    const Budget* budget = FindBudget(name);
    const bool met = !run.error_occurred && (!budget || figure <= budget->limit) && growth <= kMaxGrowth;
    m_allMet &= met;
    GetOutputStream() << Printf("| %s | %s | %.1f %s | %s | %.1f× | %s |", name.c_str(), run.run_name.args.c_str(),
                                figure, unit, budget ? Printf("%.0f %s", budget->limit, unit).c_str() : "", growth,
                                met ? "met" : "**missed**")
                      << std::endl;
}
