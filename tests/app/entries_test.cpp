/*
 * Follows one ride and one run from the keyboard through the entry dialogs, a save, a restart and
 * the reopened diary. The diary starts with two unselected entries, so the yearly graph command
 * shows whether a newly added entry counts as selected.
 */
#include "app/app_test.h"
#include "app/calendar/kadz_view.h"

using EntryCommands = CAppTest;

TEST_F(EntryCommands, AddARideAndARunThatSurviveSavingAndEnableTheGraphs)
{
    CKadzDoc& doc = OpenDiary([](CDiary& diary) {
        diary.docInfo.emplace();
        CDiaryBuilder build(diary);
        build.Ride({.date = CDate(1, 12, 2026), .selected = false});
        build.Run({.date = CDate(1, 12, 2026), .selected = false});
    });
    Run(CommandId::AddBikeEntry, Cancel);
    EXPECT_FALSE(doc.IsModified());
    Run(CommandId::EntryDataOptions, [](Driver& ui) { ui.Check("applyDate").Click("OK"); });
    EXPECT_TRUE(doc.IsModified());

    // The leading tab passes over the date, so the ride keeps today's, while the run below can put
    // its own date in front.
    const std::string objectsAndTimes = "\t\t\tO\tH\tE\tG\t12.5\t50:00\t\n";
    Run(CommandId::AddBikeEntry, [&](Driver& ui) { ui.Keys(objectsAndTimes); });
    EXPECT_FALSE(IsEnabled(CommandId::ViewYearly));
    doc.setup.SetOption(true, Option::SelectNewEntries);
    Menu("Entry/Training entries", [&](Driver& ui) {
        ui.Click("Running").Click("Create", [&](Driver& run) { run.Keys("24.12.2026" + objectsAndTimes); });
        ui.Click("Close");
    });
    EXPECT_TRUE(IsEnabled(CommandId::ViewYearly));

    for (const int day : {24, 26})
        EXPECT_EQ(View().GetMonth().FindCellByDay(day)->GetLines().size(), 1U) << day;

    Run(CommandId::FileSave);
    Restart({TempPath("DIARY.KDZ")});
    const CDiary& reopened = Doc();
    EXPECT_EQ(reopened.bikeEntries.back().GetDate(), CDate::Today());
    EXPECT_EQ(reopened.bikeEntries.back().GetTripDistance(), 12.5f);
    // 50:00 is 50 minutes, kept as 50 * 60 = 3000 seconds.
    EXPECT_EQ(reopened.runningEntries.back().GetTotalTime(), 3000.0f);
}
