/*
 * Covers maintenance schedules from their creation to the reminder that lists those due. The panel
 * and its editor create, edit, copy and purge them; logging a service executes them; the reminder
 * marks them done and can add log entries on the way. As elsewhere in these dialog tests, expected
 * messages and dialogs are queued before the step that raises them. Dates are reckoned against the
 * test clock, which some tests move.
 */
#include "records/dialogs/maintenance/maint_reminder.h"
#include "records/dialogs/maintenance/schedule_dialogs.h"
#include "support/ui/feature_test.h"

#include <QTest>

using testing::ElementsAre;

namespace {

class Schedules : public CFeatureTest
{
protected:
    // An item view receives its mouse events on the viewport, and visualRect() gives coordinates
    // there, so the click has to go to the viewport and not to the grid. Pending events are
    // handled before returning, so the next step sees the result.
    static void ClickCell(Driver& ui, int row, int column, Qt::KeyboardModifiers modifiers = {})
    {
        auto& grid = ui.Find<CGridCtrl>("schedules");
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, modifiers,
                          grid.visualRect(grid.model()->index(row, column)).center());
        QCoreApplication::processEvents();
    }

    // Bike 0 stands for all bikes. The result is false both when nothing is due, which brings up
    // no message here, and when the reminder is cancelled.
    bool Remind(Id bike = 0, CDate date = CDate::Today())
    {
        return CheckScheduledMaintenance(host, bike, CDiaryHost::WhenNoneIsDue::SayNothing, date);
    }
};

} // namespace

// Works through the editor's refusals one at a time. With all three automatic checks switched off,
// the user is told so twice: on saving a schedule and on closing the panel.
TEST_F(Schedules, ANewOneTakesTheDiarysUnitAndSaysWhenNothingChecksIt)
{
    diary.setup.SetUnit(Unit::Imperial, UnitKind::Distance);
    for (const Option option :
         {Option::CheckSchedulesOnLoad, Option::CheckSchedulesOnAdd, Option::CheckSchedulesOnSave})
        diary.setup.SetOption(false, option);
    build.Bike("Racer");
    build.Bike("Sold").GetAttributes().SetFlag(true, AttributeFlag::Disabled);
    build.MaintType("Chain");

    Drive(CMaintSchedulePanelDlg(nullptr, host), [&](Driver& ui) {
        ui.ExpectDisabled({"Check!", "Purge"}).Click("Create", [&](Driver& editor) {
            EXPECT_THAT(editor.Items("bike"), ElementsAre("Racer"));
            // OK stays off until a name is typed. After that, a missing bike is reported by a
            // message instead.
            editor.ExpectText("type", "At date").ExpectDisabled({"OK", "repeatCount", "increase"});
            ExpectMessage(Msg::MustSelectBike);
            editor.Type("name", "Oil the chain").Click("OK").Choose("bike", "Racer").Choose("maintType", "Chain");
            editor.Choose("type", "At distance, repeat").ExpectText("unit", "miles").Type("interval", "500");
            ExpectMessage(Msg::ErrorReadingDate);
            // February has no 31st, so this is an unreadable date and not one in March.
            editor.Type("date", "31.2.2027").Keys("\n");
            ExpectMessage(Msg::DateInPast, Answer::No);
            // This is the day before today. Answering No keeps the editor open, with the date
            // ready to be corrected.
            editor.Type("date", "25.12.2026").Keys("\n").ExpectFocus("date");
            ExpectMessage(Msg::ScheduleCheckingNotEnabled);
            editor.Type("date", "1.1.2027").Keys("\n");
        });
        EXPECT_THAT(ui.Rows("list"), ElementsAre(Cells{"Oil the chain", "", "Racer", "At distance, repeat"}));
        ExpectMessage(Msg::SchedulesNotChecked);
        ui.Click("Close");
    });
    // The 500 was typed while the unit read miles, and it is stored as miles.
    EXPECT_EQ(diary.schedules.front().GetDistanceInterval(Unit::Imperial), 500.0f);
    EXPECT_EQ(diary.schedules.front().GetDate(), CDate(1, 1, 2027));
}

// The same text is read as days, distance or time depending on the type, and the message names
// what was asked for: an interval for repeating types, a distance or hours for the others. An
// empty message means the text is accepted.
TEST_F(Schedules, TheIntervalIsCheckedAsTheTypeReadsIt)
{
    using enum ScheduleType;
    const auto zero = [](const char* noun) { return Message(Msg::MustBeAboveZero, noun); };
    // "30 days" passes because the number in front is enough. Days must fit 1-32767, distances may
    // be fractions, "inf" is refused like a zero, and "0:30" is a valid half hour.
    const std::tuple<ScheduleType, const char*, std::optional<Message>> cases[] = {
        {AtDateRepeating, "30 days", {}},
        {AtDateRepeating, "-3", zero("Interval")},
        {AtDateRepeating, "70000", Message(Msg::ValueOutOfRange, "Interval", "1-32767")},
        {AtDistanceRepeating, "0.5", {}},
        {AtDistance, "0", zero("Distance")},
        {AtDistance, "inf", zero("Distance")},
        {AtTimeRepeating, "0:30", {}},
        {AtTimeRepeating, "0:00", zero("Interval")},
        {AtTime, "1:2:3:4:5", zero("Hours")},
        {Unknown, "1", Msg::UnknownType}};
    for (const auto& [type, text, message] : cases) {
        ScheduleForm form{CMaintSchedule()};
        form.type = type;
        form.interval = text;
        // An accepted interval yields no verdict at all, so the message may be read only after
        // testing for one.
        const Verdict verdict = CheckScheduleInterval(form);
        EXPECT_EQ(verdict ? verdict->message : std::nullopt, message) << text;
    }
}

TEST_F(Schedules, EditingShowsTheProgressAndANewDateRestartsTheCount)
{
    const Id first = build.Ride({.date = CDate(1, 12, 2026), .distance = 100.0f, .gear = "Racer"}).GetId();
    build.Ride({.date = CDate(2, 12, 2026), .distance = 50.0f, .gear = "Racer"});
    CMaintSchedule& schedule =
        build.Schedule("Chain", "Racer", ScheduleType::AtDistanceRepeating, CDate(1, 12, 2026), 500.5f);
    // The first ride is marked as counted, so just the 50 km of the second are progress. With one
    // execution and an increase of 100, the next service is at 1001.0, twice the interval of
    // 500.5, and 951.0 are missing.
    schedule.SetLastCountedEntryId(first);
    schedule.SetExecuteCount(1);
    schedule.SetIncrease(100.0f);
    build.Schedule("Brakes", "Racer", ScheduleType::AtDate, CDate(1, 1, 2027)).SetDone(true);

    Drive(CMaintSchedulePanelDlg(nullptr, host), [&](Driver& ui) {
        ui.DoubleClick("list", "Chain", [](Driver& editor) {
            editor.ExpectText("interval", "500.5").ExpectText("nextAt", "1001.0").ExpectText("missing", "951.0");
            editor.Screenshot("schedule-progress").Type("date", "27.12.2026").Click("OK");
        });
        // Saving a finished schedule asks whether it should be open again, and Yes clears its done
        // flag.
        ExpectMessage(Msg::MarkScheduleUndone, Answer::Yes);
        ui.DoubleClick("list", "Brakes", [](Driver& editor) { editor.Click("OK"); }).Click("Close");
    });
    // CheckDue() counts again from the rides. Both lie before the new date of 27 December, so the
    // sum is 0, while the interval has kept its value.
    schedule.CheckDue(diary.bikeEntries);
    EXPECT_EQ(schedule.GetSum(), 0.0f);
    EXPECT_EQ(schedule.GetDistanceInterval(), 500.5f);
    EXPECT_FALSE(diary.schedules.FindByName("Brakes")->IsDone());
}

TEST_F(Schedules, ACopyKeepsTheUnitOfItsSource)
{
    build.Schedule("Chain", "Racer", ScheduleType::AtDistance, CDate(1, 12, 2026), 500.0f);
    // The diary changes to miles after the schedule was made in kilometres. The copy must open in
    // km, or its 500 would be saved as miles.
    diary.setup.SetUnit(Unit::Imperial, UnitKind::Distance);
    Drive(CMaintSchedulePanelDlg(nullptr, host), [](Driver& ui) {
        ui.Pick("list", "Chain").Click("Copy", [](Driver& editor) {
            editor.ExpectText("interval", "500").ExpectText("unit", "km").Type("name", "Cassette").Click("OK");
        });
        ui.Click("Close");
    });
    EXPECT_EQ(diary.schedules.FindByName("Cassette")->GetDistanceInterval(Unit::Metric), 500.0f);
}

// Chain is finished on 1 November and Fork on 1 December, both by a logged service. Purging on 1
// December removes Chain alone.
TEST_F(Schedules, PurgingGoesByTheDayOnWhichOneWasFinished)
{
    clock.SetToday(CDate(1, 11, 2026));
    for (const char* name : {"Chain", "Fork"})
        build.Schedule(name, "Racer", ScheduleType::AtDistance, CDate::Today(), 500.0f);
    ExecuteSchedulesForEntry(diary, build.Service(CDate::Today(), "Racer", "Chain"));
    clock.SetToday(CDate(1, 12, 2026));
    // Chain is serviced a second time. This must not move the day on which it was finished, or it
    // would look as recent as Fork and survive the purge.
    for (const char* name : {"Chain", "Fork"})
        ExecuteSchedulesForEntry(diary, build.Service(CDate::Today(), "Racer", name));

    CMaintSchedulePanelDlg panel(nullptr, host);
    Drive(panel, [](Driver& ui) { ui.Click("Purge").ExpectText("count", "1 object").Click("Close"); });
    EXPECT_TRUE(panel.HasChanged());
    EXPECT_EQ(diary.schedules.front().GetName(), "Fork");
}

// Brakes was due two days ago. Fork became due on 3 December, when a ride of 2 hours exceeded its
// one hour. Lights is overdue too, but belongs to another bike and must not appear.
TEST_F(Schedules, TheReminderOfOneBikeChangesNothingOnCancelButItsWidths)
{
    EXPECT_FALSE(Remind());
    build.Ride({.date = CDate(3, 12, 2026), .time = 7200.0f, .gear = "Racer"});
    const CMaintSchedule& brakes = build.Schedule("Brakes", "Racer", ScheduleType::AtDate, CDate(24, 12, 2026));
    build.Schedule("Fork", "Racer", ScheduleType::AtTime, CDate(1, 12, 2026), 3600.0f);
    build.Schedule("Lights", "Tourer", ScheduleType::AtDate, CDate(1, 12, 2026));

    ExpectDialog([](Driver& ui) {
        EXPECT_EQ(ui.Title(), "Schedule maintenance viewer: Racer");
        // Two clicks on the status cancel each other out, a click in another column does nothing,
        // and neither does one with Shift. Nothing is marked after these four, which is why OK is
        // still off.
        ClickCell(ui, 0, kDueStatusColumn);
        ClickCell(ui, 0, kDueStatusColumn);
        ClickCell(ui, 0, 2);
        ClickCell(ui, 1, kDueStatusColumn, Qt::ShiftModifier);
        ui.ExpectDisabled({"OK", "addRecords"});
        ClickCell(ui, 0, kDueStatusColumn);
        EXPECT_THAT(
            ui.Rows("schedules"),
            ElementsAre(Cells{"1", "24. December 2026", "Brakes", "At date", "Brakes", "Racer", "-2", "Done"},
                        Cells{"2", "03. December 2026", "Fork", "At Time", "Fork", "Racer", "2:00:00", "Not done"}));
        ui.Screenshot("due-maintenance").Find<CGridCtrl>("schedules").setColumnWidth(2, 200);
        ui.Click("Cancel");
    });
    EXPECT_FALSE(Remind(brakes.GetBikeId()));
    // The mark set before Cancel is gone and the diary does not count as modified, although the
    // column width was kept: 200 pixels, stored as 3000.
    EXPECT_FALSE(host.modified || brakes.IsDone() || brakes.IsMarkedDone());
    EXPECT_EQ(diary.settings.GetInt({SettingsGroup::ScheduleViewer, 1002}, 0), 3000);
}

// A, B and C are marked done and D is not. Three entry dialogs follow, and just the second is
// accepted.
TEST_F(Schedules, EachOneDoneStartsAfreshFromTheDateLastLogged)
{
    for (const char* name : {"A", "B", "C", "D"})
        build.Schedule(name, "Racer", ScheduleType::AtDateRepeating, CDate(1, 12, 2026), 30.0f);
    const auto cancel = [](Driver& entry) { entry.Click("Cancel"); };
    ExpectDialog([](Driver& ui) {
        for (const int row : {0, 1, 2})
            ClickCell(ui, row, kDueStatusColumn);
        ui.Check("addRecords").Click("OK");
    });
    ExpectDialog(cancel);
    ExpectDialog([](Driver& entry) { entry.Click("OK"); });
    ExpectDialog(cancel);
    EXPECT_TRUE(Remind(0, CDate(10, 12, 2026)));

    std::vector<CDate> dates;
    for (const CMaintSchedule& schedule : diary.schedules)
        dates.push_back(schedule.GetDate());
    // Each restarts 30 days after a base date. A was cancelled before anything was logged and
    // counts from today, 26 December, to 25 January. B was logged on 10 December and leads to 9
    // January; C, though cancelled, takes over that date. D keeps its own.
    EXPECT_THAT(dates, ElementsAre(CDate(25, 1, 2027), CDate(9, 1, 2027), CDate(9, 1, 2027), CDate(1, 12, 2026)));
    EXPECT_EQ(diary.maintEntries.size(), 1u);
    EXPECT_TRUE(host.modified);
}
