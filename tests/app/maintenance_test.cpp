/*
 * Takes scheduled maintenance through its life: planned, falling due by distance or date, reminded
 * of, carried out, logged and booked as a cost. Dialogs and messages that the program raises by
 * itself are announced with ExpectDialog or ExpectMessage before the action that triggers them, so
 * the order of these calls is part of each test.
 */
#include "app/app_test.h"
#include "app/calendar/kadz_view.h"

using MaintenanceCommands = CAppTest;

TEST_F(MaintenanceCommands, AChainServiceIsScheduledFallsDueAndIsLoggedAndBooked)
{
    CKadzDoc& doc = OpenDiary([](CDiary& diary) {
        diary.setup.SetOption(true, Option::AutomaticAccounting);
        CDiaryBuilder build(diary);
        // 490 lies just below the interval of 500 set further down, so the first check finds
        // nothing due. The later ride of 12.5 brings the sum to 502.5 and makes the service due.
        build.Ride({.date = CDate(1, 12, 2026), .distance = 490.0f});
        build.AccountClass("Parts");
    });
    Menu("Objects/Maintenance types", [](Driver& ui) {
        ui.Click("Create",
                 [](Driver& type) { type.Type("name", "Chain").Choose("accountClass", "Parts").Click("OK"); });
        ui.Click("Close");
    });
    EXPECT_TRUE(doc.IsModified());
    Menu("Entry/Maintenance scheduling", [&](Driver& ui) {
        ui.Click("Create", [&](Driver& plan) {
            plan.Type("name", "Chain service").Choose("bike", "Own").Choose("maintType", "Chain");
            // The start date of 1 December is already past when OK is clicked, so the question has
            // to be announced before that click.
            ExpectMessage(Msg::DateInPast, Answer::Yes);
            plan.Choose("type", "At distance, repeat").Type("date", "1.12.2026").Type("interval", "500").Click("OK");
        });
        ExpectMessage({Msg::NoRecordsFound, "pending shcedule maintenances"});
        ui.Click("Check!").Click("Close");
    });

    Run(CommandId::AddBikeEntry, [&](Driver& ride) {
        // The newline at the end of the typed ride closes its dialog and sets off this chain: the
        // list of due services, the maintenance entry with its cost, and the notice that the cost
        // was booked.
        ExpectDialog([](Driver& due) { due.MoveTo("schedules").Press(Qt::Key_Space).Check("addRecords").Click("OK"); });
        ExpectDialog([](Driver& entry) { entry.Type("cost", "25").Click("OK"); });
        ExpectMessage(Msg::AccountRecordAdded);
        ride.Keys("26.12.2026\t\t\tO\tH\tE\tG\t12.5\t50:00\t\n");
    });

    Menu("Entry/Maintenance entries", [](Driver& ui) {
        EXPECT_EQ(ui.Rows("list"), (std::vector<Cells>{{"26. December 2026", "Own", "Chain"}}));
        ui.Click("Close");
    });
    // This has to be an assertion that stops the test, as the next line reads the front of the
    // list.
    ASSERT_EQ(doc.accounts.CountOfClass(doc.accountClasses.front().GetId()), 1);
    EXPECT_EQ(doc.accounts.front().GetAmount(), 25.0f);
    EXPECT_TRUE(View().GetMonth().FindCellByDay(26)->GetMarks().contains(DayMark::Maintenance));
    EXPECT_TRUE(View().GetMonth().FindCellByDay(26)->GetMarks().contains(DayMark::Account));
    EXPECT_EQ(doc.schedules.CheckAll(doc.bikeEntries), 0);
    // Carrying out the service starts the distance again at 0 and counts one execution, which is
    // why the check above finds nothing due.
    EXPECT_EQ(doc.schedules.front().GetSum(), 0.0f);
    EXPECT_EQ(doc.schedules.front().GetExecuteCount(), 1);
}

TEST_F(MaintenanceCommands, OpeningRemindsOfMaintenanceAndEventsAndSavingOfMaintenance)
{
    // Only registers what to do with a dialog that is still to come, so it must be called before
    // the diary is opened or saved.
    const auto dismiss = [](const char* title) {
        ExpectDialog([title](Driver& ui) {
            EXPECT_EQ(ui.Title(), title);
            ui.Click("Cancel");
        });
    };
    dismiss("Schedule maintenance viewer");
    dismiss("Comming events to remember");
    CKadzDoc& doc = OpenDiary([](CDiary& diary) {
        diary.docInfo.emplace();
        diary.setup.SetOption(true, Option::CheckSchedulesOnSave);
        CDiaryBuilder build(diary);
        build.Schedule("Brakes", "Racer", ScheduleType::AtDate, CDate::Today());
        build.Event(CDate::Today(), "Race");
    });
    Menu("Entry/Events", [](Driver& ui) { ui.ExpectText("count", "1 defined event").Click("Close"); });
    EXPECT_FALSE(doc.IsModified());
    Menu("Entry/General notes", [](Driver& ui) { ui.Click("Create").Type("text", "Won").Click("OK").Click("Close"); });
    EXPECT_TRUE(doc.IsModified());

    // One reminder is announced this time: saving asks about the maintenance again but not about
    // the event.
    dismiss("Schedule maintenance viewer");
    Run(CommandId::FileSave);
}

TEST_F(MaintenanceCommands, EveryNewWindowCountsTheDueSchedulesAgain)
{
    CKadzDoc& doc = OpenDiary([](CDiary& diary) {
        diary.setup.SetOption(false, Option::CheckSchedulesOnLoad);
        CDiaryBuilder(diary).Schedule("Brakes", "Racer", ScheduleType::AtDate, CDate::Today() + 1);
    });
    EXPECT_EQ(doc.schedules.GetDueCount(), 0);
    // Due tomorrow, the schedule was not counted on opening. Moving it to today lets the new
    // window's own count show up as 1.
    doc.schedules.begin()->SetDate(CDate::Today());
    Run(CommandId::NewWindow);
    EXPECT_EQ(doc.schedules.GetDueCount(), 1);
}
