#include "diaries.h"
#include "reports/report_table.h"

namespace {

void WriteReport(benchmark::State& state, Report report)
{
    DiarySize size = SizeOf(state);
    if (report == Report::EquipmentUsage)
        size.equipment = 200;
    const CDiary& diary = LargeDiary(size);
    for (auto _ : state) {
        EmptyCaches(state);
        benchmark::DoNotOptimize(MakeReportBody(report, diary, {.weeklySums = true, .monthlySums = true}));
    }
}

[[maybe_unused]] const bool kRegistered = [] {
    for (const ReportKind& kind : ReportKinds()) {
        // Titles alone would not tell all reports apart.
        const std::string name = "Report/" + std::to_string(static_cast<int>(kind.id)) + " " + std::string(kind.title);
        benchmark::RegisterBenchmark(name.c_str(), WriteReport, kind.id)->Apply(ByRides)->Iterations(10);
    }
    return true;
}();

} // namespace
