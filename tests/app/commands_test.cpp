#include "app/app_test.h"

using testing::ElementsAre;

class Commands : public CAppTest
{};

TEST_F(Commands, TheMenusFollowWhetherADocumentIsOpen)
{
    EXPECT_THAT(MenuItems(""), ElementsAre("File", "View", "Setup", "Help"));
    EXPECT_FALSE(IsEnabled(CommandId::HeartRateMonitors));
    OpenDiary();
    EXPECT_THAT(MenuItems(""), ElementsAre("File", "Objects", "Entry", "Accounting", "View", "Report", "Goals",
                                           "Options", "Tools", "Window", "Help"));
    Menu("File/Close");
    EXPECT_THAT(MenuItems("File"), testing::Not(testing::Contains("Close")));
}

TEST_F(Commands, AreReachedByMenuAndByKey)
{
    const CKadzDoc& doc = OpenDiary([](CDiary& diary) { CDiaryBuilder(diary).Monitor("Pulse 3"); });
    Menu("Objects/Heart rate monitors", [](Driver& ui) { ui.Press(Qt::Key_Escape); });
    EXPECT_FALSE(doc.IsModified());
    Press("F7", [](Driver& ui) { ui.PickRow("list", 0).Click("Use as default HRM").Click("Close"); });
    EXPECT_TRUE(doc.IsModified());
}
