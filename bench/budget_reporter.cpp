#include "budget_reporter.h"

#include "util/text.h"

#include <algorithm>
#include <ostream>

namespace {

struct Budget
{
    std::string_view namesStartingWith;
    double limit; ///< In milliseconds, or in the unit of the benchmark's counter.
    bool mustScale = false;
};

constexpr Budget kBudgets[] = {
    {"ReadDiary", 100, true},
    {"WriteDiary", 60, true},
    {"SelectRidesByIds", 20, true},
    {"CheckAllSchedules", 20, true},
    {"OpenToPaintedCalendar", 250},
    {"ChangeMonth", 16},
    {"MemoryOfTheProgram", 150},
    {"OpenObjectPanel", 100},
    {"OpenEntryPanel", 100},
    {"StoreRide", 50, true},
    {"DeleteRides", 1000, true},
    {"SelectRides/text", 200},
    {"SelectRides/", 50},
    {"Report/", 500, true},
    {"MemoryOfTheLongestReport", 32},
    {"View", 50},
    {"SwitchView", 50},
    {"EditUsage", 100},
    {"SearchTrails", 100, true},
    {"AnalyseGoals", 500},
    {"OpenAccountBrowser", 100},
    {"MergeDiaries", 500},
};

/// What ten times the entries may cost.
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
    const Run& run = runs.front();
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
    const bool met =
        !run.error_occurred && (!budget || (figure <= budget->limit && (!budget->mustScale || growth <= kMaxGrowth)));
    m_allMet &= met;
    GetOutputStream() << Printf("| %s | %s | %.1f %s | %s | %.1f× | %s |", name.c_str(), run.run_name.args.c_str(),
                                figure, unit, budget ? Printf("%.0f %s", budget->limit, unit).c_str() : "", growth,
                                !met     ? "**missed**"
                                : budget ? "met"
                                         : "")
                      << std::endl;
}
