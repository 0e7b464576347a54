#include "records/dialogs/accounting/account_browser_dlg.h"
#include "records/goals/goal_report.h"
#include "running_program.h"

namespace {

/// The report on 50 goals of all types, each stretched over all the diary's years.
void AnalyseGoals(benchmark::State& state)
{
    CDiary diary;
    diary.Load(LargeDiaryFile(SizeOf(state)));
    for (CGoal& goal : diary.goals) {
        goal.SetFromDate(diary.bikeEntries.GetFirstDate());
        goal.SetToDate(diary.bikeEntries.GetLastDate());
    }
    for ([[maybe_unused]] auto _ : state) {
        CReportText out;
        benchmark::DoNotOptimize(WriteGoalAnalyseReport(out, diary));
    }
}
BENCHMARK(AnalyseGoals)->Apply(ByRides);

/// From the command until the browser is on the screen.
void OpenAccountBrowser(benchmark::State& state)
{
    CDiary& diary = LargeDiary({.rides = 6000, .accounts = static_cast<int>(state.range(0))});
    for ([[maybe_unused]] auto _ : state)
        OpenAndClose(CAccountBrowserDlg(nullptr, diary));
}
BENCHMARK(OpenAccountBrowser)->Apply([](benchmark::internal::Benchmark* benchmark) {
    InRounds(benchmark, "records", 2000, 20000);
});

} // namespace
