#include "records/goals/goal_report.h"
#include "reports/report_table.h"
#include "support/exercise_diary.h"
#include "support/test_clock.h"

namespace {

void WriteEveryReport(const CDiary& diary)
{
    for (const ReportKind& kind : ReportKinds())
        MakeReportBody(kind.id, diary, {.printNotes = true, .weeklySums = true, .monthlySums = true});
    CReportText goals;
    WriteGoalAnalyseReport(goals, diary, {.printDescriptions = true});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A finding must repeat on any day.
    const CTestClock clock;
    ExerciseDiaryFile({reinterpret_cast<const char*>(data), size}, WriteEveryReport);
    return 0;
}
