/*
 * Runs the panel that lists the entries of each sport, and the dialog for the entry options. The
 * panel scripts pick rows, press its buttons and answer the dialogs that these open, while the
 * lists, counts and disabled buttons are checked along the way. Each opening builds a new dialog
 * object, so whatever a later one still knows must have been stored by an earlier one. Open
 * reports a change to the diary, which a change to the view alone is not.
 */
#include "entries/dialogs/entry_options_dlg.h"
#include "entries/dialogs/entry_panel_dlg.h"
#include "entries/entry_test.h"

using testing::ElementsAre;

namespace {

class EntryPanel : public CEntryTest
{
protected:
    /// True when the panel changed the diary.
    bool Open(Driver::Script script)
    {
        CEntryPanelDlg panel(nullptr, host);
        Drive(panel, std::move(script));
        return panel.HasChanged();
    }
};

using EntryOptions = CEntryTest;

} // namespace

TEST_F(EntryPanel, ListsEachSportAndRemembersItsStateOnClose)
{
    // This ride has both a result and checkpoints, which gives its row the marks "+*"; the next
    // one has neither, nor a trail. The third is not selected and stays hidden until showAll is
    // ticked.
    CBikeEntry& race = build.Ride({.date = CDate(5, 3, 2026), .start = 34200.0f, .gear = "Racer", .trail = "Hills"});
    race.SetResult({});
    AddCheckPoints(race.GetCheckPoints());
    build.Ride({.date = CDate(7, 3, 2026), .trail = ""});
    build.Ride({.date = CDate(8, 3, 2026), .selected = false});
    for (const Sport sport : {Sport::Running, Sport::Ski, Sport::Swimming, Sport::Weight})
        build.Entry(sport);
    // Clicks the sport before reading, so each call also leaves the panel on that sport. The last
    // two columns differ by sport: a running row ends in its time, a ski row in its distance.
    const auto tail = [](Driver& ui, const char* sport) {
        const Cells row = ui.Click(sport).Rows("list").at(0);
        return row.at(3) + "|" + row.at(4);
    };

    EXPECT_FALSE(Open([&](Driver& ui) {
        EXPECT_THAT(ui.Rows("list"), ElementsAre(Cells{diary.bikeEntries[1].GetDateText(), "", "", "(unknown)", "Own"},
                                                 Cells{race.GetDateText(), "09:30", "+*", "Hills", "Racer"}));
        ui.Pick("list", "Hills").ExpectEnabled({"Copy", "Edit checkpoints", "Select entries"}).Screenshot("entries");
        const int listWidth = ui.Find("list").width();
        ui.Window().resize(ui.Window().size() + QSize(200, 0));
        // The list must take up the whole of the 200 pixels by which the window grew.
        EXPECT_EQ(ui.MoveTo("list").Find("list").width(), listWidth + 200);
        // Two of the three rides are listed, and the number in brackets counts them all. Shift
        // then extends the selection to a second row, which rules out the commands that need a
        // single entry.
        ui.Choose("order", "Ascending").ExpectText("count", "1 training selected out of 2 (3).");
        ui.PickRow("list", 1, Qt::ShiftModifier).ExpectDisabled({"Copy", "Edit checkpoints", "Delete checkpoints"});
        EXPECT_EQ(tail(ui, "Running"), "Home loop|1:00:00");
        EXPECT_EQ(tail(ui, "Ski"), "Home loop|10.0");
        EXPECT_EQ(tail(ui, "Swimming"), "Endurance|10.0");
        EXPECT_EQ(tail(ui, "Weightlifting"), "Good|1");
        // Showing the unselected ride as well drops the selection in the list, so the commands
        // that need a row are disabled.
        ui.Click("Bike").Check("showAll").ExpectText("count", "0 trainings selected out of 3 (3).");
        ui.ExpectDisabled({"Edit", "Delete", "Select entries"}).Click("Ski").Click("Close");
    }));
    Open([](Driver& ui) {
        EXPECT_TRUE(ui.IsChecked("Ski") && ui.IsChecked("Ascending") && !ui.IsChecked("showAll"));
        // showAll is kept per sport: ticked for Bike, not for Ski. Escape stores nothing, so the
        // visit to Bike is forgotten and the third opening starts with Ski again.
        EXPECT_TRUE(ui.Click("Bike").IsChecked("showAll"));
        ui.Press(Qt::Key_Escape);
    });
    Open([](Driver& ui) {
        EXPECT_TRUE(ui.IsChecked("Ski"));
        ui.Click("Close");
    });
}

TEST_F(EntryPanel, CreatesCopiesEditsAndDeletes)
{
    diary.setup.SetOption(true, Option::ConfirmDeletingEntries);
    EXPECT_CALL(host, SelectEntries(Sport::Bicycle, CDiaryHost::Sports::OnlyThis)).WillOnce([&] {
        return diary.bikeEntries.SetAllSelected(true) > 0;
    });
    EXPECT_TRUE(Open([&](Driver& ui) {
        ui.ExpectDisabled({"Select entries"}).Click("Create", [](Driver& ride) { FillIn(ride).Click("OK"); });
        // The new ride exists but is not selected, hence 0 out of 0 with 1 in brackets. It can be
        // picked only after the host has selected it.
        ui.ExpectText("count", "0 trainings selected out of 0 (1).").Click("Select entries").PickRow("list", 0);
        // Switched on while the panel is open, so that the copy is selected on creation and
        // appears in the list without another selection.
        diary.setup.SetOption(true, Option::SelectNewEntries);
        ui.Click("Copy", [](Driver& ride) { ride.Keys("6.3.2026\n"); });
        EXPECT_THAT(ui.SelectedItems("list"), ElementsAre(diary.bikeEntries.back().GetDateText()));

        // Edit opens one dialog for each of the two rows in turn. Cancelling the first must not
        // stop the second, so exactly one of the rides ends up with a text.
        ExpectDialog([](Driver& ride) { ride.Type("notes", "Dropped").Click("Cancel"); });
        ExpectDialog([](Driver& ride) { ride.Type("notes", "Kept").Click("OK"); });
        ui.PickRow("list", 1, Qt::ShiftModifier).Click("Edit");
        EXPECT_EQ(std::string(diary.bikeEntries[0].GetText()) + std::string(diary.bikeEntries[1].GetText()), "Kept");

        const Message question("You have selected 2 Cycling training entries.\nDo you want to delete them?");
        // No must leave both the entries and the selected rows as they are, because the second
        // click on Delete asks the same question about the same two entries.
        ExpectMessage(question, Answer::No);
        ExpectMessage(question, Answer::Yes);
        ui.PickRow("list", 1, Qt::ShiftModifier).Click("Delete").Click("Delete");
        ui.ExpectText("count", "0 trainings selected out of 0 (0).").Click("Close");
    }));
}

TEST_F(EntryPanel, EditsAndDeletesCheckpointsAndNotes)
{
    CBikeEntry& ride = build.Ride({.text = "Windy"});
    AddCheckPoints(ride.GetCheckPoints());
    EXPECT_TRUE(Open([&](Driver& ui) {
        ui.PickRow("list", 0).Click("Edit checkpoints",
                                    [](Driver& times) { times.ExpectDisabled({"location"}).Keys("5:00\n"); });
        // Read while the panel is still open: the edit reaches the ride at once and does not wait
        // for Close. It has to come before the deletion below.
        EXPECT_EQ(ride.GetCheckPoints().at(0).GetTime(), 300.0f);
        ExpectMessage(Msg::DeleteSelectedCheckpoints, Answer::Yes);
        ExpectMessage(Msg::DeleteSelectedNotes, Answer::Yes);
        ui.Click("Delete checkpoints").ExpectDisabled({"Edit checkpoints"}).Click("Delete text notes").Click("Close");
    }));
    EXPECT_TRUE(ride.GetText().empty() && !ride.HasCheckPoints());
}

TEST_F(EntryOptions, KeepsTheEditsOfEverySportVisitedButOnlyOnOk)
{
    // OK is pressed on the Swimming page, so the Bike page has to keep its edits when it is left.
    // The same steps run twice, and the second run relies on Cancel having stored nothing of the
    // first.
    const auto edit = [&](const char* button) {
        Drive(CEntryOptionsDlg(nullptr, diary), [button](Driver& ui) {
            ui.Click("Bike").Check("applyOdo").Choose("odoMode", "Estimate ODO After").Check("applyDate");
            ui.Choose("dateSource", "Use calendare view date").Click("Swimming");
            EXPECT_EQ(ui.Title(), "Training entry data options: Swimming");
            ui.ExpectDisabled({"odoValues", "applyOdo", "odoMode", "dateSource", "useWeather"}).Check("defaultGroup");
            ui.Click(button);
        });
    };
    edit("Cancel");
    EXPECT_FALSE(diary.entryOptions.Get(Sport::Bicycle).applyOdo);

    edit("OK");
    const CEntryOptions bike = diary.entryOptions.Get(Sport::Bicycle);
    // checkOdoValues was never touched and must come through unchanged.
    EXPECT_EQ(std::tuple(bike.applyOdo, bike.odoMode, bike.applyDate, bike.checkOdoValues),
              std::tuple(true, OdoMode::Estimate, ApplyDate::CalendarDate, true));
    // The dialog opens on the page shown last. Accepting it again with the default group still
    // ticked must not create a second group of that name.
    Drive(CEntryOptionsDlg(nullptr, diary), [](Driver& ui) {
        EXPECT_TRUE(ui.IsChecked("Swimming") && ui.IsChecked("defaultGroup"));
        ui.Click("OK");
    });
    EXPECT_EQ(diary.selectGroups.size(), 1U);
    EXPECT_TRUE(diary.selectGroups.FindGroup("default", Sport::Swimming));
}
