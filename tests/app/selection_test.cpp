#include "app/app_test.h"

using SelectionCommand = CAppTest;

TEST_F(SelectionCommand, SelectsEntriesAndOnlyAGroupModifiesTheDiary)
{
    const CKadzDoc& doc = OpenDiary([](CDiary& diary) {
        CDiaryBuilder build(diary);
        build.Ride({.text = "Rain"});
        build.Ride();
    });
    Menu("Entry/Select entries",
         [](Driver& ui) { ui.Click("Clear").Click("Text", [](Driver& text) { text.Keys("Rain\n"); }).Click("OK"); });
    EXPECT_EQ(doc.bikeEntries.CountSelected(), 1);
    EXPECT_FALSE(doc.IsModified());

    Run(CommandId::SelectEntries, [](Driver& ui) {
        ui.Click("Create new group", [](Driver& name) { name.Keys("Wet rides\n"); }).Click("Cancel");
    });
    EXPECT_TRUE(doc.IsModified());
}
