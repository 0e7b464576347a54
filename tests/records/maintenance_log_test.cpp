/*
 * Drives the maintenance log's dialogs as a user would and then checks what ended up in the diary:
 * log entries, account records, schedules and maintenance types. Drive() runs a dialog with a
 * script, and nested scripts handle the dialogs opened by a click. Messages and unscripted dialogs
 * are announced with ExpectMessage() and ExpectDialog() before the step that brings them up, so
 * their order is part of each test. The last test calls the automatic logging directly, without a
 * dialog.
 */
#include "records/dialogs/maintenance/maint_entry_dlg.h"
#include "records/dialogs/maintenance/maint_panel_dlg.h"
#include "records/dialogs/maintenance/maint_type_dialogs.h"
#include "records/maintenance/maint_log.h"
#include "support/ui/feature_test.h"

using testing::ElementsAre;

namespace {

// Chain and Overhaul have different account classes and Wash has none, which decides whether a
// cost can be booked and whether the user must choose a class. The two rides leave the Racer's
// odometer at 1042.5 after 1 December and at 1100 after 20 December, the readings a new entry
// proposes by its date.
class MaintenanceLog : public CFeatureTest
{
protected:
    MaintenanceLog()
    {
        diary.CreateBuiltinMaintTypes();
        diary.setup.SetOption(true, Option::AutomaticAccounting);
        profile.WriteString("intl", "sCurrency", "€");
        build.MaintType("Chain").SetAccountClassId(build.AccountClass("Parts").GetId());
        build.MaintType("Overhaul").SetAccountClassId(build.AccountClass("Workshop").GetId());
        build.MaintType("Wash");
        build.Ride({.date = CDate(1, 12, 2026), .gear = "Racer", .odoBefore = 1000.0f, .odoAfter = 1042.5f});
        build.Ride({.date = CDate(20, 12, 2026), .gear = "Racer", .odoBefore = 1042.5f, .odoAfter = 1100.0f});
    }
};

} // namespace

// One entry with three types is created, after several refused attempts. It must book a single
// account record and execute the Chain schedule, although far fewer than its 5000 km have been
// ridden.
TEST_F(MaintenanceLog, ANewEntryBooksItsCostAndExecutesItsSchedules)
{
    const CMaintSchedule& schedule =
        build.Schedule("Chain", "Racer", ScheduleType::AtDistanceRepeating, CDate(1, 1, 2026), 5000.0f);
    // The new entry starts on this date, after the second ride, and so proposes 1100 for the
    // odometer.
    host.currentDate = CDate(21, 12, 2026);
    CMaintPanelDlg panel(nullptr, host);
    Drive(panel, [&](Driver& ui) {
        ui.Click("Create", [&](Driver& entry) {
            // Neither refusal closes the dialog: OK first asks for an object, and once there is
            // one, for a service type.
            ExpectMessage(Msg::MustSelectObject);
            entry.ExpectDisabled({"date", "odo", "cost"}).Click("OK").Choose("object", "Racer");
            ExpectMessage(Msg::MustSelectServiceType);
            // A decimal comma is accepted and shown as 12.50 afterwards.
            entry.Click("OK").Pick("services", "Wash").ExpectText("odo", "1100").Type("cost", "12,5");
            // Wash alone has no account class, so no record can be asked for. The picks add up,
            // which makes 3 selected types in the end.
            entry.ExpectDisabled({"addAccountRecord"}).Pick("services", "Chain").Pick("services", "Overhaul");
            entry.ExpectText("cost", "12.50").ExpectText("count", "3 selected");
            ExpectMessage(Msg::ErrorReadingDate);
            // An empty date is refused on Enter. With 5 December the proposed odometer reading
            // falls back to 1042.5, the state after the first ride.
            entry.Type("date", "").Keys("\n").Type("date", "5.12.2026").Type("description", "New chain");
            entry.ExpectText("odo", "1042.5");
            // Parts and Workshop both come into question among the picked types, so OK asks for
            // the class before it reports the added record.
            ExpectDialog([](Driver& choice) { choice.Pick("choices", "Workshop").Click("OK"); });
            ExpectMessage(Msg::AccountRecordAdded);
            entry.Click("OK");
        });
        EXPECT_THAT(ui.Rows("list"), ElementsAre(Cells{"05. December 2026", "Racer", "Chain,..."}));
        ui.ExpectText("count", "1 entry").Click("Close");
    });

    EXPECT_TRUE(panel.HasChanged());
    ASSERT_EQ(diary.accounts.size(), 1u);
    const CAccount& record = diary.accounts.front();
    // The entry keeps the id of its record, which is how a later edit finds the amount to update.
    EXPECT_EQ(diary.maintEntries.front().GetAccountRecordId(), record.GetId());
    EXPECT_EQ(record.GetClassId(), build.AccountClass("Workshop").GetId());
    EXPECT_EQ(record.GetAmount(), 12.5f);
    // The euro sign is held as one byte, the place it has in Windows-1252, and not as the several
    // bytes it takes in UTF-8.
    EXPECT_EQ(record.GetCurrencySymbol(), "\x80");
    EXPECT_EQ(schedule.GetExecuteCount(), 1);
    // The schedule restarts from the date of the entry, not from today or the host's date.
    EXPECT_EQ(schedule.GetDate(), CDate(5, 12, 2026));
}

// Only the edit asks about the account record and changes it to 8. The copy with cost 99 and the
// deletion of both entries bring up no such question, and the record outlives them.
TEST_F(MaintenanceLog, EditingUpdatesTheAccountRecordWhichNeitherCopyingNorDeletingTouches)
{
    const CAccount& record = build.Account(CDate(2, 12, 2026), "Parts", 5.0f);
    build.Service(CDate(2, 12, 2026), "Racer", "Wash", 1000.0f).SetAccountRecordId(record.GetId());
    diary.setup.SetUnit(Unit::Imperial, UnitKind::Distance);
    Drive(CMaintPanelDlg(nullptr, host), [&](Driver& ui) {
        ExpectMessage(Msg::UpdateAccountRecord, Answer::Yes);
        ui.DoubleClick("list", "Wash",
                       [](Driver& entry) { entry.ExpectText("odo", "621.37").Type("cost", "8").Click("OK"); });
        // The dialog showed 1000 km as 621.37 miles. Saving without touching that field may cost
        // no more than the rounding, since 621.37 miles are about 999.998 km.
        EXPECT_NEAR(diary.maintEntries.front().GetOdoInUnit(Unit::Metric), 1000.0f, 0.01f);

        ui.Click("Copy", [](Driver& copy) { copy.ExpectFocus("odo").Type("cost", "99").Click("OK"); });
        ExpectMessage({Msg::ConfirmDeleteSelected, "maintenance records"}, Answer::Yes);
        // With two rows selected, editing and copying are off while deleting still works.
        ui.PickRow("list", 0).PickRow("list", 1, Qt::ShiftModifier).ExpectDisabled({"Edit", "Copy"}).Click("Delete");
        ui.ExpectText("count", "0 entries").Click("Close");
    });
    EXPECT_EQ(record.GetAmount(), 8.0f);
    EXPECT_EQ(record.GetClassId(), build.AccountClass("Parts").GetId());
}

// The entry edited here is a loose copy outside the diary. Cancel must leave its object type
// alone, although the dialog had been switched to bikes.
TEST_F(MaintenanceLog, ACopyKeepsItsObjectTypeAndANewTypeSurvivesCancel)
{
    CWheel& wheel = build.WheelOn("Racer", "Aero", WheelPosition::Back);
    // A disabled wheel must not be offered, so the list holds just the one on the Racer.
    build.Wheel("Retired").SetDisabled(true);
    CMaintEntry copy;
    copy.SetObjectType(MaintObjectType::Wheel);
    copy.SetObjectId(wheel.GetId());

    CMaintEntryDlg editor(nullptr, diary, copy);
    EXPECT_FALSE(Drive(editor, [](Driver& ui) {
        EXPECT_THAT(ui.Items("object"), ElementsAre("Aero  @Racer  (back)"));
        ui.ExpectText("object", "Aero  @Racer  (back)");
        // The new type takes over the object type chosen in the entry dialog, here Wheel, and is
        // selected at once.
        ui.Click("New", [](Driver& type) { type.ExpectDisabled({"showDistance"}).Type("name", "Truing").Click("OK"); });
        EXPECT_THAT(ui.SelectedItems("services"), ElementsAre("Truing"));
        ui.ExpectDisabled({"odo"}).Choose("objectType", "Bikes").ExpectText("object", "").Click("Cancel");
    }));
    // The entry was cancelled, but the new type is already in the diary, so the caller must still
    // learn of a change.
    EXPECT_TRUE(editor.HasChanged());
    EXPECT_EQ(copy.GetObjectType(), MaintObjectType::Wheel);
    EXPECT_EQ(build.MaintType("Truing").GetObjectType(), MaintObjectType::Wheel);
}

TEST_F(MaintenanceLog, TypesWarnOfAnyUseAndKeepTheBuiltInOnesSafe)
{
    // Chain goes into the second type slot of an entry whose first is Wash. A search of the first
    // slots alone would miss this use; Cables is used by a schedule and by no entry.
    build.Service(CDate(2, 12, 2026), "Racer", "Wash").SetTypeId(build.MaintType("Chain").GetId(), 1);
    build.Schedule("Cables", "Racer", ScheduleType::AtDate, CDate(1, 1, 2027));
    Drive(CMaintTypesDlg(nullptr, diary), [&](Driver& ui) {
        for (const char* used : {"Chain", "Cables"}) {
            ExpectMessage({Msg::DeleteInUse, "maintenance type"}, Answer::No);
            ui.Pick("list", used).Click("Delete");
        }
        ui.DoubleClick("list", "Overhaul", [](Driver& type) {
            EXPECT_EQ(type.Title(), "Edit maintenance type information");
            type.ExpectText("accountClass", "Workshop").Click("Clear class").Click("OK");
        });
        // Overhaul moves to the general types, which leaves Chain, Wash and Cables in the list
        // shown.
        ui.Click("Change type", [](Driver& choice) { choice.Pick("choices", "General").Click("OK"); });
        ui.ExpectFocus("list").ExpectText("count", "(3 types)").Screenshot("maintenance-types");
        ui.Choose("objectType", "General").ExpectFocus("objectType");
        EXPECT_THAT(ui.Rows("list"), ElementsAre(Cells{"Gearing-data changes", "(p)", ""}, Cells{"Overhaul", "", ""}));
        // No dialog is expected from this double click: a built-in type, marked (p), can be
        // neither edited, moved nor deleted.
        ui.DoubleClick("list", "(p)").ExpectDisabled({"Edit", "Change type", "Delete"}).Click("Close");
    });
}

// The option switches automatic logging as a whole, and the mode refines it: 0 logs nothing, 1
// asks before adding a duplicate, 2 adds it without asking.
TEST_F(MaintenanceLog, GearingChangesAreLoggedAsTheSettingsSay)
{
    const Id id = build.Bike("Racer").GetId();
    // Returns the number of entries in the diary so far, so the figures below are running totals.
    const auto log = [&](int mode, MaintObjectType type) {
        profile.WriteInt("Options", "AutoEventMode", mode);
        AddAutomaticMaintenanceEntry(diary, type, id);
        return diary.maintEntries.size();
    };
    diary.setup.SetOption(false, Option::AutomaticMaintenanceLog);
    EXPECT_EQ(log(2, MaintObjectType::Bike), 0u);
    diary.setup.SetOption(true, Option::AutomaticMaintenanceLog);
    EXPECT_EQ(log(0, MaintObjectType::Bike), 0u);
    EXPECT_EQ(log(1, MaintObjectType::Bike), 1u);
    EXPECT_EQ(DescribeMaintEntry(diary, diary.maintEntries.front()),
              (Cells{"26. December 2026", "Racer", "Gearing-data changes"}));
    // The same id under another object type is no duplicate, and no question comes up.
    EXPECT_EQ(log(1, MaintObjectType::Wheel), 2u);
    ExpectMessage(Msg::DuplicateMaintenanceEntry, Answer::No);
    EXPECT_EQ(log(1, MaintObjectType::Bike), 2u);
    EXPECT_EQ(log(2, MaintObjectType::Bike), 3u);
}
