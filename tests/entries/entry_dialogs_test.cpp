/*
 * Drives the entry dialogs with keystrokes and clicks, and checks both what they show and what the
 * diary holds afterwards. A test prepares options, devices and objects first, then passes a script
 * to Create, Edit or Copy, which runs it on the dialog. A message is queued with ExpectMessage
 * before the step that raises it. Edit returns true after OK and false after Cancel, even where a
 * nested race dialog has already changed the entry.
 */
#include "entries/entry_test.h"

using testing::ElementsAre;

namespace {

class EntryDialogs : public CEntryTest
{
protected:
    /// The entry as a file holds it, but for its revision.
    static Bytes ValuesOf(CEntry& entry)
    {
        // Serializing the CRevision base alone gives the length of the part to cut off. This works
        // only while the entry writes its revision first; anything ahead of it would shift the
        // cut.
        CArchive stamp = CArchive::ForStoring();
        entry.CRevision::Serialize(stamp);
        CArchive whole = CArchive::ForStoring();
        entry.Serialize(whole);
        return whole.TakeBytes().substr(stamp.TakeBytes().size());
    }

    CEntry& AddDetailedEntry(Sport sport, Unit unit)
    {
        // Some values hold more than a field shows, so a dialog that read its fields back would
        // lose part of them: a start of 48615 seconds is 13:30:15 but appears as 01:30 PM, and the
        // total time has half a second.
        CEntry& entry = build.Entry(sport, {.date = CDate(5, 3, 1945),
                                            .distance = 42.195f,
                                            .time = 5025.0f,
                                            .totalTime = 5100.5f,
                                            .start = 48615.0f,
                                            .weather = "Rain",
                                            .altitude = 312.25f,
                                            .odoBefore = 10.25f,
                                            .odoAfter = 52.5f,
                                            .unit = unit,
                                            .text = "Two\r\nlines"});
        entry.SetSleepTime(27015.0f);
        entry.SetHrmDataNotAvailable(false);
        entry.SetTargetZone(160, 130);
        entry.SetHrmTimeWithin(4321.0f);
        entry.SetMaxHeartRate(180);
        return entry;
    }
};

} // namespace

TEST_F(EntryDialogs, OkChangesNothingInAStoredEntryWhateverTheDevicesAndUnitsAreNow)
{
    AddMonitor().SetZoneTimeFormat(DeviceTimeFormat::Minutes);
    MountComputer({ComputerFunction::Odometer, ComputerFunction::AverageSpeed})
        .SetTimeFormat(DeviceTimeFormat::HoursMinutes);
    diary.setup.SetOption(false, Option::Clock24Hour);
    for (const Sport sport : {Sport::Bicycle, Sport::Running}) {
        // The entries below are built without naming a road condition, so a proposal taken from
        // the trail on opening would show up as a difference.
        build.Trail("Home loop", sport).SetDefaultRoadConditionId(build.RoadCondition("Gravel", sport).GetId());
        ChangeOptions(sport, [](CEntryOptions& options) { options.useRoadCondition = true; });
    }

    for (const Sport sport : kSports) {
        for (const Unit unit : {Unit::Metric, Unit::Imperial}) {
            SCOPED_TRACE(GetSportName(sport));
            CEntry& entry = AddDetailedEntry(sport, unit);
            const Bytes before = ValuesOf(entry);
            EXPECT_TRUE(Edit(entry, [](Driver& ui) {
                ui.ExpectText("startTime", "01:30").ExpectText("halfOfDay", "PM");
                // The tabs send the focus through the dialog before OK, so that whatever runs on
                // leaving a field gets its chance to alter a value.
                ui.Keys(std::string(45, '\t')).Click("OK");
            }));
            EXPECT_EQ(ValuesOf(entry), before);
        }
    }
}

TEST_F(EntryDialogs, ARunASkiTourAndASwimAreTypedWithTheKeyboard)
{
    diary.setup.SetAllUnits(Unit::Imperial);
    diary.setup.SetOption(false, Option::Clock24Hour);
    for (const auto& [sport, choices] : {std::pair(Sport::Running, 4), {Sport::Ski, 4}, {Sport::Swimming, 2}}) {
        // Five tabs for running and skiing, three for swimming. Another field ahead of the
        // distance needs another tab here, or the 2.5 lands in the wrong place.
        const std::string toDistance(choices + 1, '\t');
        const CEntry* entry = Create(sport, [&](Driver& ui) {
            // The 12-hour clock turns the typed 14:30 into 02:30. The space then switches the half
            // of the day, which is why 9000 seconds, 2:30 in the morning, are expected below and
            // not 52200.
            ui.Keys("5.3.2026\t14:30\t").ExpectText("startTime", "02:30").Keys(" \t" + toDistance);
            ui.Keys("2.5\t45:10\t\n");
        });
        ASSERT_TRUE(entry);
        EXPECT_EQ(std::tuple(entry->GetStartTime(), entry->GetDistanceIn(Unit::Imperial), entry->GetTotalTime()),
                  std::tuple(9000, 2.5f, 2710));
        EXPECT_TRUE(entry->IsHrmDataNotAvailable());
    }
    // This holds only because build hands back the existing object when the name is taken; a
    // second shoe would have another id.
    EXPECT_EQ(diary.runningEntries.front().GetShoeId(), build.Shoe("Own").GetId());
    EXPECT_EQ(diary.skiEntries.front().GetSkiId(), build.Ski("Own").GetId());
}

// The checks stop at the first failure, so each step mends the last fault before it makes the next
// one. A refusal leaves the focus in the field named last, and the bare Keys calls type the
// correction there.
TEST_F(EntryDialogs, ARunChecksItsTimesAndTheMonitorsLimits)
{
    CMonitor& monitor = AddMonitor();
    monitor.SetHeartRateRange(200, 40);
    const CEntry* run = Create(Sport::Running, [&](Driver& ui) {
        ExpectRefusal(ui.Type("date", "5.3.2026"), {Msg::ErrorReadingTime, "training"}, "exerciseTime");
        ExpectRefusal(ui.Keys("1:10:00\t1:05:00"), Msg::ExerciseTimeAboveElapsed, "exerciseTime");
        // The explicit return type matters: without it the lambda would return a Driver by value
        // instead of the one in use.
        const auto zone = [&](const char* high, const char* low) -> Driver& {
            return ui.Type("zoneHigh", high).Type("zoneLow", low);
        };
        ui.Keys("1:00:00");
        ExpectRefusal(zone("120", "150"), Msg::MonitorLowZoneAboveHighZone, "zoneHigh");
        ExpectRefusal(zone("0", "0"), Msg::BothZoneLimitsZero, "zoneHigh");
        // The monitor allows 40 to 200, so 201 and 39 each miss by one. Equal limits of 150 pass,
        // as the next complaint is about the time.
        ExpectRefusal(zone("201", "150"), {Msg::MonitorZoneOutOfRange, "High"}, "zoneHigh");
        ExpectRefusal(zone("150", "39"), {Msg::MonitorZoneOutOfRange, "Low"}, "zoneLow");
        ExpectRefusal(zone("150", "150").Type("timeUnder", "1:75:00"), {Msg::ErrorReadingMonitorZoneTime, "under"},
                      "timeUnder");
        ExpectRefusal(ui.Keys("5:00").Type("recoveryTime", "301"), Msg::MonitorRecoveryTimeOutOfRange, "recoveryTime");
        ExpectRefusal(ui.Keys("60").Type("endRate", "130"), Msg::EndRateAboveMaxRate, "maxRate");
        // A maximum of 5 below a minimum of 12 is not refused: answering Yes exchanges them, and
        // the entry is stored with 12 and 5.
        ExpectMessage(Msg::SwapTemperatures, Answer::Yes);
        ui.Keys("170").Type("maxTemperature", "5").Type("minTemperature", "12").Click("OK");
    });
    ASSERT_TRUE(run);
    EXPECT_EQ(std::pair(run->GetMaxTemperature(), run->GetMinTemperature()), std::pair(12.0f, 5.0f));
}

TEST_F(EntryDialogs, AnObjectSwitchesFieldsOffAndTheirChecksWithThem)
{
    AddMonitor();
    CTraining& drills = build.TrainingType("Drills", Sport::Swimming);
    for (const EntryData data : {EntryData::HeartRate, EntryData::Temperature, EntryData::Sleep})
        SwitchOff(drills, data);
    const CEntry* swim = Create(Sport::Swimming, [&](Driver& ui) {
        // Drills is chosen after FillIn, so the fields are switched off in a dialog that is
        // already filled. The distance stays subject to its check, with 999.9 as the highest value
        // accepted.
        FillIn(ui).Choose("trainingType", "Drills").ExpectText("zoneHigh", "0");
        ui.ExpectDisabled({"noHeartRate", "zoneHigh", "noTemperature", "sleep"}).ExpectEnabled({"startTime"});
        ExpectRefusal(ui.Type("distance", "1000"), "Please enter a number between 0 and 999.9.", "distance");
        ui.Keys("999.9\n");
    });
    ASSERT_TRUE(swim);
    EXPECT_EQ(swim->GetMinTemperature(), CEntry::kNoTemperature);
}

TEST_F(EntryDialogs, ACopyTakesTheTrailsLengthAndLosesReadingsThatAreNotAvailable)
{
    AddMonitor();
    for (const Sport sport : kSports) {
        const CEntry* copy = Copy(AddDetailedEntry(sport, Unit::Metric), [](Driver& ui) {
            EXPECT_TRUE(ui.Title().starts_with("New "));
            // The source's 4321 seconds appear as 01:12:01, so the copy does start with the
            // readings. Ticking noHeartRate is what clears them, the target zone included.
            ui.ExpectText("timeWithin", "01:12:01").Check("noHeartRate").Click("OK");
        });
        ASSERT_TRUE(copy);
        EXPECT_EQ(std::tuple(copy->GetDate(), copy->IsHrmDataNotAvailable(), copy->GetHrmTotalTime(),
                             copy->GetMaxHeartRate(), copy->GetTargetZoneHigh()),
                  std::tuple(CDate(5, 3, 1945), true, 0, 0, 0));
    }
    // The copy stands last in the list. Its distance is the trail's 30, not the source's 42.195.
    EXPECT_EQ(diary.runningEntries.back().GetDistance(), 30.0f);
}

TEST_F(EntryDialogs, ACopyKeepsTheReadingsThatTheMonitorHasButTakesTheTrainingTypesZone)
{
    // Without this function the source's maximum rate of 180 becomes 0 in the copy, while the time
    // within the zone stays 4321. The zone's upper limit goes from 160 to the training type's 150.
    AddMonitor().SetRecordMaxHrmFunction(false);
    const CEntry& source = AddDetailedEntry(Sport::Running, Unit::Metric);
    const CEntry* copy = Copy(source, Accept);
    ASSERT_TRUE(copy);
    EXPECT_EQ(std::tuple(copy->IsHrmDataNotAvailable(), copy->GetHrmTimeWithin(), copy->GetMaxHeartRate(),
                         copy->GetTargetZoneHigh()),
              std::tuple(false, 4321, 0, 150));

    SwitchOff(build.Trail("Home loop", Sport::Running), EntryData::HeartRate);
    copy = Copy(source, Accept);
    ASSERT_TRUE(copy);
    EXPECT_EQ(std::pair(copy->IsHrmDataNotAvailable(), copy->GetHrmTotalTime()), std::pair(true, 0.0f));
}

TEST_F(EntryDialogs, ANewEntryIsOfferedOnlyActiveObjectsAndWarnsWhenThereAreNone)
{
    CEntry& stored = build.SkiTour();
    build.Ski("Own").GetAttributes().SetDisabled(true);
    ChangeOptions(Sport::Ski, [](CEntryOptions& options) { options.useWeather = true; });
    // Calling this queues the weather message at once, while the arguments of Create or Edit are
    // evaluated, so it follows a ski message queued earlier. The list is captured by copy because
    // the script outlives the parameter.
    const auto offers = [&](std::vector<std::string> skis) {
        ExpectMessage({Msg::NoObjectsFound, "weather type"});
        return [skis](Driver& ui) {
            EXPECT_EQ(ui.Items("ski"), skis);
            ui.Click("Cancel");
        };
    };
    ExpectMessage({Msg::NoObjectsEnabled, "ski"});
    Create(Sport::Ski, offers({}));
    // A stored entry that uses the disabled ski must still be offered it, and no ski warning is
    // queued. Otherwise editing the tour could lose its ski.
    Edit(stored, offers({"Own"}));
    profile.WriteString("Options", "xopt", "Z");
    Create(Sport::Ski, offers({"Own"}));
}

TEST_F(EntryDialogs, TheTrailProposesUntilTheUserHasHadASay)
{
    const Id gravel = build.RoadCondition("Gravel", Sport::Running).GetId();
    diary.roadConditions.SetDefaultId(Sport::Running, build.RoadCondition("Asphalt", Sport::Running).GetId());
    CTrail& forest = build.Trail("Forest", Sport::Running);
    forest.SetDefaultRoadConditionId(gravel);
    forest.SetLength(8.26f);
    ChangeOptions(Sport::Running, [](CEntryOptions& options) {
        options.useRoadCondition = true;
        options.applyDate = ApplyDate::CalendarDate;
    });
    host.currentDate = CDate(4, 7, 2026);

    const CEntry* run = Create(Sport::Running, [](Driver& ui) {
        ui.ExpectText("road", "Asphalt").Choose("trail", "Forest").ExpectText("road", "Gravel");
        // Passing through the distance field is enough to make its value the user's own, so Home
        // loop no longer changes it. Choosing Gravel by hand does the same for the road, which the
        // last two trail changes must leave alone.
        ui.ExpectText("distance", "8.3").MoveTo("distance").Keys("\t45:00\t").Choose("trail", "Home loop");
        ui.ExpectText("distance", "8.3")
            .Choose("road", "Gravel")
            .Choose("trail", "Forest")
            .Choose("trail", "Home loop");
        ui.Click("OK");
    });
    ASSERT_TRUE(run);
    EXPECT_EQ(std::pair(run->GetDate(), run->GetRoadConditionId()), std::pair(CDate(4, 7, 2026), gravel));
}

TEST_F(EntryDialogs, ASkiToursEmptiedTotalTimeComesBack)
{
    Create(Sport::Ski, [](Driver& ui) {
        // Delete empties the field in which FillIn leaves the focus, and the tab out of it brings
        // the 50 minutes back.
        FillIn(ui, "50:00").Press(Qt::Key_Delete).Keys("\t").ExpectText("totalTime", "00:50:00").Click("Cancel");
    });
}

TEST_F(EntryDialogs, EachCancelUndoesOnlyItsOwnPassingTimes)
{
    AddCheckPoints(build.Trail("Home loop", Sport::Running).GetCheckpoints());
    build.Trail("Lake", Sport::Running);
    CEntry* run = Create(Sport::Running, [&](Driver& ui) {
        FillIn(ui).Click("checkpoints", [&](Driver& times) {
            // 20:75 is no valid time, so the dialog stays on the first checkpoint and the next
            // keys correct it to 20:15, or 1215 seconds. The second checkpoint's 41:00 is 2460.
            ExpectMessage({Msg::ErrorReadingTime, "passing"});
            times.ExpectDisabled({"Previous checkpoint"}).Keys("20:75").Click("Next checkpoint").Keys("20:15");
            times.Click("Next checkpoint").ExpectText("location", "Summit").Keys("41:00\n");
        });
        // Moving on to the next checkpoint does not make the 1:00 final: Cancel must drop it and
        // keep the times accepted on the first visit.
        ui.Click("checkpoints", [](Driver& times) { times.Keys("1:00").Click("Next checkpoint").Click("Cancel"); });
        ui.Click("OK");
    });
    ASSERT_TRUE(run);
    const std::vector<CTrailCheckPoint> times = run->GetCheckPoints();
    EXPECT_EQ(std::tuple(times.at(0).GetTime(), times.at(0).GetDistance(), times.at(1).GetTime()),
              std::tuple(1215, 12.345f, 2460));

    for (const char* button : {"Cancel", "OK"}) {
        // Checked before each round, so the second round proves that Cancel kept the times
        // although the deletion had been confirmed. The vector is a copy and does not follow the
        // run.
        EXPECT_EQ(run->GetCheckPoints(), times);
        ExpectMessage(Msg::NewTrailDeletesCheckpoints, Answer::Yes);
        Edit(*run, [&](Driver& ui) { ui.Choose("trail", "Lake").ExpectDisabled({"checkpoints"}).Click(button); });
    }
    EXPECT_FALSE(run->HasCheckPoints());
}

TEST_F(EntryDialogs, ARaceResultIsCheckedAgainstTheTypedTimeAndSurvivesCancel)
{
    CEntry& swim = build.Swim({.time = 3723.0f});
    EXPECT_FALSE(Edit(swim, [&](Driver& ui) {
        for (const char* noTime : {"", "1:75:00"}) {
            ExpectMessage({Msg::ErrorReadingTime, "exercise"});
            ui.Type("exerciseTime", noTime).Click("race").ExpectFocus("exerciseTime");
        }
        // The race dialog compares with the 1:00:00 just typed, while the winning time starts from
        // the stored 3723 seconds, 01:02:03, and is therefore too long at first. An equal time
        // passes.
        ui.Keys("1:00:00").Click("race", [&](Driver& race) {
            race.ExpectText("ownTime", "01:00:00")
                .ExpectText("winningTime", "01:02:03")
                .ExpectDisabled({"Delete data"});
            ExpectRefusal(race.Keys("10\t").ExpectText("finishers", "10"), Msg::WinningTimeAboveOwnTime, "winningTime");
            ExpectRefusal(race.Keys("1:00:00").Type("finishers", "12"),
                          {Msg::ValueOutOfRange, "No. of finnishers", "1 and no. of starters"}, "finishers");
            ExpectRefusal(race.Keys("8"), {Msg::MustBeAboveZero, "My position"}, "position");
            ExpectRefusal(race.Keys("9"), Msg::PositionAboveFinishers, "position");
            // Dropping out overrides the position: 3 is typed, but 0 is stored.
            race.Keys("3").Check("droppedOut").Click("OK");
        });
        ui.Click("Cancel");
    }));
    ASSERT_TRUE(swim.GetResult());
    EXPECT_EQ(std::pair(swim.GetResult()->GetFinishers(), swim.GetResult()->GetPosition()), std::pair(8, 0));
    // OK in the race dialog writes the result to the entry directly, so there is a change to
    // report although the entry dialog was cancelled. Deleting the result below outlasts Cancel in
    // the same way.
    EXPECT_TRUE(flow.HasChanged());

    ExpectMessage(Msg::DeleteSelectedRaceResults, Answer::Yes);
    Edit(swim, [](Driver& ui) { ui.Click("race", [](Driver& race) { race.Click("Delete data"); }).Click("Cancel"); });
    EXPECT_FALSE(swim.GetResult());
}

TEST_F(EntryDialogs, TypedFinishersAreNotReplacedByTheStarters)
{
    Edit(build.Swim(), [&](Driver& ui) {
        ui.Click("race", [&](Driver& race) {
            // The finishers take over the starters only when the starters field is left, so
            // without a tab they are still empty here. Once 8 has been typed, going back and forth
            // must not replace it by 10.
            ExpectRefusal(race.Keys("10"), "Please enter an integer between 1 and 32000.", "finishers");
            race.Keys("8\t").Press(Qt::Key_Backtab).ExpectText("finishers", "8").Click("Cancel");
        });
        ui.Click("Cancel");
    });
}

TEST_F(EntryDialogs, WeightSetsAreCheckedAddedMovedAndReplaced)
{
    build.Exercise("Pull-up").SetMaxRepetitions(30);
    diary.setup.SetUnit(Unit::Imperial, UnitKind::Weight);
    ChangeOptions(Sport::Weight, [](CEntryOptions& options) { options.allowComma = true; });
    Create(Sport::Weight, [&](Driver& ui) {
        ExpectMessage({Msg::ListEmpty, "Training"});
        ui.Keys("5.3.2026\n").ExpectDisabled({"Add to end", "Replace", "Edit"}).Keys("\t\t\tS\t");
        // Add to end reports one fault at a time, so each call expects the next complaint and
        // types the correction into the field that has the focus.
        const auto refused = [&](const Message& message, std::string_view field, std::string_view correction) {
            ExpectMessage(message);
            ui.Click("Add to end").ExpectFocus(field).Keys(correction);
        };
        refused({Msg::ValueOutOfRange, "Weight", "44.1 and 220.5 pound"}, "weight", "135");
        refused({Msg::MustBeAboveZero, "Repetations"}, "repetitions", "21");
        refused({Msg::ValueOutOfRange, "Repetations", "0 and 20"}, "repetitions", "12");
        refused({Msg::ErrorReadingTime, "Set"}, "setTime", "1:30\t\n");
        ui.ExpectFocus("trainingType").Click("Add to end").Choose("trainingType", "Pull-up").ExpectDisabled({"weight"});
        ui.ExpectText("weight", "").Screenshot("set-without-weights");
        // Row 3 is the total below the three sets and cannot be edited; row 2 is the last set and
        // cannot move down.
        ui.Click("Add to top").PickRow("sets", 3).ExpectDisabled({"Edit"}).PickRow("sets", 2).ExpectDisabled({"Down"});
        ui.Click("Edit").ExpectDisabled({"Add to end"}).Type("repetitions", "8").Click("Replace");
        // The order is now Pull-up, Squat with 12, Squat with 8. Up on the last row and Down on
        // the first turn it into Squat with 8, Pull-up, Squat with 12.
        ui.PickRow("sets", 2).Click("Up").PickRow("sets", 0).ExpectDisabled({"Up"}).Click("Down");
        EXPECT_THAT(ui.Rows("sets"),
                    ElementsAre(Cells{"1", "Squat", "135", "8", "00:01:30"},
                                Cells{"2", "Pull-up", "", "12", "00:01:30"},
                                Cells{"3", "Squat", "135", "12", "00:01:30"}, Cells{"", "", "", "", "00:04:30"}));
        ExpectMessage({Msg::ConfirmDeleteSelected, "training"}, Answer::Yes);
        ui.Screenshot("weights").Pick("sets", "Pull-up").Click("Delete");
        // The missing exercise time is refused, then filled with the sum of the remaining sets,
        // twice 1:30. Emptied again, it gets the sum as soon as it is entered, and 2:59 is refused
        // for being a second short.
        ExpectRefusal(ui, {Msg::ErrorReadingTime, "training"}, "exerciseTime");
        ui.ExpectText("exerciseTime", "00:03:00").Type("exerciseTime", "").Type("weight", "22,5\t");
        ui.ExpectText("weight", "22.5");
        ui.MoveTo("exerciseTime").ExpectText("exerciseTime", "00:03:00").Keys("2:59\t20:00");
        ExpectRefusal(ui, Msg::SingleTimesAboveExerciseTime, "exerciseTime");
        ui.Keys("15:00\n");
    });
    ASSERT_EQ(diary.weightEntries.size(), 1U);
    const std::vector<CWTypeEntry> sets = diary.weightEntries.front().GetSets();
    ASSERT_EQ(sets.size(), 2U);
    // Deleting the set between them has renumbered this one from 3 to 2.
    EXPECT_EQ(std::tuple(sets[1].GetSetNumber(), sets[1].GetWeight(), sets[1].GetRepetitions()),
              std::tuple(2, 135, 12));

    Edit(diary.weightEntries[0], [](Driver& ui) { ui.PickRow("sets", 0).Click("Down").Click("Cancel"); });
    EXPECT_EQ(diary.weightEntries.front().GetSets(), sets);
}
