/*
 * Selects entries by their text through the dialog and checks what the calendar and the entry
 * count then show. The view option shows selected entries only, so the number of rides in today's
 * cell follows the selection. Selecting leaves the diary unmodified, while a new group is stored
 * in it at once, even if the dialog is then cancelled.
 */
#include "app/app_test.h"
#include "app/calendar/kadz_view.h"

using SelectionCommand = CAppTest;

TEST_F(SelectionCommand, SelectsEntriesAndOnlyAGroupModifiesTheDiary)
{
    const CKadzDoc& doc = OpenDiary([](CDiary& diary) {
        CDiaryBuilder build(diary);
        build.Ride({.date = CDate::Today(), .text = "Rain"});
        build.Ride({.date = CDate::Today()});
        diary.viewOptions.GetCurrentOption()->SetShowSelectedOnly(true);
    });
    const auto ridesShown = [this] {
        return View().GetMonth().FindCellByDay(CDate::Today().GetDay())->GetLines().at(0).count;
    };
    EXPECT_EQ(ridesShown(), 2);
    Menu("Entry/Select entries",
         [](Driver& ui) { ui.Click("Clear").Click("Text", [](Driver& text) { text.Keys("Rain\n"); }).Click("OK"); });
    EXPECT_EQ(doc.bikeEntries.CountSelected(), 1);
    EXPECT_EQ(ridesShown(), 1);
    // Two entries, of which one is selected.
    Driver(Frame()).ExpectText("entryCount", "2/1");
    EXPECT_FALSE(doc.IsModified());

    Run(CommandId::SelectEntries, [](Driver& ui) {
        ui.Click("Create new group", [](Driver& name) { name.Keys("Wet rides\n"); }).Click("Cancel");
    });
    EXPECT_TRUE(doc.IsModified());
}
