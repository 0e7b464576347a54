/*
 * Works through the goal panel, the goal editor and the goal analysis over two distance goals for
 * one bike, one for 2025 and one for 2026. The editor is given goals inside and outside the diary,
 * and the tests look at the goal object after OK or Cancel. The analysis test scripts its dialog
 * first, then calls RunGoalAnalysis and looks at the written file, the launches and the
 * selections.
 */
#include "records/dialogs/goals/analyse_goals_dlg.h"
#include "records/dialogs/goals/goal_dlg.h"
#include "records/dialogs/goals/goal_panel_dlg.h"
#include "support/files.h"
#include "support/ui/feature_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class GoalDialogs : public CFeatureTest
{
protected:
    GoalDialogs()
    {
        build.Ride({.date = CDate(5, 3, 2026), .distance = 120.0f, .gear = "Racer"});
        build.Bike("Tourer");
        build.Bike("Sold").GetAttributes().SetDisabled(true);
        // The ride above has the same name for its gear, and the editor lists a single Racer, so
        // both mean one bike.
        const std::vector racer{build.Bike("Racer").GetId()};
        build.Goal("Last year", GoalType::BikeDistance, CDate(1, 1, 2025), CDate(31, 12, 2025), 4000.0f, racer);
        build.Goal("This year", GoalType::BikeDistance, CDate(1, 1, 2026), CDate(31, 12, 2026), 5000.0f, racer);
    }
};

} // namespace

TEST_F(GoalDialogs, ThePanelListsOneTypeAndStateAndRemembersThem)
{
    Drive(CGoalPanelDlg(nullptr, diary), [&](Driver& ui) {
        // The panel opens with the active goals only, which leaves out the one that ended in 2025.
        EXPECT_THAT(ui.Rows("list"), ElementsAre(Cells{"This year", "Active"}));
        ui.Choose("filter", "All goals").Pick("list", "Last year").Screenshot("goal-panel");
        // The copy takes over the bike of its source; the single object id checked below comes
        // from here.
        ui.Click("Copy", [](Driver& goal) { goal.Type("name", "Again").Screenshot("period-goal").Click("OK"); });
        ExpectMessage({Msg::ConfirmDeleteSelected, "goal"}, Answer::Yes);
        ui.Pick("list", "Last year").Click("Delete");
        EXPECT_THAT(ui.Items("list"), ElementsAre("Again", "This year"));
        ui.Choose("type", CGoal::TypeName(GoalType::WeeklyTotalTime)).ExpectText("count", "(0 goals)").Click("Close");
    });
    Drive(CGoalPanelDlg(nullptr, diary), [&](Driver& ui) {
        // The second panel starts with the type chosen last in the first one. A goal for total
        // time has no bikes to refer to and no count, so those fields are disabled.
        ui.Click("Create", [&](Driver& goal) {
            goal.ExpectDisabled({"references", "count"}).Type("name", "Stay fit").Type("to", "31.12.2026");
            ExpectMessage({Msg::MustBeAboveZero, "Time"});
            // The target is read as hours, minutes and seconds: 103 * 3600 + 30 * 60 = 372,600.
            goal.Click("OK").Type("target", "103:30:00").Type("from", "1.12.2026").Screenshot("total-goal").Click("OK");
        });
        ui.Click("Close");
    });
    EXPECT_EQ(diary.goals.FindByName("Again")->GetObjectIds().size(), 1U);
    EXPECT_EQ(diary.goals.FindByName("Stay fit")->GetTarget(), 372600.0f);
    EXPECT_EQ(diary.settings.GetWord({SettingsGroup::GoalPanel, 1}, 0), 601);
}

TEST_F(GoalDialogs, AGoalIsCheckedInOrderAndCancelLeavesItAlone)
{
    const auto goal = NewGoal(GoalType::LongTrainings, diary.setup);
    Drive(CGoalDlg(nullptr, diary, *goal), [&](Driver& ui) {
        // Queues the message, presses Enter and checks which field gets the focus. It returns the
        // driver so that the correction can follow in the same chain. Each step mends just the
        // refused field, so the next message shows which check comes after it.
        const auto refuses = [&](const Message& message, const char* field) -> Driver& {
            ExpectMessage(message);
            return ui.Keys("\n").ExpectFocus(field);
        };
        refuses({Msg::NameRequired, "goal"}, "name").Type("name", "Centuries").Type("target", "-5");
        refuses({Msg::MustBeAboveZero, "Distance"}, "target").Type("target", "160,9").Type("to", "31.4.2027");
        refuses(Msg::ErrorReadingDate, "to").Type("to", "1.1.2026");
        // 1 January 2026 can be read as a date, unlike 31 April, but lies before the start, and
        // the focus goes to the start date.
        refuses(Msg::FromToDateMismatch, "from").Type("to", "1.6.2027");
        refuses({Msg::MustBeAboveZero, "Count"}, "count").Type("count", "5");
        refuses(Msg::MustSelectReference, "references");
        EXPECT_THAT(ui.Items("references"), ElementsAre("Racer", "Tourer"));
        // Without the filter the disabled bike Sold is listed too, and the pick of Tourer outlasts
        // the refilled list.
        ui.Pick("references", "Tourer").Check("attributeFilters", false).ExpectText("selectionCount", "1 selected.");
        EXPECT_THAT(ui.Items("references"), ElementsAre("Racer", "Sold", "Tourer"));
        ui.Click("Cancel");
    });
    // Most fields had been filled in by then, so this shows that the editor works on its own
    // values until OK.
    EXPECT_EQ(goal->GetName(), "");
    EXPECT_EQ(goal->GetCount(), 0);
}

TEST_F(GoalDialogs, AWeeklyGoalIsAlignedToWeeksWithinOneYear)
{
    diary.setup.SetAllUnits(Unit::Imperial);
    const Id group = build.Group("Club rides", {}).GetId();
    const auto goal = NewGoal(GoalType::WeeklyBikeDistance, diary.setup);
    EXPECT_TRUE(Drive(CGoalDlg(nullptr, diary, *goal), [&](Driver& ui) {
        ui.ExpectText("unit", "miles").Type("name", "Base miles").Type("target", "100").Pick("references", "Racer");
        // 1 January 2022 is a Saturday. Leaving the field with Tab moves it on to Monday the 3rd,
        // where week 1 begins.
        ui.Type("from", "1.1.2022").Keys("\t").ExpectText("from", "03. January 2022").ExpectText("fromWeek", "Week 1");
        ExpectMessage(Msg::GoalDatesNotInSameYear);
        // With alignment off the end can be the same day as the start, which has a message of its
        // own.
        ui.Click("OK").Check("align", false).Type("to", "3.1.2022");
        ExpectMessage(Msg::GoalDatesEqual);
        // The calendar option stays disabled until a group is chosen.
        ui.Click("OK").Check("align").ExpectDisabled({"groupInCalendar"}).Choose("selectGroup", "Club rides");
        ui.Check("groupInCalendar").Find<QComboBox>("marker").setCurrentIndex(2);
        ui.Type("to", "31.12.2022").Screenshot("weekly-goal").Keys("\n");
    }));
    // 31 December 2022 is a Saturday, so its week is not complete and the goal ends on Sunday the
    // 25th. Moving on to the next Sunday would lead into another year.
    EXPECT_EQ(goal->GetToDate(), CDate(25, 12, 2022));
    EXPECT_EQ(goal->GetMarker(), kGoalMarkers[2]);
    EXPECT_EQ(goal->GetSelectGroupId(), group);
    EXPECT_TRUE(goal->UsesSelectGroupInCalendar());
    EXPECT_FALSE(goal->UsesSelectGroupInAnalysis());
}

TEST_F(GoalDialogs, OnlyAWeeklyGoalNamesTheWeeksOfItsDates)
{
    const std::vector racer{diary.bikes.FindByName("Racer")->GetId()};
    // 2 March 2026 is the Monday of week 10 and 5 March its Thursday, so typing the new date must
    // not change the text.
    const std::pair<GoalType, const char*> cases[] = {{GoalType::BikeDistance, ""},
                                                      {GoalType::WeeklyBikeDistance, "Week 10"},
                                                      {GoalType::WeeklyTotalTime, "Week 10"}};
    for (const auto& [type, week] : cases) {
        CGoal& goal = build.Goal("Spring", type, CDate(2, 3, 2026), CDate(31, 5, 2026), 100.0f, racer);
        Drive(CGoalDlg(nullptr, diary, goal), [&](Driver& ui) {
            ui.ExpectText("fromWeek", week).Type("from", "5.3.2026").Keys("\t").ExpectText("fromWeek", week);
            ui.Screenshot("goal-weeks-" + std::to_string(static_cast<int>(type))).Click("Cancel");
        });
    }
}

TEST_F(GoalDialogs, TheAnalysisIsWrittenAndShownAndLeavesEverySportsSelectionAsItWas)
{
    CRunningEntry& run = build.Run();
    // The mocked selection drops the run, which lets the test see that the analysis puts the old
    // selection back. It may be called once, so only the first of the two dialogs presses the
    // button.
    EXPECT_CALL(host, SelectEntries(Sport::Bicycle, CDiaryHost::Sports::Any)).WillOnce([&] {
        run.SetSelected(false);
        return true;
    });
    const std::string path = TempPath("GOALS.TXT").toStdString();
    ExpectDialog([&](Driver& ui) { ui.Click("Select training entries").Type("fileName", path).Click("OK"); });
    RunGoalAnalysis(host);
    EXPECT_TRUE(run.IsSelected());
    EXPECT_THAT(ReadBytes(path), HasSubstr("1 out of 2 defined goals analysed."));
    EXPECT_FALSE(diary.goals.FindByName("Last year")->IsSelected());
    EXPECT_EQ(desktop.launches.size(), 1U);

    // No goal has this type, so a message comes up and nothing more is launched; the count stays
    // at 1.
    ExpectDialog([&](Driver& ui) { ui.PickRow("types", 7).Type("fileName", path).Click("OK"); });
    ExpectMessage(Msg::NoGoalsAnalysed);
    RunGoalAnalysis(host);
    EXPECT_EQ(desktop.launches.size(), 1U);
}
