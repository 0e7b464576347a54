/*
 * Reaches the object panel by key and from the document, and checks that a trail edited there
 * shows up in the document and the calendar. Scripts for dialogs and messages are set up before
 * the call that opens them.
 */
#include "app/app_test.h"
#include "app/calendar/kadz_view.h"

class ObjectCommands : public CAppTest
{};

TEST_F(ObjectCommands, ReachThePanelAndTheAdvisor)
{
    CKadzDoc& doc = OpenDiary([](CDiary& diary) { diary.personal.emplace(); });
    Press("F5", [](Driver& ui) { ui.Press(Qt::Key_Escape); });
    Menu("Tools/Heart rate advisor", Close);

    ExpectDialog([](Driver& ui) {
        ui.Click("Create", [](Driver& editor) { editor.Type("name", "Lake").Click("OK"); }).Click("Close");
    });
    EXPECT_TRUE(doc.EditObjects(ObjectKind::Trail, Sport::Running));
    EXPECT_EQ(doc.trails.CountBySport(Sport::Running), 1);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(ObjectCommands, TheCalendarShowsATrailsNewLength)
{
    OpenDiary([](CDiary& diary) {
        CDiaryBuilder build(diary);
        build.Trail("Lake", Sport::Running).SetLength(10.0f);
        build.Run({.distance = 10.0f, .trail = "Lake"});
    });
    // The calendar cell has to show the distance, since that is where the new length is read off
    // at the end.
    Doc().viewOptions.GetCurrentOption()->SetViewDataKind(Sport::Running, ViewDataKind::Distance);
    // The run is as long as its trail, 10. Answering Yes carries the change to 12 over to that one
    // run.
    ExpectMessage(Msg::UpdateRunningTrailLength, Answer::Yes);
    ExpectMessage("1 training entries updated.");
    Press("F5", [](Driver& ui) {
        ui.Choose("kind", "Trails").Choose("sport", "Running");
        ui.DoubleClick("list", "Lake", [](Driver& editor) { editor.Type("length", "12").Click("OK"); }).Click("Close");
    });
    EXPECT_THAT(View().GetMonth().FindCellByDay(CDate::Today().GetDay())->GetLines().at(0).value,
                testing::StartsWith("12"));
}
