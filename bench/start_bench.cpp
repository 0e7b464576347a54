#include "start_bench.h"

#include "program_runs.h"
#include "support/files.h"
#include "util/text.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <functional>
#include <regex>
#include <stdexcept>
#include <vector>

namespace {

/// A limit on the ratio of one start's figures to another's, taken in the same round. The room over the ratios
/// measured is set out in docs/performance.md.
struct Limits
{
    double instructions;
    double faults;
    double memory;
};

// The entries against the sample diary, the whole start against the empty window, and the program without a file
// against the plain shell.
constexpr Limits kEntriesLimits = {.instructions = 1.28, .faults = 1.475, .memory = 1.15};
constexpr Limits kWholeLimits = {.instructions = 7.52, .faults = 2.115, .memory = 1.6};
constexpr Limits kNoFileLimits = {.instructions = 1.44, .faults = 1.105, .memory = 1.15};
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
    Limits limits;
};

struct Start
{
    std::string name;
    QString program;
    QStringList arguments;
    std::vector<Budget> budgets;
    std::vector<ProcessCost> runs;    ///< Native, one a round.
    std::vector<double> instructions; ///< Under valgrind, one a counted round.
};

double Median(std::vector<double> figures)
{
    std::ranges::sort(figures);
    return figures[figures.size() / 2];
}

/// A figure of each round of a start.
using Figures = std::function<std::vector<double>(const Start&)>;

Figures Native(double ProcessCost::*figure)
{
    return [figure](const Start& start) {
        std::vector<double> figures;
        for (const ProcessCost& run : start.runs)
            figures.push_back(run.*figure);
        return figures;
    };
}

const Figures kCpu = Native(&ProcessCost::cpuMilliseconds);
const Figures kFaults = Native(&ProcessCost::minorFaults);
const Figures kMemory = Native(&ProcessCost::residentMebibytes);
const Figures kInstructions = &Start::instructions;

/// The median of the rounds' own ratios: the two runs of a round come a second or two apart, and a slow spell of the
/// machine falls on both.
double Ratio(const Start& start, const Start& against, const Figures& figures)
{
    const std::vector<double> ours = figures(start);
    const std::vector<double> theirs = figures(against);
    std::vector<double> ratios;
    for (std::size_t round = 0; round < ours.size(); ++round)
        ratios.push_back(ours[round] / theirs[round]);
    return Median(std::move(ratios));
}

int PositiveNumber(std::string_view text, std::string_view option)
{
    int number = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (failure != std::errc() || end != text.data() + text.size() || number < 1)
        throw std::invalid_argument(std::string(option.substr(0, option.find('='))) +
                                    " wants a number of rounds from 1 up, not \"" + std::string(text) + "\"");
    return number;
}

/// Thousands with commas, as the table gives the faults.
std::string Grouped(double figure)
{
    std::string digits = Printf("%.0f", figure);
    for (auto place = static_cast<std::ptrdiff_t>(digits.size()) - 3; place > 0; place -= 3)
        digits.insert(static_cast<std::size_t>(place), ",");
    return digits;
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
    constexpr std::string_view kRounds = "--start_rounds=";
    constexpr std::string_view kCountedRounds = "--start_counted_rounds=";
    StartOptions options;
    const auto end = std::remove_if(argv + 1, argv + argc, [&](const char* argument) {
        const std::string_view option = argument;
        if (option.starts_with(kFolder))
            options.folder = option.substr(kFolder.size());
        else if (option.starts_with(kFigures))
            options.figures = option.substr(kFigures.size());
        else if (option.starts_with(kRounds))
            options.rounds = PositiveNumber(option.substr(kRounds.size()), kRounds);
        else if (option.starts_with(kCountedRounds))
            options.countedRounds = PositiveNumber(option.substr(kCountedRounds.size()), kCountedRounds);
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
    try {
        sample.Load(ReadBytes(TestDataPath(kSample)));
    } catch (const std::exception& error) {
        out << "The start could not be measured: " << error.what() << ".\n";
        return false;
    }
    constexpr std::size_t kEmptyWindow = 0;
    constexpr std::size_t kPlainShell = 1;
    constexpr std::size_t kNoFile = 2;
    constexpr std::size_t kSampleDiary = 3;
    constexpr std::size_t kTwenty = 4;
    constexpr std::size_t kSixtyFour = 5;
    std::vector<Start> starts = {
        {"an empty Qt 6 window", "kadenzo_empty_window", {}},
        {"a plain Qt shell of menus, toolbar and status bar", "kadenzo_empty_window", {"--shell"}},
        {"Kadenzo, no file", "kadenzo", {}, {{kPlainShell, kNoFileLimits}}},
        {Printf("Kadenzo, the sample diary of %zu entries, %s", EntriesOf(sample), kSample),
         "kadenzo",
         {WriteDiaryToOpen(folder, kSample, sample)}},
        // What the entries themselves cost, against a diary that opens in the same way with few of them, and the
        // whole start.
        {Printf("Kadenzo, a diary of %d entries", EntriesOf(twenty)),
         "kadenzo",
         {WriteLargeDiary(folder, twenty)},
         {{kSampleDiary, kEntriesLimits}, {kEmptyWindow, kWholeLimits}}},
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
        figures << "round\tprogram\tcpu_ms\tresident_mib\tminor_faults\tinstructions\n";
    }
    try {
        for (int round = 0; round < options.rounds; ++round)
            for (const std::size_t row : kOrder) {
                Start& start = starts[row];
                const ProcessCost& run =
                    start.runs.emplace_back(RunUntilSettled(start.program, start.arguments, folder));
                if (figures.is_open())
                    figures << Printf("%d\t%s\t%.3f\t%.3f\t%.0f\t-\n", round, start.name.c_str(), run.cpuMilliseconds,
                                      run.residentMebibytes, run.minorFaults);
            }
        // The counts do not move with the machine's load, so these rounds come after the native ones, which they would
        // slow.
        for (int round = 0; round < options.countedRounds; ++round)
            for (const std::size_t row : kOrder) {
                Start& start = starts[row];
                const double instructions = start.instructions.emplace_back(
                    CountInstructionsUntilSettled(start.program, start.arguments, folder));
                if (figures.is_open())
                    figures << Printf("counted %d\t%s\t-\t-\t-\t%.0f\n", round, start.name.c_str(), instructions);
            }
    } catch (const std::runtime_error& error) {
        out << "The start could not be measured: " << error.what() << ".\n";
        return false;
    }

    out << Printf("| Start to a settled window: the median of %d native rounds, the instructions of %d under valgrind "
                  "| CPU | × | Instructions | × | Page faults | × | Resident memory | × | Budgets, and the medians of "
                  "the rounds' own ratios | |\n|---|--:|--:|--:|--:|--:|--:|--:|--:|---|---|\n",
                  options.rounds, options.countedRounds);
    const Start& base = starts[kEmptyWindow];
    const double baseCpu = Median(kCpu(base));
    const double baseInstructions = Median(kInstructions(base));
    const double baseFaults = Median(kFaults(base));
    const double baseMemory = Median(kMemory(base));
    bool allMet = true;
    for (const Start& start : starts) {
        const double cpu = Median(kCpu(start));
        const double instructions = Median(kInstructions(start));
        const double faults = Median(kFaults(start));
        const double memory = Median(kMemory(start));
        std::vector<std::string> budgets;
        bool met = true;
        for (const Budget& budget : start.budgets) {
            const Start& against = starts[budget.against];
            const double instructionRatio = Ratio(start, against, kInstructions);
            const double faultRatio = Ratio(start, against, kFaults);
            const double memoryRatio = Ratio(start, against, kMemory);
            met &= instructionRatio <= budget.limits.instructions && faultRatio <= budget.limits.faults &&
                   memoryRatio <= budget.limits.memory;
            budgets.push_back(Printf("of %s: %g× the instructions (%.3f×), %g× the faults (%.3f×) and %g× the memory "
                                     "(%.3f×); the CPU, not judged, %.2f×",
                                     nameOf(budget.against), budget.limits.instructions, instructionRatio,
                                     budget.limits.faults, faultRatio, budget.limits.memory, memoryRatio,
                                     Ratio(start, against, kCpu)));
        }
        allMet &= met;
        const std::string budget = Join(budgets, "; ");
        const char* verdict = start.budgets.empty() ? "" : met ? "met" : "**missed**";
        out << Printf("| %s | %.1f ms | %.2f× | %.1f M | %.2f× | %s | %.2f× | %.1f MiB | %.2f× | %s | %s |\n",
                      start.name.c_str(), cpu, cpu / baseCpu, instructions / 1e6, instructions / baseInstructions,
                      Grouped(faults).c_str(), faults / baseFaults, memory, memory / baseMemory, budget.c_str(),
                      verdict);
    }
    return allMet;
}
