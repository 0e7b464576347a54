#include "app/app_test.h"

class ObjectCommands : public CAppTest
{};

TEST_F(ObjectCommands, ReachThePanelAndTheAdvisor)
{
    CKadzDoc& doc = OpenDiary([](CDiary& diary) { diary.personal.emplace(); });
    Press("F5", [](Driver& ui) { ui.Press(Qt::Key_Escape); });
    Menu("Tools/Heart rate advisor", [](Driver& ui) { ui.Click("Close"); });

    ExpectDialog([](Driver& ui) {
        ui.Click("Create", [](Driver& editor) { editor.Type("name", "Lake").Click("OK"); }).Click("Close");
    });
    EXPECT_TRUE(doc.EditObjects(ObjectKind::Trail, Sport::Running));
    EXPECT_EQ(doc.trails.CountBySport(Sport::Running), 1);
    EXPECT_TRUE(doc.IsModified());
}
