/*
 * Renders the reports from ReportKinds() over one diary that loses more and more of its data, and
 * checks that no text shows a failed calculation. The helper tries each kind twice, with default
 * options and with a fuller set switched on. The damage adds up from step to step, so the order of
 * the steps decides what the later ones meet.
 */
#include "reports/report_test.h"
#include "support/files.h"

namespace {

class EveryReport : public CReportTest
{
protected:
    // The pattern catches nan and inf as whole words, so a longer name containing them passes, and
    // also numbers in exponent form such as 1E+10.
    void ExpectSensibleTexts(const char* situation) const
    {
        const ReportOptions kAllOn{.order = DateOrder::Descending,
                                   .summary = true,
                                   .printNotes = true,
                                   .weeklySums = true,
                                   .monthlySums = true,
                                   .scheduleContents = ScheduleContents::Status,
                                   .sortByClass = true};
        for (const ReportKind& kind : ReportKinds()) {
            for (const ReportOptions& options : {ReportOptions{}, kAllOn})
                EXPECT_THAT(Body(kind.id, options), testing::Not(testing::ContainsRegex("\\b(nan|inf)\\b|E\\+[0-9]")))
                    << kind.title << " with " << situation;
        }
    }
};

} // namespace

TEST_F(EveryReport, CopesWithWhateverADiaryLacks)
{
    ExpectSensibleTexts("an empty diary");
    diary.Load(ReadBytes(TestDataPath("small.KDZ")));
    ExpectSensibleTexts("a sample");

    for (const Sport sport : kSports) {
        for (CEntry& entry : diary.Entries(sport)) {
            // A speed is distance over time, so zero times bring out a division by zero.
            entry.SetExerciseTime(0);
            entry.SetTotalTime(0);
        }
    }
    ExpectSensibleTexts("no times");

    build.Ride({.date = CDate(0x7FFF0000U)});
    build.Ride({.date = CDate()});
    ExpectSensibleTexts("absurd dates");

    // The entries stay behind, so what they refer to is now gone.
    for (CBaseList* list : std::initializer_list<CBaseList*>{&diary.maintTypes, &diary.accountClasses, &diary.wheels,
                                                             &diary.tireTypes, &diary.equipmentTypes})
        list->DeleteAll();
    ExpectSensibleTexts("deleted types, classes and wheels");

    for (const ObjectKind kind : kObjectKinds)
        diary.Objects(kind).DeleteAll();
    ExpectSensibleTexts("deleted objects");

    for (const Sport sport : kSports)
        diary.Entries(sport).SetAllSelected(false);
    ExpectSensibleTexts("nothing selected");
    // Without a selected entry these four write a lone newline, with no headings or totals.
    for (const Report report : {Report::Summary, Report::Monthly, Report::BikeEntryFull, Report::WeightTraining})
        EXPECT_EQ(Body(report), "\n");
}
