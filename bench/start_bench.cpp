#include "start_bench.h"

#include "program_runs.h"
#include "support/files.h"
#include "util/text.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <regex>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kRounds = 15;

// The budgets: the entries against the sample diary, the whole start against the empty window, and the program without
// a file against the plain shell. The room over the ratios measured is set out in docs/performance.md.
constexpr double kEntriesCpu = 1.21;
constexpr double kEntriesMemory = 1.15;
constexpr double kWholeCpu = 3.6;
constexpr double kWholeMemory = 1.6;
constexpr double kNoFileCpu = 1.3;
constexpr double kNoFileMemory = 1.15;
/// What the budget of a large diary's entries is measured against.
constexpr const char* kSample = "three-years.KDZ";

/// A diary with about so many training entries, most of them rides.
DiarySize WithEntries(int entries)
{
    constexpr int kRidesInEleven = 10; // the other four sports have a fortieth of the rides each
    return {.rides = entries * kRidesInEleven / 11};
}

int EntriesOf(const DiarySize& size)
{
    return size.rides + 4 * size.otherEntries;
}

std::size_t EntriesOf(const CDiary& diary)
{
    std::size_t entries = 0;
    for (const Sport sport : kSports)
        entries += diary.Entries(sport).size();
    return entries;
}

struct Budget
{
    std::size_t against; ///< The row that the figures are compared with.
    double cpu;
    double memory;
};

struct Start
{
    std::string name;
    QString program;
    QStringList arguments;
    std::vector<Budget> budgets;
    std::vector<ProcessCost> runs;
};

double Median(std::vector<double> figures)
{
    std::ranges::sort(figures);
    return figures[figures.size() / 2];
}

double Median(const Start& start, double ProcessCost::*figure)
{
    std::vector<double> figures;
    for (const ProcessCost& run : start.runs)
        figures.push_back(run.*figure);
    return Median(std::move(figures));
}

/// The median of the rounds' own ratios: the two runs of a round are seconds apart, and a slow spell of the machine
/// falls on both.
double Ratio(const Start& start, const Start& against, double ProcessCost::*figure)
{
    std::vector<double> ratios;
    for (std::size_t round = 0; round < start.runs.size(); ++round)
        ratios.push_back(start.runs[round].*figure / (against.runs[round].*figure));
    return Median(std::move(ratios));
}

} // namespace

bool IsStartWanted()
{
    const std::string filter = benchmark::GetBenchmarkFilter();
    if (filter.starts_with('-')) // all but these
        return !std::regex_search("Start", std::regex(filter.substr(1)));
    return filter.empty() || filter == "all" || std::regex_search("Start", std::regex(filter));
}

StartOptions TakeStartOptions(int& argc, char** argv)
{
    constexpr std::string_view kFolder = "--start_folder=";
    constexpr std::string_view kFigures = "--start_figures=";
    StartOptions options;
    const auto end = std::remove_if(argv + 1, argv + argc, [&](const char* argument) {
        const std::string_view option = argument;
        if (option.starts_with(kFolder))
            options.folder = option.substr(kFolder.size());
        else if (option.starts_with(kFigures))
            options.figures = option.substr(kFigures.size());
        else
            return false;
        return true;
    });
    argc = static_cast<int>(end - argv);
    return options;
}

bool MeasureStart(std::ostream& out, const StartOptions& options)
{
    out << "\n";
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        out << "The start is measured on an X display: run the benchmark under xvfb-run, as `make bench` does.\n";
        return true;
    }
    const QTemporaryDir temporary;
    const QString folder = options.folder.empty() ? temporary.path() : QString::fromStdString(options.folder);
    QDir().mkpath(folder);
    const DiarySize twenty = WithEntries(20000);
    const DiarySize sixtyFour = WithEntries(64000);
    CDiary sample;
    sample.Load(ReadBytes(TestDataPath(kSample)));
    constexpr std::size_t kEmptyWindow = 0;
    constexpr std::size_t kPlainShell = 1;
    constexpr std::size_t kNoFile = 2;
    constexpr std::size_t kSampleDiary = 3;
    constexpr std::size_t kTwenty = 4;
    constexpr std::size_t kSixtyFour = 5;
    std::vector<Start> starts = {
        {"an empty Qt 6 window", "kadenzo_empty_window", {}},
        {"a plain Qt shell of menus, toolbar and status bar", "kadenzo_empty_window", {"--shell"}},
        {"Kadenzo, no file", "kadenzo", {}, {{kPlainShell, kNoFileCpu, kNoFileMemory}}},
        {Printf("Kadenzo, the sample diary of %zu entries, %s", EntriesOf(sample), kSample),
         "kadenzo",
         {WriteDiaryToOpen(folder, kSample, sample)}},
        // What the entries themselves cost, against a diary that opens in the same way with few of them, and the
        // whole start.
        {Printf("Kadenzo, a diary of %d entries", EntriesOf(twenty)),
         "kadenzo",
         {WriteLargeDiary(folder, twenty)},
         {{kSampleDiary, kEntriesCpu, kEntriesMemory}, {kEmptyWindow, kWholeCpu, kWholeMemory}}},
        {Printf("Kadenzo, a diary of %d entries", EntriesOf(sixtyFour)),
         "kadenzo",
         {WriteLargeDiary(folder, sixtyFour)}},
    };
    // Each row runs next to the rows that its budgets compare it with, so that the two runs of a round's ratio come a
    // second or two apart.
    constexpr std::array kOrder = {kPlainShell, kNoFile, kEmptyWindow, kTwenty, kSampleDiary, kSixtyFour};
    const auto nameOf = [&](std::size_t row) {
        return row == kEmptyWindow ? "the empty window" : row == kPlainShell ? "the shell" : "the sample";
    };
    std::ofstream figures;
    if (!options.figures.empty()) {
        figures.open(options.figures, std::ios::app);
        if (!figures) {
            out << "The start's figures cannot be written to " << options.figures << ".\n";
            return false;
        }
        figures << "round\tprogram\tcpu_ms\tresident_mib\n";
    }
    try {
        for (int round = 0; round < kRounds; ++round)
            for (const std::size_t row : kOrder) {
                Start& start = starts[row];
                const ProcessCost& run =
                    start.runs.emplace_back(RunUntilSettled(start.program, start.arguments, folder));
                if (figures.is_open())
                    figures << Printf("%d\t%s\t%.3f\t%.3f\n", round, start.name.c_str(), run.cpuMilliseconds,
                                      run.residentMebibytes);
            }
    } catch (const std::runtime_error& error) {
        out << "The start could not be measured: " << error.what() << ".\n";
        return false;
    }

    out << Printf("| Start to a settled window, median of %d interleaved rounds | CPU | × | Resident memory | × | "
                  "Budget | |\n|---|--:|--:|--:|--:|---|---|\n",
                  kRounds);
    constexpr auto kCpu = &ProcessCost::cpuMilliseconds;
    constexpr auto kMemory = &ProcessCost::residentMebibytes;
    const double baseCpu = Median(starts[kEmptyWindow], kCpu);
    const double baseMemory = Median(starts[kEmptyWindow], kMemory);
    bool allMet = true;
    for (const Start& start : starts) {
        const double cpu = Median(start, kCpu);
        const double memory = Median(start, kMemory);
        std::vector<std::string> budgets;
        bool met = true;
        for (const Budget& budget : start.budgets) {
            const double cpuRatio = Ratio(start, starts[budget.against], kCpu);
            const double memoryRatio = Ratio(start, starts[budget.against], kMemory);
            met &= cpuRatio <= budget.cpu && memoryRatio <= budget.memory;
            budgets.push_back(Printf("%g× the CPU and %g× the memory of %s (%.2f× and %.2f×)", budget.cpu,
                                     budget.memory, nameOf(budget.against), cpuRatio, memoryRatio));
        }
        allMet &= met;
        const std::string budget = Join(budgets, "; ");
        const char* verdict = start.budgets.empty() ? "" : met ? "met" : "**missed**";
        out << Printf("| %s | %.1f ms | %.2f× | %.1f MiB | %.2f× | %s | %s |\n", start.name.c_str(), cpu, cpu / baseCpu,
                      memory, memory / baseMemory, budget.c_str(), verdict);
    }
    return allMet;
}
