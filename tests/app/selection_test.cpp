#include "app/app_test.h"

#include <QLabel>
#include <QStatusBar>

using testing::Contains;
using testing::Property;

using SelectionCommand = CAppTest;

TEST_F(SelectionCommand, TheStatusPaneFollowsAndOnlyAGroupModifiesTheDiary)
{
    const CKadzDoc& doc = OpenDiary([](CDiary& diary) {
        CDiaryBuilder build(diary);
        build.Ride({.text = "Rain"});
        build.Ride();
    });
    Menu("Entry/Select entries",
         [](Driver& ui) { ui.Click("Clear").Click("Text", [](Driver& text) { text.Keys("Rain\n"); }).Click("OK"); });
    EXPECT_THAT(Frame().statusBar()->findChildren<QLabel*>(), Contains(Property(&QLabel::text, QString("1/2"))));
    EXPECT_FALSE(doc.IsModified());

    Run(CommandId::SelectEntries, [](Driver& ui) {
        ui.Click("Create new group", [](Driver& name) { name.Keys("Wet rides\n"); }).Click("Cancel");
    });
    EXPECT_TRUE(doc.IsModified());
}
