/*
 * Checks the editors for bikes, shoes, wheels, trails, weight trainings and training types, and
 * the heart rate advisor. A script plays the user in a dialog that works on an object of the test;
 * after OK or Cancel the object shows what was kept. Messages are announced, with the answer to
 * give, before the action that raises them. A refused OK leaves the dialog open with the focus on
 * the field at fault, so scripts often just type on. Some checks call the form or the calculation
 * directly, without a dialog.
 */
#include "objects/dialogs/advisor/heart_rate_advisor_dlg.h"
#include "objects/dialogs/editors/gearing_dialogs.h"
#include "objects/dialogs/editors/simple_editors.h"
#include "objects/dialogs/editors/training_dlg.h"
#include "objects/dialogs/trails/trail_dlg.h"
#include "support/ui/feature_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ObjectEditors : public CFeatureTest
{
protected:
    // Adds a monitor with both functions on and makes it the default. The upper limits come first:
    // heart rates from 50 to 200 and recovery times from 30 to 300 are allowed, and the tests
    // below step just outside these limits.
    CMonitor& UseMonitor()
    {
        CMonitor& monitor = build.Monitor("Pulse");
        monitor.SetTargetZoneFunction(true);
        monitor.SetRecoveryTimerFunction(true);
        monitor.SetHeartRateRange(200, 50);
        monitor.SetRecoveryTimeRange(300, 30);
        diary.monitors.SetDefaultMonitorId(monitor.GetId());
        return monitor;
    }

    CTrail& TrailWithCheckpoint()
    {
        CTrail& trail = build.Trail("Hills");
        trail.SetLength(10.0f);
        trail.GetCheckpoints().emplace_back().SetName("Gate");
        return trail;
    }
};

std::string DayAndMonth(int day, int month)
{
    // Formatting a real date gives the text the dialogs themselves show and accept, whatever the
    // order of day and month.
    return FormatDate(CDate(day, month, 2026), DateFields::DayMonth);
}

Driver::Script Checkpoint(const char* name, const char* distance)
{
    // The script copies the two pointers and runs later, so they must point to text that still
    // exists then, such as literals.
    return [=](Driver& ui) { ui.Type("name", name).Type("distance", distance).Click("OK"); };
}

} // namespace

TEST_F(ObjectEditors, CancelTakesBackAttributesAndPropertyButNotTheGearing)
{
    CBike& bike = build.Bike("Racer");
    CBikeInfoDlg editor(nullptr, bike);
    Drive(editor, [&](Driver& ui) {
        ui.Click("Attributes", [](Driver& ui) {
            ui.Type("from", DayAndMonth(1, 5)).Type("to", DayAndMonth(1, 5)).Click("Add").Click("OK");
        });
        ui.Click("Property", [](Driver& ui) { ui.Click("altitude").Click("OK"); });
        // The keys fill the count, then the teeth of both chainwheels, and the line break accepts
        // the dialog. This writes to the bike at once, which is why the change outlives the Cancel
        // of the editor below.
        ui.Click("Gearing", [](Driver& ui) { ui.Type("count", "2").Keys("\t52\t39\n"); });
        ExpectMessage({Msg::NameRequired, "bike"});
        ui.Type("name", "").Type("brand", "Colle").Click("OK").ExpectFocus("name").ExpectText("brand", "Colle");
        ExpectMessage({Msg::NameRequired, "bike"});
        // A name of nothing but spaces counts as missing.
        ui.Type("name", "   ").Click("OK").ExpectFocus("name");
        ui.Click("Cancel");
    });
    // Cancel restores name, attributes and property, but the gearing has been changed, and the
    // dialog has to report that.
    EXPECT_TRUE(editor.HasChanged());
    EXPECT_EQ(bike.GetName(), "Racer");
    EXPECT_THAT(bike.GetAttributes().GetPeriods(), IsEmpty());
    EXPECT_EQ(bike.GetProperty(), CKadzProperty());
    EXPECT_EQ(bike.GetChainwheelTeeth(1), 39);
}

TEST_F(ObjectEditors, PeriodsAreAddedUpdatedAndDeletedAndLockingAsksFirst)
{
    CShoe shoe("Spikes");
    Drive(CShoeInfoDlg(nullptr, shoe), [&](Driver& editor) {
        editor.Click("Attributes", [](Driver& ui) {
            // This Cancel drops the period just added, as the next opening shows with "0 dates".
            ui.Type("from", DayAndMonth(1, 2)).Type("to", DayAndMonth(2, 2)).Click("Add").Click("Cancel");
        });
        editor.Click("Attributes", [&](Driver& ui) {
            ExpectMessage(Msg::InvalidDate);
            ui.ExpectText("count", "0 dates")
                .ExpectFocus("from")
                .Keys(DayAndMonth(1, 12))
                .Click("Add")
                .ExpectFocus("to");
            // A period may not run past the end of the year: 1 December to 31 January is refused,
            // and 31 December is then accepted.
            ExpectMessage(Msg::FromToDateMismatch);
            ui.Keys(DayAndMonth(31, 1)).Click("Add").Type("to", DayAndMonth(31, 12)).Click("Add");
            ui.Type("from", DayAndMonth(1, 6)).Type("to", DayAndMonth(9, 6)).Click("Add");
            // A double click loads the period for editing and puts the focus on its first date.
            // Adding is off meanwhile, so only that date changes and the period becomes 1 January
            // to 31 December. It overlaps the one in June, and both are kept.
            ui.DoubleClick("periods", DayAndMonth(1, 12))
                .ExpectDisabled({"Add"})
                .Keys(DayAndMonth(1, 1))
                .Click("Update");
            EXPECT_THAT(ui.Items("periods"), ElementsAre(DayAndMonth(1, 1), DayAndMonth(1, 6)));
            ui.PickRow("periods", 1).Click("Delete").ExpectText("count", "1 date");

            // Cancel here answers the question alone: the dialog stays open and the protection can
            // be taken off again. The mark against deleting remains and is stored. The unreadable
            // date does not matter to OK, since it was never added to the list.
            ExpectMessage(Msg::ObjectWillBeLocked, Answer::Cancel);
            ui.Type("to", "some day").Check("protected").Check("deletable", false).Click("OK");
            ui.Check("protected", false);
            ui.Check("disabled").ExpectDisabled({"periods", "from", "Add"}).Click("OK");
        });
        editor.Click("Property", [](Driver& ui) {
            // One click on a field sets it to Disable and a second one to NoOpinion. Altitude and
            // speed cannot be set for a shoe.
            ui.ExpectDisabled({"altitude", "maxSpeed"}).Click("sleep").Click("heartRate").Click("heartRate");
            ui.Type("priority", "7").Click("OK");
        });
        editor.Click("OK");
    });
    EXPECT_EQ(shoe.GetAttributes().GetPeriods().at(0).GetTo(), CDate(31, 12, 2026));
    EXPECT_TRUE(shoe.GetAttributes().IsDisabled());
    EXPECT_FALSE(shoe.TestAttribute(AttributeFlag::Deletable));
    EXPECT_EQ(shoe.GetPropertyFlag(EntryData::Sleep), PropertyFlag::Disable);
    EXPECT_EQ(shoe.GetPropertyFlag(EntryData::HeartRate), PropertyFlag::NoOpinion);
    EXPECT_EQ(shoe.GetProperty().GetPriority(), 7);
}

TEST_F(ObjectEditors, AFileIsAttachedOnlyUnderANameThatTheDiaryCanHold)
{
    CBike bike("Racer");
    Drive(CBikeInfoDlg(nullptr, bike), [&](Driver& ui) {
        desktop.ExpectPicker(QString("/photos/велосипед.jpg"));
        // The first character of the file name that the diary cannot hold is the one named in the
        // message, and the file is not attached.
        ExpectMessage(*FindForeignCharacterFault("в"));
        ui.Click("attachFile").ExpectDisabled({"viewFile", "clearFile"});
        desktop.ExpectPicker(QString("/nowhere/vélo.jpg"));
        // The name fits the diary's character set, so the path is kept even though no such file
        // exists.
        ExpectMessage({Msg::PathDoesNotExist, Displayed(QString("/nowhere/vélo.jpg"))});
        ui.Click("attachFile").Click("viewFile").Choose("sensor", "Back wheel").Click("OK");
    });
    // The diary holds é as the single byte E9. The escape ends before the "l", which is no
    // hexadecimal digit.
    EXPECT_EQ(bike.GetAttachedFile(), "/nowhere/v\xE9lo.jpg");
    EXPECT_FALSE(bike.IsSensorOnFrontWheel());

    Drive(CBikeInfoDlg(nullptr, bike),
          [](Driver& ui) { ui.Click("clearFile").ExpectDisabled({"viewFile"}).Click("OK"); });
    EXPECT_EQ(bike.GetAttachedFile(), "");
}

TEST_F(ObjectEditors, GearingRefusesCountsAndTeethOutOfRange)
{
    CBike bike;
    Drive(CBikeGearingDlg(nullptr, bike), [&](Driver& ui) {
        const Message range(Msg::ValueOutOfRange, "Number of chainwheels", "1 to 4");
        // Expected twice, once for 5 and once for 0, the values just outside 1 to 4.
        ExpectMessage(range);
        ExpectMessage(range);
        ui.Type("count", "5")
            .Click("OK")
            .ExpectFocus("count")
            .Type("count", "0")
            .ExpectDisabled({"teeth1"})
            .Click("OK");
    });

    // The wheel takes its count once the field is left: typing 10 does not pass through 1.
    CWheel wheel;
    Drive(CWheelGearingDlg(nullptr, wheel), [&](Driver& ui) {
        ExpectMessage({Msg::ValueOutOfRange, "Number of cogwheels", "1 to 10"});
        // The number is checked when the field is left, and the focus returns to it. The 3 typed
        // next replaces the 11 and opens three fields for teeth after the Tab key.
        ui.Type("count", "11").ExpectDisabled({"teeth1"}).Keys("\t").ExpectFocus("count");
        ui.Keys("3").ExpectDisabled({"teeth1"}).Keys("\t").ExpectFocus("teeth1").ExpectDisabled({"teeth4"});
        ExpectMessage(Msg::InvalidValue);
        // Three values go to the cogs and 27 to the wheel size. The 0 is refused on OK, and 14
        // takes its place, in the cog with index 1.
        ui.Keys("12\t0\t17\t27").Click("OK").ExpectFocus("teeth2").Keys("14\n");
    });
    EXPECT_EQ(wheel.GetCogTeeth(1), 14);
    EXPECT_EQ(wheel.GetWheelSize(), 27.0f);

    Drive(CWheelGearingDlg(nullptr, wheel), [](Driver& ui) {
        ui.Type("count", "10").ExpectDisabled({"teeth4"}).Keys("\t").ExpectFocus("teeth1").ExpectEnabled({"teeth10"});
        // Typing 1 alone does not close the second field; moving away from the count does. Cancel
        // then leaves the three cogs as they were.
        ui.Type("count", "1").ExpectEnabled({"teeth2"}).MoveTo("teeth1").ExpectDisabled({"teeth2"}).Click("Cancel");
    });

    // Moving to Cancel with an impossible count raises no message, so the user is not held in the
    // dialog.
    Drive(CWheelGearingDlg(nullptr, wheel),
          [](Driver& ui) { ui.Type("count", "11").MoveTo("Cancel").Click("Cancel"); });
    EXPECT_EQ(wheel.GetCogCount(), 3);
}

TEST_F(ObjectEditors, WeightsThatAreNotInUseAreCheckedButNotStored)
{
    CWeightTraining type("Squat");
    Drive(CWeightTrainingInfoDlg(nullptr, type), [&](Driver& ui) {
        ExpectMessage({Msg::MaxBelowMin, "Weight"});
        // Unchecking puts the weights in use. A minimum of 20 with no maximum is refused, and 60
        // settles it.
        ui.Check("weightsNotInUse", false).Type("minWeight", "20").Click("OK").ExpectFocus("maxWeight").Keys("60");
        ExpectMessage({Msg::MaxBelowMin, "Repetations"});
        // The weights are out of use again at the final OK, so the maximum of 60 is not stored and
        // stays 0, while the repetitions are.
        ui.Check("weightsNotInUse").Type("minRepetitions", "10").Click("OK").ExpectFocus("maxRepetitions").Keys("12\n");
    });
    EXPECT_EQ(type.GetMaxWeight(), 0.0f);
    EXPECT_EQ(type.GetMaxRepetitions(), 12);
}

TEST_F(ObjectEditors, CheckpointsStayInOrderAndWithinTheTrailUntilCancelTakesThemBack)
{
    CTrail& trail = TrailWithCheckpoint();
    Drive(CTrailInfoDlg(nullptr, trail, diary.roadConditions), [&](Driver& editor) {
        editor.Click("Checkpoints", [&](Driver& ui) {
            ui.Click("Create", Checkpoint("Summit", "10")).Click("Create", Checkpoint("Bridge", "5"));
            ui.Click("Create", [&](Driver& point) {
                // An empty distance is refused, then 12 because the trail is 10 long. The 5 is
                // accepted although Bridge lies there too, and the new point is placed after it.
                ExpectMessage(Msg::CheckpointDistanceRequired);
                ExpectMessage(Msg::CheckpointBeyondTrail);
                point.Type("name", "Mill").Type("distance", "").Click("OK").Keys("12\n").Keys("5\n");
            });
            // A comma is accepted as the decimal sign. The changed distance also moves the point
            // to its place between 5 and 10.
            ui.DoubleClick("list", "Gate", Checkpoint("Farm", "7,25"));
            EXPECT_THAT(ui.Rows("list"), ElementsAre(Cells{"Bridge", "5"}, Cells{"Mill", "5"}, Cells{"Farm", "7.25"},
                                                     Cells{"Summit", "10"}));
            ui.Pick("list", "Mill").Click("Delete").Click("Close");
        });
        editor.ExpectText("checkpointCount", "3 checkpoints in list.").Click("Cancel");
    });
    // The nested dialog was closed normally, but cancelling the trail editor still restores the
    // single checkpoint from before.
    ASSERT_EQ(trail.GetCheckpointCount(), 1u);
    EXPECT_EQ(trail.GetCheckpoints().front().GetName(), "Gate");
}

TEST_F(ObjectEditors, TheLatestAnswersDecideWhatAStationaryTrailLoses)
{
    CTrail& trail = TrailWithCheckpoint();
    Drive(CTrailInfoDlg(nullptr, trail, diary.roadConditions), [&](Driver& ui) {
        // Yes to this question gives up the length, yes to the next one the checkpoints. Answering
        // no to the latter keeps the dialog open, so both are asked again at the next OK.
        ExpectMessage(Msg::TrailNowStationary, Answer::Yes);
        ExpectMessage(Msg::StationaryTrailHasCheckpoints, Answer::No);
        ui.Check("stationary").ExpectDisabled({"length", "Checkpoints"}).Check("usesFrontWheel", false).Click("OK");
        ExpectMessage(Msg::TrailNowStationary, Answer::No);
        ExpectMessage(Msg::StationaryTrailHasCheckpoints, Answer::Yes);
        ui.Click("OK");
    });
    // The first round had agreed to lose the length, but the second said no, and that answer
    // counts. The checkpoints go because of the later yes.
    EXPECT_EQ(trail.GetLength(), 10.0f);
    EXPECT_FALSE(trail.UsesFrontWheelTire());
    EXPECT_THAT(trail.GetCheckpoints(), IsEmpty());

    // Asking for the same name again yields the same trail, which now has a length and a
    // checkpoint once more.
    TrailWithCheckpoint().SetStationary(false);
    Drive(CTrailInfoDlg(nullptr, trail, diary.roadConditions), [&](Driver& ui) {
        // The yes must not take effect by itself: the name is refused afterwards, and Cancel then
        // leaves the trail with its checkpoint.
        ExpectMessage(Msg::TrailNowStationary, Answer::Yes);
        ExpectMessage(*FindForeignCharacterFault("в"));
        ui.Check("stationary").Type("name", "в").Click("OK").ExpectFocus("name").Click("Cancel");
    });
    EXPECT_EQ(trail.GetCheckpointCount(), 1u);

    // With this option the question about checkpoints is not asked, and the checkpoint survives
    // while the length is set to 0.
    profile.WriteString("Options", "xopt", "C");
    ExpectMessage(Msg::TrailNowStationary, Answer::Yes);
    Drive(CTrailInfoDlg(nullptr, trail, diary.roadConditions), [](Driver& ui) { ui.Check("stationary").Click("OK"); });
    EXPECT_EQ(trail.GetLength(), 0.0f);

    profile.WriteString("Options", "xopt", "");
    // When viewing, OK closes the dialog without any question, and Cancel is off because there is
    // nothing to take back.
    Drive(CTrailInfoDlg(nullptr, trail, diary.roadConditions, CTrailInfoDlg::Mode::View), [](Driver& ui) {
        ui.ExpectDisabled({"name", "Checkpoints", "Cancel"}).Click("OK");
    });
    EXPECT_EQ(trail.GetCheckpointCount(), 1u);
}

TEST_F(ObjectEditors, ATrainingTypeSuggestsItsZoneGoalFromItsTrainings)
{
    CTraining& type = build.TrainingType("Tempo");
    Drive(CTrainingInfoDlg(nullptr, diary, type), [](Driver& ui) {
        // There is no monitor in the diary yet, so zones, recovery time and advisor cannot be
        // used.
        ui.ExpectDisabled({"highZone", "goalDisabled", "recoveryTime", "HRM Advisor"}).Click("OK");
    });

    UseMonitor();
    diary.personal.emplace();
    // Each Tempo ride has 300, 1200 and 300 seconds over, within and under the zone. The third
    // ride belongs to another type, and its 9000 seconds over would distort the suggestion if it
    // were counted.
    for (const char* name : {"Tempo", "Tempo", "Other"}) {
        CEntry& ride = build.Ride({.type = name});
        ride.SetHrmTimeOver(name == type.GetName() ? 300.0f : 9000.0f);
        ride.SetHrmTimeWithin(1200.0f);
        ride.SetHrmTimeUnder(300.0f);
    }
    Drive(CTrainingInfoDlg(nullptr, diary, type), [&](Driver& ui) {
        // The first attempt has all three weights at zero and is refused. With 50 each, the
        // suggested time within the zone reaches from 32.5 to 67.5.
        ExpectMessage(Msg::SuggestionValuesZero);
        ui.ExpectDisabled({"Suggest", "averageRate"}).Check("goalDisabled", false).Click("Suggest");
        ui.Type("speed", "50").Type("endurance", "50").Type("power", "50").Click("Suggest");
        ui.ExpectText("overMin", "0.").ExpectText("overMax", "25").ExpectText("underMax", "32.5");
        ui.ExpectText("withinMin", "32.5").ExpectText("withinMax", "67.5");
        ui.Click("HRM Advisor", [](Driver& advisor) { advisor.Click("Close"); }).Click("OK");
    });
    EXPECT_EQ(type.GetTimeWithinMax(), 67.5f);

    // Values of a disabled goal are not stored: the 90 typed here is dropped and 67.5 stays.
    Drive(CTrainingInfoDlg(nullptr, diary, type),
          [](Driver& ui) { ui.Type("withinMax", "90").Check("goalDisabled").Click("OK"); });
    EXPECT_EQ(type.GetTimeWithinMax(), 67.5f);
}

TEST_F(ObjectEditors, ATrainingTypeMustFitTheMonitor)
{
    struct Case
    {
        // The lambdas capture nothing, so they convert to a plain function pointer.
        void (*change)(TrainingForm&);
        const char* field;
        Message message;
    };
    const Case cases[] = {
        {[](TrainingForm& f) { f.lowZone = 120; }, "highZone", Msg::LowZoneAboveHighZone},
        {[](TrainingForm& f) { f.highZone = 201; }, "highZone", {Msg::TargetZoneOutOfRange, "High"}},
        {[](TrainingForm& f) { f.highZone = 150, f.lowZone = 49; }, "lowZone", {Msg::TargetZoneOutOfRange, "Low"}},
        {[](TrainingForm& f) {
             f.goal.within = {60, 50};
         },
         "withinMin",
         {Msg::MaxBelowMin, "Time in"}},
        {[](TrainingForm& f) { f.recoveryTime = 29; }, "recoveryTime", Msg::RecoveryTimeOutOfRange}};
    for (const Case& test : cases) {
        // Every case starts from a fresh form, so exactly one rule is broken at a time. The third
        // one also sets a valid upper zone, or the lower one would not be the field to blame.
        TrainingForm form{CTraining()};
        test.change(form);
        // An empty refusal stands in when none is returned, so that a missing one fails the
        // comparison instead of reading an empty optional.
        const Refusal refusal = CheckTraining(form, &UseMonitor()).value_or(Refusal{});
        EXPECT_EQ(refusal.field, test.field);
        EXPECT_EQ(refusal.message, test.message);
        // Without a monitor there are no limits to fit, and even reversed values are accepted.
        EXPECT_FALSE(CheckTraining(form, nullptr));
    }
}

TEST_F(ObjectEditors, TheAdvisorTabulatesThreeMethodsAndRemembersTheMaximum)
{
    CPersonal owner;
    // Two of the three methods need the owner's age, so without a birth date they show "-".
    EXPECT_EQ(AdviseHeartRates(owner, {190, 60}).rows.front(), (Cells{"100.0", "-", "-", "190"}));

    owner.SetBirthDate(CDate(1, 6, 1986));
    Drive(CHeartRateAdvisorDlg(nullptr, owner, diary.settings), [&](Driver& ui) {
        ExpectMessage(Msg::ErrorReadingRestingRate);
        ExpectMessage(Msg::ErrorReadingMaxHeartRate);
        // The text is refused first, then the empty maximum; each time the focus allows the right
        // value to be typed straight away.
        ui.ExpectFocus("resting").Keys("low\n").Keys("60").Type("maximum", "").Keys("\n").Keys("190\n");
        const std::vector<Cells> rows = ui.Rows("grid");
        EXPECT_EQ(rows.at(0), (Cells{"100.0", "180", "185", "190"}));
        // Rows go down in steps of 5 %, so row 10 is 50 %. The first method takes half of 180. The
        // others add half of the range above the resting rate: 60 + 125 / 2 = 122.5, shown as 122,
        // and 60 + 130 / 2 = 125.
        EXPECT_EQ(rows.at(10), (Cells{" 50.0", "90", "122", "125"}));
        EXPECT_EQ(rows.at(15), (Cells{" 25.0", "-", "91", "92"}));
        ui.Click("Close");
    });

    owner.SetFemale();
    Drive(CHeartRateAdvisorDlg(nullptr, owner, diary.settings), [](Driver& ui) {
        // The 190 appears without being typed, so it came from the settings. For a woman only the
        // first method changes, from 180 to 186.
        EXPECT_EQ(ui.Rows("grid").at(0), (Cells{"100.0", "186", "185", "190"}));
        ui.Click("Close");
    });
}
