/*
 * Turns the benchmarks' runs into a Markdown table with a verdict in each row. ReportRuns gathers
 * the figures by size until a run of another function comes, and only then is the row of the
 * earlier one printed; Finalize prints the last. A row holds the last size's figure against its
 * budget, and its ratio to the first size against a common limit, so the small size must come
 * first.
 */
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

// The first entry that begins the name counts, so a longer prefix must stand before a shorter one
// that it contains: SelectRides/text gets 200, other names under SelectRides/ get 50. The slash
// keeps SelectRidesByIds out of both.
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

// Sorts a copy, since the caller's figures must keep the order of the rounds to be paired for the
// ratios. The list must not be empty. Of ten figures this is the sixth smallest, not the mean of
// the middle two.
double Median(std::vector<double> figures)
{
    std::ranges::sort(figures);
    return figures[figures.size() / 2];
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
    if (run.run_name.function_name != m_name) {
        ReportBenchmark();
        m_name = run.run_name.function_name;
        // A counter takes the place of the time and lends its name as the unit, so a run with the
        // counter MiB is shown and judged in MiB.
        m_unit = run.counters.empty() ? "ms" : run.counters.begin()->first;
        m_sizes.clear();
        m_figures.clear();
        m_failed = false;
    }
    const auto size = static_cast<std::size_t>(std::ranges::find(m_sizes, run.run_name.args) - m_sizes.begin());
    if (size == m_sizes.size()) {
        m_sizes.push_back(run.run_name.args);
        m_figures.emplace_back();
    }
    m_figures[size].push_back(run.counters.empty() ? run.GetAdjustedRealTime() : run.counters.begin()->second.value);
    m_failed |= run.error_occurred;
}

void CBudgetReporter::Finalize()
{
    ReportBenchmark();
    m_name.clear();
}

void CBudgetReporter::ReportBenchmark()
{
    if (m_name.empty())
        return;
    // The sizes take turns, so that each round's ratio is of two runs at nearly the same moment.
    const std::vector<double>& large = m_figures.back();
    const double figure = Median(large);
    std::vector<double> ratios;
    if (m_figures.size() > 1) {
        const std::vector<double>& small = m_figures.front();
        for (std::size_t round = 0; round < std::min(small.size(), large.size()); ++round)
            ratios.push_back(large[round] / small[round]);
    }
    const Budget* budget = FindBudget(m_name);
    const bool grew = !ratios.empty() && Median(ratios) > kMaxGrowth;
    // Without a budget a benchmark can still miss by an error or by its growth: 80 ms after 5 ms
    // is 16 times, over the limit of 15.
    const bool met = !m_failed && (!budget || figure <= budget->limit) && !grew;
    m_allMet &= met;
    GetOutputStream() << Printf("| %s | %s | %.1f %s | %s | %s | %s |", m_name.c_str(), m_sizes.back().c_str(), figure,
                                m_unit.c_str(), budget ? Printf("%.0f %s", budget->limit, m_unit.c_str()).c_str() : "",
                                ratios.empty() ? "" : Printf("%.1f×", Median(ratios)).c_str(),
                                met ? "met" : "**missed**")
                      << std::endl;
}
