/*
 * Drives the object panel through scripted clicks and typing, then checks the diary, settings and
 * host it worked on. The panel lists objects by kind and, for some kinds, by sport, and opens
 * editors and questions as nested dialogs with scripts of their own. Such a script is passed to
 * the click that opens the dialog or queued beforehand with ExpectDialog; messages are queued with
 * ExpectMessage before the action that raises them. Panels opened one after another in a test
 * share the fixture's diary and settings, so a later one sees what an earlier one stored.
 */
#include "objects/dialogs/panel/object_panel_dlg.h"
#include "support/ui/feature_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The lambda keeps only the pointer, so the text must outlive the script; the callers pass string
// literals, which do.
Driver::Script Naming(const char* name)
{
    return [name](Driver& ui) { ui.Type("name", name).Click("OK"); };
}

class ObjectPanel : public CFeatureTest
{
protected:
    /// Closes the panel after the script; true when it has changed the diary.
    bool OpenPanel(const Driver::Script& script)
    {
        CObjectPanelDlg panel(nullptr, host);
        Drive(panel, [&](Driver& ui) {
            script(ui);
            ui.Click("Close");
        });
        // Read after Drive has returned but while the panel still exists, so changes made up to
        // the closing click are counted.
        return panel.HasChanged();
    }
};

// One row says how to reach a kind of object and what to enter there. The same row later checks
// the stored object, so each text has to be written just as the editor shows it again, "2.5" for
// instance and not "2.50".
struct Definition
{
    const char* kind;
    // Null for a kind that is not divided by sport; TurnTo then expects the sport box to be
    // disabled.
    const char* sport;
    std::vector<std::pair<const char*, const char*>> typed;
    std::vector<std::pair<const char*, const char*>> chosen;
    std::vector<std::pair<const char*, bool>> checked;
};

// clang-format off
const Definition kDefinitions[] = {
    {"Bikes", nullptr, {{"brand", "Colle"}, {"model", "Strada 7"}, {"serialNumber", "CS7-20481"}},
     {{"type", "Touring bike"}}},
    {"Road conditon types", "Running",
     {{"asphalt", "50"}, {"gravel", "80"}, {"rock", "5"}, {"dirt", "2.5"}, {"surfaceFactor", "-0.5"}}},
    {"Trails", "Running",
     {{"mapRef", "Sheet 1815"}, {"length", "21.1"}, {"skillLevel", "4"}, {"maxAltitude", "410"}, {"minAltitude", "-3"},
      {"accumAltitude", "620"}},
     {{"roadCondition", "Favourite"}}, {{"multipleStage", true}}},
    {"Training types", "Swimming",
     {{"speed", "10"}, {"endurance", "70"}, {"power", "20"}, {"highZone", "160"}, {"lowZone", "130"},
      {"recoveryTime", "60"}, {"averageRate", "145.5"}, {"deviation", "5"}, {"overMin", "1"}, {"overMax", "12"},
      {"withinMin", "60"}, {"withinMax", "95"}, {"underMin", "2"}, {"underMax", "30"}},
     {}, {{"goalDisabled", false}}},
    {"Training types", "Weightlifting",
     {{"maxWeight", "82.5"}, {"minWeight", "40"}, {"maxRepetitions", "12"}, {"minRepetitions", "6"}},
     {}, {{"weightsNotInUse", false}}},
    {"Ratings", nullptr, {{"value", "10"}}},
    {"Weather types", nullptr, {{"rain", "35"}, {"wind", "-1"}}},
    {"Running shoes", nullptr, {{"brand", "Fleet"}, {"model", "Tempo"}, {"size", "43.5"}}},
    {"Skis", nullptr, {{"brand", "Fjell"}, {"model", "Classic"}, {"size", "205"}}},
};
// clang-format on

Driver& TurnTo(Driver& panel, const Definition& definition)
{
    // The kind has to come first, because it decides whether the sport box can be used at all.
    panel.Choose("kind", definition.kind);
    return definition.sport ? panel.Choose("sport", definition.sport) : panel.ExpectDisabled({"sport"});
}

void Define(Driver& editor, const Definition& definition)
{
    editor.Type("name", "Favourite").Type("description", "For the long days");
    // Boxes are set before the texts, so goalDisabled and weightsNotInUse are already off when the
    // goals and weights are typed.
    for (const auto& [box, on] : definition.checked)
        editor.Check(box, on);
    for (const auto& [field, text] : definition.typed)
        editor.Type(field, text);
    for (const auto& [field, text] : definition.chosen)
        editor.Choose(field, text);
    editor.Click("OK");
}

// Leaves with Cancel, so looking at an object or at its copy stores nothing. The count of one
// object and the unchanged panel expected by the caller rest on that.
void ExpectDefined(Driver& editor, const Definition& definition)
{
    editor.ExpectText("name", "Favourite").ExpectText("description", "For the long days");
    for (const auto& [box, on] : definition.checked)
        EXPECT_EQ(editor.IsChecked(box), on) << box;
    for (const auto& fields : {definition.typed, definition.chosen})
        for (const auto& [field, text] : fields)
            editor.ExpectText(field, text);
    editor.Click("Cancel");
}

} // namespace

TEST_F(ObjectPanel, EveryKindOfObjectComesBackFromTheFileAndIsCopiedAsTyped)
{
    // The values typed for Swimming fit this monitor: zones from 130 to 160 and an average of
    // 145.5 lie between 40 and 220, and a recovery time of 60 lies between 30 and 300.
    CMonitor& monitor = build.Monitor("Pulse");
    monitor.SetTargetZoneFunction(true);
    monitor.SetRecoveryTimerFunction(true);
    monitor.SetAverageRateFunction(true);
    monitor.SetHeartRateRange(220, 40);
    monitor.SetRecoveryTimeRange(300, 30);
    diary.monitors.SetDefaultMonitorId(monitor.GetId());
    EXPECT_TRUE(OpenPanel([](Driver& ui) {
        // The order of the table matters. The Running trail chooses "Favourite" as its road
        // condition, and that exists only because the row for road conditions came before it.
        for (const Definition& definition : kDefinitions)
            TurnTo(ui, definition).Click("Create", [&](Driver& editor) { Define(editor, definition); });
    }));

    // A second diary, filled only from the stored data, shows that the values went through the
    // file and were not just left in memory.
    CDiary reopened;
    reopened.Load(diary.Store());
    CMockHost reopenedHost(reopened);
    CObjectPanelDlg panel(nullptr, reopenedHost);
    Drive(panel, [](Driver& ui) {
        for (const Definition& definition : kDefinitions) {
            const auto expect = [&](Driver& editor) { ExpectDefined(editor, definition); };
            TurnTo(ui, definition).DoubleClick("list", "Favourite", expect).Click("Copy", expect);
            // Still one, since the copy was cancelled. Training types have two rows in the table,
            // but each sport lists its own single object.
            ui.ExpectText("count", "1 object");
        }
        ui.Click("Close");
    });
    EXPECT_FALSE(panel.HasChanged());
}

TEST_F(ObjectPanel, ListsNamesUsesDefaultsAndWhatIsInactive)
{
    // Four entries in three sports share one rating, so the 4 in its row has to be summed over the
    // sports.
    for (const Sport sport : {Sport::Bicycle, Sport::Bicycle, Sport::Running, Sport::Weight})
        build.Entry(sport, {.rating = "Good", .selected = false});
    // These names sit on both sides of the length limit: 51 characters are shown whole, while 52
    // are cut to 48 and three dots, which makes 51 again.
    build.Rating(std::string(51, 'a'));
    build.Rating(std::string(52, 'b')).GetAttributes().SetDisabled(true);
    OpenPanel([&](Driver& ui) {
        ui.Choose("kind", "Ratings").Pick("list", "Good").Click("Use as default");
        // The cells are the name, a dash for an inactive object, the number of references and an
        // arrow at the default.
        EXPECT_THAT(ui.Rows("list"), ElementsAre(Cells{"Good", "", "4", "<-"}, Cells{std::string(51, 'a'), "", "0", ""},
                                                 Cells{std::string(48, 'b') + "...", "-", "0", ""}));
        ui.Check("activeOnly").ExpectText("count", "2 objects");

        // Without this option the reference column reads "n/a" instead of a number, as the last
        // row check shows.
        diary.setup.SetOption(false, Option::ShowReferenceCount);
        profile.WriteString("Options", "xopt", "IL");
        // Clearing the default disables the very button that was pressed, and the list is expected
        // to have the focus afterwards.
        ui.Click("Clear default").ExpectDisabled({"Clear default"}).Check("activeOnly", false).ExpectFocus("list");
        EXPECT_EQ(ui.Rows("list").front(), (Cells{"  1: Good", "", "n/a", ""}));
    });
}

TEST_F(ObjectPanel, OpensAsItWasClosedUnlessItIsPreset)
{
    build.Trail("Road");
    build.Trail("Track", Sport::Ski);
    OpenPanel([](Driver& ui) {
        // Ratings have no sport, so the panel must remember Ski while they are shown. Back at
        // Trails it lists Track and not Road.
        ui.Choose("kind", "Trails").Choose("sport", "Ski").Choose("kind", "Ratings").Choose("kind", "Trails");
        EXPECT_THAT(ui.Items("list"), ElementsAre("Track"));
        ui.Pick("list", "Track");
    });
    // Ski is not kept as the sport for road conditions, and the panel falls back to Bike. The next
    // opening still selects Track, so a preset panel does not overwrite what was remembered.
    Drive(CObjectPanelDlg(nullptr, host, ObjectKind::RoadCondition, Sport::Ski),
          [](Driver& ui) { ui.ExpectText("kind", "Road conditon types").ExpectText("sport", "Bike").Click("Close"); });
    OpenPanel([](Driver& ui) { EXPECT_THAT(ui.SelectedItems("list"), ElementsAre("Track")); });

    // Puts a kind into the settings for which the panel finds no list. It reports the error and
    // then opens with Bikes instead of failing.
    diary.settings.SetInt({SettingsGroup::ObjectPanel, 1}, 8);
    ExpectMessage("Internal error in routine:GetList\nLabel:List not found\nKadenzo will try to continue!\n");
    OpenPanel([](Driver& ui) { ui.ExpectText("kind", "Bikes"); });
}

TEST_F(ObjectPanel, DeletingAUsedObjectLeavesNoEntryThatRefersToIt)
{
    const CEntry& run = build.Run({.rating = "Poor", .selected = false});
    const CWeightEntry& lift = build.Lift({.rating = "Poor"}, {{"Squat"}});
    const Id fine = build.Rating("Fine").GetId();
    // Not selectable, so it is missing from the replacements offered below, although the panel
    // itself lists and deletes it.
    build.Rating("Hidden").GetAttributes().SetFlag(false, AttributeFlag::Selectable);
    OpenPanel([&](Driver& ui) {
        // Cancelling the question keeps Poor, so Poor, Fine and Hidden make 3.
        ui.Choose("kind", "Ratings").Pick("list", "Poor").Click("Delete", Cancel).ExpectText("count", "3 objects");
        ui.Click("Delete", [](Driver& question) {
            question.ExpectText("question", "The object 'Poor'\nis in use by 2 trainings.\nIs it OK to delete it?");
            question.Click("Replace object references with", [](Driver& choice) {
                EXPECT_THAT(choice.Items("list"), ElementsAre("Fine"));
                choice.Pick("list", "Fine").Click("OK");
            });
            question.ExpectText("replacement", "Fine").Click("OK");
        });
        // Nothing refers to Hidden, so no script for a question is given here. With Poor gone as
        // well, only Fine remains.
        ui.Pick("list", "Hidden").Click("Delete").ExpectText("count", "1 object");
        ui.Choose("kind", "Training types").Choose("sport", "Weightlifting").Pick("list", "Squat");
        EXPECT_EQ(ui.Rows("list").back()[2], "1");
        // Accepted without choosing a replacement, so the set that used Squat ends up with
        // training type id 0.
        ui.ExpectDisabled({"Use as default"}).Click("Delete", Accept);
    });
    EXPECT_EQ(run.GetRatingId(), fine);
    EXPECT_EQ(lift.GetRatingId(), fine);
    EXPECT_EQ(lift.GetSets().front().GetTrainingTypeId(), 0);
}

TEST_F(ObjectPanel, ViewsTheUsageInTheFirstSportThatHasAnyAndKeepsTheSelection)
{
    const Id wet = build.Run({.weather = "Rain", .selected = false}).GetId();
    const Id dry = build.Run().GetId();
    build.SkiTour({.weather = "Rain"});
    build.Weather("Hail");
    // The ski tour has rain too, but Running is the first sport with a use. During the call only
    // the wet run may be selected; afterwards the selection must be back at the dry one, which the
    // last line checks.
    EXPECT_CALL(host, ViewObjectUsage(testing::_, Sport::Running)).WillOnce([&] {
        EXPECT_THAT(diary.runningEntries.CollectSelectedIds(), ElementsAre(wet));
    });
    ExpectMessage(Msg::ObjectNeverUsed);
    // Looking at usage does not count as a change, even though the selection is altered for a
    // while.
    EXPECT_FALSE(OpenPanel([](Driver& ui) {
        ui.Choose("kind", "Weather types").Pick("list", "Rain").Click("View usage");
        ui.Pick("list", "Hail").Click("View usage");
    }));
    EXPECT_THAT(diary.runningEntries.CollectSelectedIds(), ElementsAre(dry));
}

TEST_F(ObjectPanel, NewObjectsGetTheDefaultAttributesWhichOnlyAnOptionOverrides)
{
    OpenPanel([&](Driver& ui) {
        // Protected and not deletable become the defaults, so Heirloom is created with both Edit
        // and Delete locked.
        ui.Click("Default attributes", [](Driver& ui) { ui.Check("protected").Check("deletable", false).Click("OK"); });
        ui.Click("Create", Naming("Heirloom")).DoubleClick("list", "Heirloom").ExpectDisabled({"Edit", "Delete"});
        profile.WriteString("Options", "xopt", "O");
        ui.Check("activeOnly").ExpectEnabled({"Edit", "Delete"});

        // With this option set, the attributes given to one new object carry over to the next.
        // First is made not printable, and Second, the last ski in the diary, inherits that
        // without its attributes being opened.
        profile.WriteString("Options", "AutoSetAttributes", "1");
        ui.Choose("kind", "Skis").Click("Create", [](Driver& editor) {
            editor.Click("Attributes", [](Driver& ui) { ui.Check("printable", false).Click("OK"); });
            editor.Type("name", "First").Click("OK");
        });
        ui.Click("Create", Naming("Second"));
    });
    EXPECT_FALSE(diary.skis.back().TestAttribute(AttributeFlag::Printable));
}

TEST_F(ObjectPanel, TheSetupGuideAsksForABikeATrailAndATrainingType)
{
    host.setupGuideRunning = true;
    ExpectDialog([](Driver& ui) { ui.Pick("list", "Racer").Click("Close"); });
    // The bike is cancelled, but the answer No brings the question for it back and Racer is made.
    // The trail is cancelled with Yes, which moves on without one, so the trails stay empty while
    // one training type is created.
    ExpectDialog(Cancel);
    ExpectMessage(Msg::CancelSetupGuideObject, Answer::No);
    ExpectDialog(Naming("Racer"));
    ExpectDialog(Cancel);
    ExpectMessage(Msg::CancelSetupGuideObject, Answer::Yes);
    ExpectDialog(Naming("Easy"));
    CObjectPanelDlg(nullptr, host).Run();
    EXPECT_THAT(diary.trails, IsEmpty());
    EXPECT_EQ(diary.trainingTypes.size(), 1u);
}

TEST_F(ObjectPanel, CarriesATrailsNewValuesIntoTheRidesThatHadTheOldOnes)
{
    CTrail& trail = build.Trail("Hills");
    trail.SetLength(10.0f);
    trail.SetAccumAltitude(300.0f);
    // The comparison with the old length has some tolerance: 10.04 still counts as 10.0, whereas
    // the 11.0 of the detour does not.
    const auto& usual = build.Ride({.distance = 10.04f, .trail = "Hills", .altitude = 300.0f, .selected = false});
    // 6.21 miles are about 9.99 km, so this ride matches as well. Its new distance stays in miles:
    // 12 km / 1.609 = 7.456.
    const auto& inMiles = build.Ride({.distance = 6.21f, .trail = "Hills", .unit = Unit::Imperial});
    const auto& detour = build.Ride({.distance = 11.0f, .trail = "Hills"});
    auto& elsewhere = build.Ride({.distance = 10.0f});
    const std::vector<Id> selection = diary.bikeEntries.CollectSelectedIds();
    // Stands in for the user's selection and leaves only elsewhere selected, a ride that was not
    // given the trail.
    EXPECT_CALL(host, SelectEntries(Sport::Bicycle, CDiaryHost::Sports::OnlyThis)).WillOnce([&] {
        return diary.bikeEntries.SelectByIds(std::array{elsewhere.GetId()}) > 0;
    });

    OpenPanel([&](Driver& ui) {
        ui.Choose("kind", "Trails").Pick("list", "Hills");
        ExpectDialog([](Driver& editor) { editor.Type("length", "12").Type("accumAltitude", "350").Click("OK"); });
        ExpectDialog([&](Driver& altitude) {
            // Answering No keeps the altitude dialog open, so the script can go on in it with
            // Select and OK.
            ExpectMessage(Msg::CancelTrailEntryUpdate, Answer::No);
            altitude.ExpectDisabled({"Select"}).Choose("scope", "Selected training entries").Click("Cancel");
            // The first count belongs to the altitude, written to the one selected ride; the
            // second belongs to the length, written to usual and inMiles. Both are queued here
            // because the length is dealt with after this dialog has closed.
            ExpectMessage("1 training entries updated.");
            ExpectMessage("2 training entries updated.");
            altitude.Click("Select").Click("OK");
        });
        ExpectDialog(Accept);
        ui.Click("Edit");
    });
    EXPECT_EQ(elsewhere.GetAccumAltitude(), 350.0f);
    EXPECT_EQ(usual.GetAccumAltitude(), 300.0f);
    EXPECT_EQ(usual.GetTripDistance(), 12.0f);
    EXPECT_NEAR(inMiles.GetTripDistance(), 7.456f, 0.001f);
    EXPECT_EQ(detour.GetTripDistance(), 11.0f);
    EXPECT_EQ(elsewhere.GetTripDistance(), 10.0f);
    // Selecting rides for the update was temporary; the selection from before the edit has to
    // return.
    EXPECT_EQ(diary.bikeEntries.CollectSelectedIds(), selection);
    EXPECT_TRUE(host.modified);
}

TEST_F(ObjectPanel, CarriesARunningTrailsLengthIntoItsRunsSelectedOrNot)
{
    build.Trail("Lake", Sport::Running).SetLength(10.0f);
    const auto& usual = build.Run({.distance = 10.0f, .trail = "Lake", .selected = false});
    const auto& shorter = build.Run({.distance = 8.0f, .trail = "Lake"});
    // Here a single question covers the length. The run of 10.0 follows the trail to 12.0 although
    // it is not selected, while the run of 8.0 never had the old length and keeps its own.
    ExpectMessage(Msg::UpdateRunningTrailLength, Answer::Yes);
    ExpectMessage("1 training entries updated.");
    OpenPanel([](Driver& ui) {
        ui.Choose("kind", "Trails").Choose("sport", "Running");
        ui.DoubleClick("list", "Lake", [](Driver& editor) { editor.Type("length", "12").Click("OK"); });
    });
    EXPECT_EQ(usual.GetDistance(), 12.0f);
    EXPECT_EQ(shorter.GetDistance(), 8.0f);
}
