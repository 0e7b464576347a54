/*
 * Runs the entry selection dialog by script on a small diary and checks which entries end up
 * selected, which group is current and whether groups count as changed. Select opens the dialog,
 * plays the script and keeps the group result, while the scripts open the part dialogs by their
 * buttons. The dialog works on the diary's selection while it is open, so scripts can read it
 * midway. Cancel puts the selection back, but changes to groups stay. A message has to be
 * announced with ExpectMessage before the step that raises it.
 */
#include "entries/dialogs/selection/entry_selection_dlg.h"
#include "entries/dialogs/selection/part_dialogs.h"
#include "support/ui/feature_test.h"

using testing::ElementsAre;

namespace {

/// Three rides, of which the first is selected, a run and a weight training.
class EntrySelection : public CFeatureTest
{
protected:
    EntrySelection()
    {
        build.WheelOn("Racer", "Aero 50", WheelPosition::Front);
        build.WheelOn("Tourer", "Classic 36", WheelPosition::Back);
        build.TireOn("Aero 50", "Slick 25");
        build.Equipment("Head lamp", "Lights", build.Bike("Tourer").GetId());
        // Belongs to no bike and is the second piece built, hence the id 2 that the equipment test
        // expects.
        build.Equipment("Spare pump", "Pumps");
        build.Ride({.date = CDate(14, 6, 2025), .distance = 30, .gear = "Racer", .weather = "Sun", .altitude = 400});
        build.Ride({.date = CDate(2, 3, 2026),
                    .distance = 60,
                    .time = 9000,
                    .gear = "Tourer",
                    .trail = "Coast road",
                    .road = "Wet",
                    .text = "Rain all day",
                    .selected = false});
        build.Ride({.date = CDate(5, 4, 2026), .distance = 45, .time = 4500, .gear = "Racer", .selected = false});
        build.Run({.gear = "Trainers"});
        build.Lift({}, {{"Squat"}, {"Press"}});
    }

    bool Select(Driver::Script script, Sport sport = Sport::Bicycle,
                CDiaryHost::Sports sports = CDiaryHost::Sports::Any)
    {
        CEntrySelectionDlg dialog(nullptr, diary, sport, sports);
        const bool confirmed = Drive(dialog, std::move(script));
        // Read after a cancel as well, because group changes outlast it; each call overwrites the
        // previous result.
        groupsChanged = dialog.HaveGroupsChanged();
        return confirmed;
    }

    std::vector<Id> SelectedRides() const { return diary.bikeEntries.CollectSelectedIds(); }
    Id CurrentGroupId() const { return diary.selectGroups.GetCurrentGroupId(Sport::Bicycle); }

    static Driver::Script Typing(const char* field, const char* text)
    {
        // The script runs after this helper has returned, so it captures by value. Only the
        // pointers are copied, though, so the texts must outlive it, as literals do.
        return [=](Driver& ui) { ui.Type(field, text).Click("OK"); };
    }
    static Driver::Script Between(const char* min, const char* max)
    {
        return [=](Driver& ui) { ui.Type("min", min).Type("max", max).Click("OK"); };
    }
    static Driver::Script Picking(const char* cell, const char* list = "list")
    {
        return [=](Driver& ui) { ui.Pick(list, cell).Click("OK"); };
    }

    bool groupsChanged = false;
};

} // namespace

TEST_F(EntrySelection, EveryButtonLeadsToItsCriterion)
{
    // Ride 2 takes 9000 s, or 2:30:00, for 60 km, which is 24 km/h; ride 3 takes 4500 s, or
    // 1:15:00, for 45 km, which is 36 km/h. Both ends of a range count, so the times find rides 2
    // and 3, while a speed from 31 finds only ride 3. 2 March 2026 is a Monday. Rides 2 and 3 have
    // no weather, hence the undefined reference.
    const std::vector<std::tuple<const char*, Driver::Script, std::vector<Id>>> cases = {
        {"Gear", Picking("Racer"), {1, 3}},
        {"Trail", Picking("Coast road"), {2}},
        {"Training type", Picking("Endurance"), {1, 2, 3}},
        {"Rating", Picking("Good"), {1, 2, 3}},
        {"Weather", Picking("<Undefined ref.>"), {2, 3}},
        {"Road", Picking("Wet"), {2}},
        {"Date", Typing("from", "5.4.2026"), {3}},
        {"Weekday", Picking("Monday", "choices"), {2}},
        {"Time", Between("1:15:00", "2:30:00"), {2, 3}},
        {"Distance", Between("30", "45"), {1, 3}},
        {"Speed", Between("31", "99"), {3}},
        {"Altitude", Between("1", "400"), {1}},
        {"Text", Typing("pattern", "^Rain"), {2}},
        {"Equipment", Picking("Head lamp  @Tourer"), {2}},
        {"Wheel", [](Driver& ui) { ui.Click("Backwheel").DoubleClick("list", "Classic 36  @Tourer"); }, {2}},
        {"Tire", Picking("Slick 25"), {1, 3}},
        {"Select whole year", Picking("2025", "years"), {1}},
    };
    Select([&](Driver& ui) {
        for (const auto& [button, script, expected] : cases) {
            // Clearing first keeps the previous case's matches out, since without And mode new
            // matches are added to them.
            ui.Click("Clear").Click(button, script).ExpectText("selected", std::to_string(expected.size()));
            EXPECT_EQ(SelectedRides(), expected) << button;
        }
        ui.Press(Qt::Key_Return);
    });
    EXPECT_THAT(SelectedRides(), ElementsAre(1));
    EXPECT_FALSE(groupsChanged);
}

TEST_F(EntrySelection, ABadRangeOrPatternLeavesTheSelectionAlone)
{
    diary.setup.SetOption(true, Option::SelectModeAnd);
    Select([&](Driver& ui) {
        ui.ExpectDisabled({"Select individual"});
        ui.Click("Time", [&](Driver& time) {
            ExpectMessage({Msg::ErrorReadingTime, "minimum"});
            // Moving on to the maximum fills it from the minimum. The chain runs before the
            // argument Text is read, so the two are compared as they stand after the move.
            time.Click("OK").ExpectFocus("min").Type("min", "1:30:0").MoveTo("max").ExpectText("max", time.Text("min"));
            ExpectMessage({Msg::ErrorReadingTime, "maximum"});
            time.Type("max", "1:99:00").Click("OK").ExpectFocus("max");
            ExpectMessage({Msg::MaxBelowMin, "Time"});
            time.Type("max", "1:00:00").Click("OK").Click("Cancel");
        });
        ui.Click("Distance", [&](Driver& distance) {
            ExpectMessage({Msg::MaxBelowMin, "Distance"});
            distance.Type("min", "50").Type("max", "40").Click("OK").ExpectFocus("max").Click("Cancel");
        });
        ExpectMessage(Msg::ErrorInRegularExpression);
        ui.Click("Text", Typing("pattern", "[abc")).ExpectText("selected", "1");

        // All three rides have to be selected first, as And mode can only take rides out. The tab
        // copies 45 into the maximum, so just ride 3 with its 45 km remains.
        ui.Click("Select all")
            .Click("Distance", [](Driver& distance) { distance.Keys("45\t").Click("OK"); })
            .Click("OK");
    });
    EXPECT_THAT(SelectedRides(), ElementsAre(3));
}

TEST_F(EntrySelection, EachSportOffersItsOwnCriteriaAndCancelRestoresThemAll)
{
    EXPECT_FALSE(Select([&](Driver& ui) {
        // Ski and swimming have no entries in this diary. Inverting leaves rides 2 and 3, whose
        // dates span the range shown.
        ui.ExpectDisabled({"Ski", "Swimming"})
            .Click("Invert select")
            .ExpectText("dates", "02. March 2026 to 05. April 2026");
        ui.Click("Running")
            .ExpectText("Gear", "Shoe")
            .ExpectDisabled({"Speed", "Altitude", "Road", "Wheel"})
            .Click("Clear");
        EXPECT_EQ(ui.Title(), "Training entry selection: Running & jogging");
        ui.Click("Weightlifting")
            .ExpectDisabled({"Gear", "Trail", "Distance", "Weather"})
            .Click("Clear")
            .Click("Cancel");
    }));
    // Ride 1, the run and the weight training are selected again, though the script had changed
    // all three sports.
    EXPECT_THAT(SelectedRides(), ElementsAre(1));
    EXPECT_EQ(diary.runningEntries.CountSelected() + diary.weightEntries.CountSelected(), 2);

    Select(
        [](Driver& ui) {
            ui.ExpectDisabled({"Bike", "Weightlifting"}).Click("OK");
        },
        Sport::Running, CDiaryHost::Sports::OnlyThis);
}

TEST_F(EntrySelection, EntriesArePickedOneByOneInTheOrderLastUsed)
{
    Select([&](Driver& ui) {
        ui.Click("Select individual", [](Driver& list) {
            EXPECT_THAT(list.Rows("list"), ElementsAre(Cells{"02. March 2026", "", "Coast road", "Tourer"},
                                                       Cells{"05. April 2026", "", "Home loop", "Racer"}));
            // The order is kept although the list is cancelled, so row 0 of the next list is ride
            // 3 of 5 April.
            list.Click("Descending").Click("Cancel");
        });
        ui.Click("Select individual", [](Driver& list) {
            list.PickRow("list", 0).ExpectText("count", "2 entries, 1 selected").Click("OK");
        });
        ui.Click("Deselect individual", Picking("14. June 2025"));
        ui.Click("Weightlifting")
            .Click("Deselect individual", Picking("Squat"))
            .ExpectText("selected", "0")
            .Click("OK");
    });
    EXPECT_THAT(SelectedRides(), ElementsAre(3));
}

TEST_F(EntrySelection, TheCurrentGroupFollowsTheSelection)
{
    const Id races = build.Group("Races", {1, 3}).GetId();
    build.Group("Holiday", {2});
    Select([&](Driver& ui) {
        ui.ExpectText("currentGroup", "[none]").ExpectDisabled({"Select group", "Update group", "Delete group"});
        ui.DoubleClick("groups", "Races").ExpectText("currentGroup", "Races").ExpectDisabled({"Select group"});
        // Appending Holiday adds ride 2 but leaves Races current, and the (*) marks that the
        // selection now differs from it. Restoring drops ride 2 again.
        ui.Pick("groups", "Holiday").Click("Append group").ExpectText("currentGroup", "Races (*)").Screenshot("groups");
        ui.ExpectText("selected", "3").Click("Restore to group").Click("OK");
    });
    EXPECT_THAT(SelectedRides(), ElementsAre(1, 3));
    EXPECT_EQ(CurrentGroupId(), races);
    EXPECT_FALSE(groupsChanged);

    Select([](Driver& ui) {
        // Reset brings back the two rides selected at the opening but gives up the current group.
        ui.ExpectText("currentGroup", "Races").Click("Clear").Click("Reset").ExpectText("currentGroup", "[none]");
        ui.ExpectText("selected", "2").Click("Invert select").Click("OK");
    });
    EXPECT_EQ(CurrentGroupId(), 0);
}

TEST_F(EntrySelection, AGroupUpdatedOnRequestCountsAsChanged)
{
    const CSelectGroup& races = build.Group("Races", {1});
    build.Group("Holiday", {2});
    diary.selectGroups.SetCurrentGroupId(Sport::Bicycle, races.GetId());

    // The question comes up because the selection no longer equals the current group. Yes stores
    // all three rides in Races, and this survives the Cancel that sets the selection back to ride
    // 1.
    ExpectMessage(Msg::UpdateSelectGroupFirst, Answer::Yes);
    Select([](Driver& ui) { ui.Click("Select all").Click("Cancel"); });
    EXPECT_TRUE(groupsChanged);
    EXPECT_EQ(races.CountSet(), 3);
    EXPECT_THAT(SelectedRides(), ElementsAre(1));

    // Races now holds three rides and the cleared selection none, so choosing another group asks
    // again. Yes empties Races before Holiday is selected.
    ExpectMessage(Msg::UpdateSelectGroupFirst, Answer::Yes);
    Select([](Driver& ui) {
        ui.Click("Clear").Pick("groups", "Holiday").Click("Select group");
        EXPECT_THAT(ui.Rows("groups"), ElementsAre(Cells{"Holiday", "1", "A"}, Cells{"Races", "0", "A"}));
        ui.Click("OK");
    });
    EXPECT_TRUE(groupsChanged);
    EXPECT_THAT(SelectedRides(), ElementsAre(2));
}

TEST_F(EntrySelection, GroupsAreCreatedRenamedAndDeleted)
{
    CGoal& goal = build.Goal("Spring", {}, CDate(1, 1, 2026), CDate(1, 6, 2026), 100);
    Select([&](Driver& ui) {
        // Only the first new group becomes current, and neither takes over the selection: First
        // still has 0 entries below, while Second gets its 1 from Update group.
        ui.Click("Create new group", Typing("name", "First")).Click("Create new group", Typing("name", "Second"));
        ui.ExpectText("currentGroup", "First").Pick("groups", "Second").Click("Change to group").Click("Update group");
        ui.Check("active", false).Click("Rename group", Typing("name", "alpine")).ExpectText("currentGroup", "alpine");
        EXPECT_THAT(ui.Rows("groups"), ElementsAre(Cells{"alpine", "1", ""}, Cells{"First", "0", "A"}));

        ExpectMessage({Msg::ConfirmDelete, "select group"}, Answer::No);
        ui.Click("Delete group").ExpectText("groupCount", "2 groups");
        // Second, now called alpine, has the id 2. A goal that refers to it turns the question
        // into DeleteInUse, and Yes deletes the group and sets the goal's reference to 0.
        goal.SetSelectGroupId(2);
        ExpectMessage({Msg::DeleteInUse, "select group"}, Answer::Yes);
        ui.Click("Delete group").ExpectText("currentGroup", "[none]").ExpectDisabled({"Delete group"}).Click("Cancel");
    });
    EXPECT_TRUE(groupsChanged);
    EXPECT_EQ(diary.selectGroups.size(), 1);
    EXPECT_EQ(goal.GetSelectGroupId(), 0);
}

TEST_F(EntrySelection, HeartRateRangesAreCheckedAndRemembered)
{
    diary.bikeEntries[1].SetHrmDataNotAvailable(false);
    diary.bikeEntries[1].SetHrmTimeOver(600);
    Select([&](Driver& ui) {
        ui.Click("Heart rate", [&](Driver& hrm) {
            ExpectMessage({Msg::MaxBelowMin, "Recovery rate"});
            hrm.ExpectText("underMax", "100").Type("recoveryMin", "90").Type("recoveryMax", "80").Click("OK");
            // Without percentages the zone fields hold times, and 10:00 means 600 s.
            hrm.ExpectFocus("recoveryMax").Type("recoveryMin", "0").Check("percentages", false);
            ExpectMessage({Msg::ErrorReadingZoneTime, "within"});
            hrm.Type("overMin", "10:00").Type("withinMin", "1:99:00").Click("OK").ExpectFocus("withinMin");
            ExpectMessage({Msg::MaxBelowMin, "Time over"});
            // An empty minimum is accepted, but the range for the time over fails until its
            // maximum is no longer below 10:00.
            hrm.Type("withinMin", "").Click("OK").ExpectFocus("overMax").Type("overMax", "1:00:00").Click("OK");
        });
        ui.Click("Heart rate", [](Driver& hrm) {
            hrm.ExpectText("recoveryMax", "80").ExpectText("overMin", CDuration(600).Format()).Screenshot("times");
            hrm.Check("ignoreZones").ExpectDisabled({"overMin"}).Click("Cancel");
        });
        ui.Click("OK");
    });
    EXPECT_THAT(SelectedRides(), ElementsAre(1, 2));
    // 3600 is the 1:00:00 typed into overMax. The fallbacks 0 and true differ from the expected
    // values, so both must really have been stored.
    EXPECT_EQ(diary.settings.GetFloat({SettingsGroup::HeartRateCriteria, 7}, 0), 3600);
    EXPECT_FALSE(diary.settings.GetBool({SettingsGroup::HeartRateCriteria, 12}, true));
}

TEST_F(EntrySelection, EquipmentIsMarkedOnlyByOK)
{
    // Both pieces start out selected. Cancel returns 0 and keeps them so, while OK returns 1 and
    // leaves just the picked one selected.
    ExpectDialog([](Driver& ui) { ui.Pick("list", "Spare pump").Click("Cancel"); });
    EXPECT_EQ(PickSelectedEquipment(nullptr, diary), 0);
    EXPECT_EQ(diary.equipment.CountSelected(), 2);

    ExpectDialog(Picking("Spare pump"));
    EXPECT_EQ(PickSelectedEquipment(nullptr, diary), 1);
    EXPECT_THAT(diary.equipment.CollectSelectedIds(), ElementsAre(2));
}
