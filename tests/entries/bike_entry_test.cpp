/*
 * Drives the dialog for bike rides by keyboard and mouse and checks the ride it stores. The tests
 * first build a bike with its computer, wheels, trails and monitor, because these decide which
 * fields are enabled, in which formats times are read and which values are proposed. CreateRide()
 * then runs a script on the dialog and gives back the new ride, or null if none was made. Much of
 * the checking concerns the order of questions at OK, and the rule that proposals and
 * recalculations must not overwrite what the user typed.
 */
#include "entries/entry_test.h"

#include <QCoreApplication>
#include <QKeyEvent>

using enum ComputerFunction;
using BikeEntry = CEntryTest;

TEST_F(BikeEntry, IsTypedWithTheKeyboardAloneDateFirst)
{
    AddMonitor();
    // The functions of the computer decide which fields can be reached, so the row of tabs in the
    // script below depends on this list.
    const Id computer = MountComputer({TripTime, AverageSpeed, MaxSpeed, Odometer, Altimeter, AverageCadence}).GetId();
    build.WheelOn("Own", "Front", WheelPosition::Front).SetCircumference(2100.0f);
    const Id tire = build.TireOn("Front", "Slick").GetId();
    build.Trail("Mountain pass").SetAccumAltitude(1250.0f);
    // Ends at 1000, the reading from which the new ride's odometer goes on: 1000 + 42.5 = 1042.5.
    build.Ride({.date = CDate(1, 3, 2026), .odoBefore = 980.0f, .odoAfter = 1000.0f});
    ChangeOptions(Sport::Bicycle, [](CEntryOptions& options) {
        // Needed for the distance typed as "42,5", which is read as 42.5.
        options.applyOdo = options.allowComma = true;
        options.odoMode = OdoMode::FromDistance;
    });

    const CBikeEntry* ride = CreateRide([](Driver& ui) {
        // Backtab returns to the start time, and the keys typed there replace its text.
        ui.Keys("5.3.2026\t930\t").ExpectText("weekday", "Thursday").Press(Qt::Key_Backtab).Keys("9:30\t7:30\t");
        // "M" picks the trail by its first letter, and the trail brings the altitude of 1250
        // expected below. The elapsed time is proposed from the exercise time of 1:25:00 and then
        // overtyped with 1:40:00.
        ui.Keys("\tM\t\t\t").ExpectFocus("distance").Keys("42,5\t1:25:00\t30\t").ExpectText("totalTime", "01:25:00");
        ui.Keys("1:40:00\t61.5\t\t88\t\t\t").ExpectText("odoDifference", "ODO diff.:  42.5");
        // The times over, within and below the zone add up to the exercise time: 10 + 65 + 10 = 85
        // minutes. The highest temperature, 14, is proposed as the lowest until 9 replaces it.
        ui.Keys("\t\t\t10:00\t1:05:00\t10:00\t60\t25\t138\t171\t120\t\t\t14\t").ExpectText("minTemperature", "14");
        // Return starts a new line in the text field, so closing the dialog from there takes
        // Ctrl+Return. The line break is stored as "\r\n".
        ui.Keys("9\t\t\tHead wind\non the way home").Screenshot("ride").Press(Qt::Key_Return, Qt::ControlModifier);
    });
    ASSERT_TRUE(ride);
    EXPECT_EQ(ride->GetDate(), CDate(5, 3, 2026));
    // Seconds: 9:30 is 34200, 7:30 is 27000, 1:25:00 is 5100 and 1:40:00 is 6000.
    EXPECT_EQ(std::tuple(ride->GetStartTime(), ride->GetSleepTime(), ride->GetExerciseTime(), ride->GetTotalTime()),
              std::tuple(34200, 27000, 5100, 6000));
    EXPECT_EQ(std::tuple(ride->GetTripDistance(), ride->GetMaxSpeed(), ride->GetAccumAltitude(), ride->GetCadence()),
              std::tuple(42.5f, 61.5f, 1250, 88));
    EXPECT_EQ(std::pair(ride->GetOdo(OdoReading::Before), ride->GetOdo(OdoReading::After)), std::pair(1000.f, 1042.5f));
    EXPECT_EQ(std::tuple(ride->GetTargetZoneHigh(), ride->GetTargetZoneLow(), ride->GetHrmTimeWithin(),
                         ride->GetRecoveryValue(), ride->GetEndHeartRate(), ride->IsHrmDataNotAvailable()),
              std::tuple(150, 120, 3900, 25, 120, false));
    EXPECT_EQ(std::pair(ride->GetMaxTemperature(), ride->GetMinTemperature()), std::pair(14.0f, 9.0f));
    EXPECT_EQ(ride->GetText(), "Head wind\r\non the way home");
    EXPECT_EQ(std::pair(ride->GetComputerId(), ride->GetTireId(WheelPosition::Front)), std::pair(computer, tire));
}

TEST_F(BikeEntry, AProposalDoesNotReplaceWhatWasTypedAhead)
{
    CreateRide([](Driver& ui) {
        ui.Type("maxTemperature", "14");
        // Both keys are waiting before the dialog has dealt with the first.
        QCoreApplication::postEvent(&ui.Find("maxTemperature"), new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, {}));
        // Posted rather than sent, so that it waits behind the Tab. Qt owns and deletes posted
        // events, hence the new.
        QCoreApplication::postEvent(&ui.Find("minTemperature"), new QKeyEvent(QEvent::KeyPress, Qt::Key_9, {}, "9"));
        // No further keys are typed. The 14 proposed on leaving the first field must not replace
        // the waiting 9.
        ui.Keys("").ExpectText("minTemperature", "9").Click("Cancel");
    });
}

TEST_F(BikeEntry, ChecksInOrderAndKeepsWhatWasTyped)
{
    AddMonitor();
    MountComputer({TripTime, Odometer});
    // Has the distance and time that the new ride ends up with, 42 km in 5040 seconds or 1:24:00,
    // and so brings the question about a duplicate at the end.
    build.Ride({.date = CDate(27, 12, 2026), .distance = 42.0f, .time = 5040.0f});
    build.Ride({.date = CDate(28, 12, 2026)});
    // Without a default bike the dialog starts with none chosen, which is the first thing that OK
    // refuses.
    diary.bikes.SetDefaultId(Sport::Bicycle, 0);
    ChangeOptions(Sport::Bicycle,
                  [](CEntryOptions& options) { options.checkOdoOverlap = options.checkDuplicates = true; });

    const CBikeEntry* ride = CreateRide([&](Driver& ui) {
        ExpectMessage(Msg::ErrorReadingDate);
        ui.Keys("31.4.2026\t").ExpectFocus("date").Type("date", "");
        ExpectRefusal(ui, Msg::MustSelectBike, "bike");
        ExpectRefusal(ui.Choose("bike", "Own"), Msg::ErrorReadingDate, "date");
        ExpectRefusal(ui.Type("date", "27.12.2026"), Msg::DateInFuture, "date", Answer::No);
        // The date stays in the future, so each OK asks about it again and needs a Yes before the
        // check under test is reached.
        const auto refused = [&](const Message& message, std::string_view field, Answer answer = Answer::Ok) {
            ExpectMessage(Msg::DateInFuture, Answer::Yes);
            ExpectRefusal(ui, message, field, answer);
        };
        // Both lie just outside what a time may be: hour 24 and minute 75.
        ui.Type("startTime", "24:00").Type("sleep", "7:75");
        refused({Msg::ErrorReadingTime, "start"}, "startTime");
        // No field is named, as the refusal has put the focus on the one to be corrected.
        ui.Keys("8:00");
        refused({Msg::ErrorReadingTime, "sleep"}, "sleep");
        ui.Keys("7:45");
        refused({Msg::ErrorReadingTime, "exercise"}, "exerciseTime");
        ui.Keys("30:00");
        refused({Msg::ErrorReadingTime, "elapsed"}, "totalTime");
        // One second less than the exercise time of 30:00, the smallest difference that is
        // refused.
        ui.ExpectText("totalTime", "00:30:00").Keys("29:59");
        refused(Msg::ExerciseTimeAboveElapsed, "totalTime");
        // The exercise time is still 30 minutes, so 42 km would mean 84 km/h.
        ui.Keys("1:24:00").Type("distance", "42");
        refused(Msg::ComputedSpeedVeryHigh, "exerciseTime", Answer::No);
        // 42 km in 1.4 hours gives 30 km/h.
        ui.Keys("1:24:00\t").ExpectText("averageSpeed", "30").Type("distance", "0");
        refused(Msg::DistanceNotPositive, "distance", Answer::No);
        // The zone times may exceed the exercise time by a tenth: 5040 seconds * 1.1 = 5544, or
        // 1:32:24. One second more is questioned.
        ui.Keys("42").Type("timeWithin", "1:32:25");
        refused(Msg::ZoneTimesAboveExerciseTime, "timeOver", Answer::No);
        ui.Type("timeWithin", "1:32:24").Type("maxTemperature", "5").Type("minTemperature", "12");
        refused(Msg::SwapTemperatures, "maxTemperature", Answer::No);

        // The odometer is taken to have passed 10000: 10 km up to there and 10.5 after it make
        // 20.5.
        ui.Type("odoBefore", "9990").Type("odoAfter", "10.5\t").ExpectText("odoDifference", "ODO diff.:  20.5");
        ExpectMessage(Msg::DateInFuture, Answer::Yes);
        // This Yes does not last, because the odometer check that follows refuses the ride. The
        // fields still hold 5 and 12, so typing 15 as the highest gives 15 and 12.
        ExpectMessage(Msg::SwapTemperatures, Answer::Yes);
        ExpectRefusal(ui, Msg::OdoBeforeAboveAfter, "odoBefore", Answer::No);
        ui.Keys("1").Type("maxTemperature", "15"); // set right by hand after all
        refused(Msg::OverlappingOdo, "odoBefore", Answer::No);
        // The last OK asks in this order and goes through with three times Yes.
        for (const Msg question : {Msg::DateInFuture, Msg::OverlappingOdo, Msg::PossibleDuplicateEntry})
            ExpectMessage(question, Answer::Yes);
        ui.Click("OK");
    });
    ASSERT_TRUE(ride);
    EXPECT_EQ(std::pair(ride->GetMaxTemperature(), ride->GetMinTemperature()), std::pair(15.0f, 12.0f));
}

TEST_F(BikeEntry, WorksTheTimeOutFromTheSpeedInTheRidesOwnUnits)
{
    MountComputer({AverageSpeed});
    // Only the speed is in miles; the distance stays in kilometres, so the calculation has to
    // convert between them.
    diary.setup.SetUnit(Unit::Imperial, UnitKind::Speed);
    CBikeEntry* ride = CreateRide([this](Driver& ui) {
        // This computer shows no trip time, so the time cannot be typed and is worked out instead.
        ui.ExpectDisabled({"exerciseTime"}).Type("date", "5.3.2026");
        ExpectRefusal(ui, {Msg::MustBeAboveZero, "Average speed"}, "averageSpeed");
        ui.ExpectText("exerciseTime", "").Type("distance", "0").Type("averageSpeed", "20\t");
        ExpectRefusal(ui, {Msg::MustBeAboveZero, "Distance"}, "distance");
        ui.Type("distance", "30").Type("averageSpeed", "20\t");
        // 20 mph are 32.187 km/h, and 30 km at that speed take 0.93206 hours, or 3355 whole
        // seconds: 55:55.
        ui.ExpectText("exerciseTime", "00:55:55").ExpectText("totalTime", "00:55:55").Click("OK");
    });
    ASSERT_TRUE(ride);
    EXPECT_EQ(ride->GetExerciseTime(), 3355.0f);

    // The ride keeps the units it was entered in. Read as 20 km/h, its speed would turn 30 km into
    // an hour and a half.
    diary.setup.SetAllUnits(Unit::Metric);
    // Passing through the fields without typing must not work the time out anew.
    Edit(*ride, [](Driver& ui) { ui.ExpectText("averageSpeed", "20").MoveTo("distance").Keys("\t\t\n"); });
    EXPECT_EQ(ride->GetExerciseTime(), 3355.0f);
    Copy(*ride, [](Driver& ui) { ui.ExpectText("averageSpeed", "20").Click("Cancel"); });
}

TEST_F(BikeEntry, AStationaryTrailWithoutWheelsAsksOnlyForTheTime)
{
    MountComputer({AverageSpeed, Odometer});
    build.WheelOn("Own", "Back", WheelPosition::Back);
    CTrail& rollers = build.Trail("Ergometer");
    rollers.SetStationary(true);
    // With neither wheel in use, the mounted back wheel is not recorded, and the ride ends up with
    // wheel id 0.
    rollers.SetUsesFrontWheelTire(false);
    rollers.SetUsesBackWheelTire(false);
    diary.weatherTypes.SetDefaultId(Sport::Bicycle, build.Weather("Sun").GetId());
    ChangeOptions(Sport::Bicycle, [](CEntryOptions& options) { options.useWeather = true; });

    const CBikeEntry* ride = CreateRide([](Driver& ui) {
        // The default weather is proposed first and has to be taken back once the stationary trail
        // is chosen.
        ui.ExpectText("weather", "Sun").Choose("trail", "Ergometer").ExpectText("distance", "0");
        FillIn(ui).ExpectDisabled({"distance", "averageSpeed", "odoBefore", "weather"}).Click("OK");
    });
    ASSERT_TRUE(ride);
    EXPECT_EQ(std::tuple(ride->GetWeatherId(), ride->GetWheelId(WheelPosition::Back)), std::tuple(0, 0));
}

TEST_F(BikeEntry, TheCorrectionAllowsForTheConversionFactor)
{
    CComputer& computer = MountComputer({TripTime});
    // The computer counts with 200 * 10 = 2000 per turn while the wheel measures 2100, so the
    // typed 30 km become 30 * 2100 / 2000 = 31.5.
    computer.SetSetting(200.0f);
    computer.SetConvFactor(10.0f);
    CWheel& wheel = build.WheelOn("Own", "Front", WheelPosition::Front);
    wheel.SetCircumference(2100.0f);
    CBikeEntry* ride = CreateRide([](Driver& ui) { FillIn(ui).Click("OK"); });
    EXPECT_FLOAT_EQ(ride->GetDistanceIn(Unit::Metric), 31.5f);

    // Without a circumference no correction can be worked out, so setting it again brings the
    // distance back to 30.
    wheel.SetCircumference(0.0f);
    ExpectMessage({Msg::AttachedWheelCircumferenceNotSet, "Front", "Own"});
    Edit(*ride, [](Driver& ui) {
        ui.Check("setCorrection").Check("clearWheels").ExpectDisabled({"updateWheels"}).Click("OK");
    });
    EXPECT_EQ(ride->GetDistanceIn(Unit::Metric), 30.0f);
    EXPECT_EQ(ride->GetWheelId(WheelPosition::Front), 0);

    wheel.SetCircumference(2100.0f);
    // Now 100 * 10 = 1000 stands against 2100, a factor of 2.1, which is out of range.
    computer.SetSetting(100.0f);
    build.Bike("Spare");
    const Message warning(Msg::CorrectionOutOfRange, "2100", "1000");
    // The warning comes when the dialog opens with "Own" and again when "Own" is chosen after
    // "Spare". The No to the second leaves no ride.
    ExpectMessage(warning, Answer::Yes);
    ExpectMessage(warning, Answer::No);
    EXPECT_FALSE(CreateRide([](Driver& ui) { ui.Choose("bike", "Spare").Choose("bike", "Own"); }));
    ExpectMessage(warning, Answer::No);
    // The direct way of adding asks the same question, and 0 means that no entry was made.
    EXPECT_EQ(flow.AddEntryDirect(Sport::Bicycle), 0);
}

TEST_F(BikeEntry, TakesTheMonitorAndTheTimeFormatsOfTheBikesComputer)
{
    AddMonitor();
    CMonitor& attached = AddMonitor("Built in");
    attached.SetZoneTimeFormat(DeviceTimeFormat::Minutes);
    attached.SetAverageRateFunction(false);
    CComputer& computer = MountComputer({TripTime});
    // Ties the second monitor to the computer of "Own"; "Spare" has no computer and falls back on
    // the first.
    computer.SetMonitorId(attached.GetId());
    computer.SetTimeFormat(DeviceTimeFormat::HoursMinutes);
    build.Bike("Spare");

    CreateRide([](Driver& ui) {
        // In this format 75 means minutes, so it has to read 01:15:00 once the other monitor is in
        // use.
        ui.ExpectText("timeOverFormat", "mmm").ExpectDisabled({"averageRate"}).Type("timeOver", "75");
        ui.Type("exerciseTime", "1:30").Choose("bike", "Spare").ExpectEnabled({"averageRate"});
        // The times stay the same as the bike changes, and only the way they are written follows
        // the new devices.
        ui.ExpectText("timeOver", "01:15:00").ExpectText("exerciseTime", "01:30:00");
        // Choosing another bike sets the fields up anew, which must not enable what "no heart
        // rate" has disabled.
        ui.Check("noHeartRate").Choose("bike", "Own").ExpectDisabled({"timeOver"}).Click("Cancel");
    });
}

TEST_F(BikeEntry, EstimatesTheOdometerButKeepsTypedReadings)
{
    MountComputer({TripTime, Odometer}).SetMaxOdo(1000.0f);
    profile.WriteInt("Options", "ScanCount", 1); // counts as 3
    float odo = 800.0f;
    // The rides run on without a gap: 800, 890, 921, 953, 989. Braced initialisers are evaluated
    // from left to right, so the first reading takes the old value and the second the new one.
    for (const float counted : {90.0f, 31.0f, 32.0f, 36.0f})
        build.Ride({.date = CDate(1, 3, 2026), .odoBefore = std::exchange(odo, odo + counted), .odoAfter = odo});
    ChangeOptions(Sport::Bicycle, [](CEntryOptions& options) {
        options.applyOdo = true;
        options.odoMode = OdoMode::Estimate;
    });

    CreateRide([](Driver& ui) {
        ui.MoveTo("odoBefore").ExpectText("odoBefore", "0"); // no date yet
        // The last three rides average (31 + 32 + 36) / 3 = 33, and 989 + 33 = 1022 passes the
        // maximum of 1000 and reads 22. The first ride's 90 would have raised the average.
        ui.Type("date", "5.3.2026").MoveTo("odoBefore").ExpectText("odoBefore", "989").ExpectText("odoAfter", "22");
        // With the first reading typed, the second follows from the distance: 500 + 50 = 550.
        ui.Keys("500").Type("distance", "50\t").ExpectText("odoBefore", "500").ExpectText("odoAfter", "550");
        // Once both readings are typed, a new distance changes neither, though 500 + 49 would give
        // 549.
        ui.Type("odoAfter", "551").Type("distance", "49\t").MoveTo("odoBefore").ExpectText("odoAfter", "551");
        ui.Click("Cancel");
    });
}

TEST_F(BikeEntry, TheObjectPanelMayDeleteWhatTheDialogHolds)
{
    CTrail& trail = build.Trail("Home loop");
    AddCheckPoints(trail.GetCheckpoints());
    const CSelectGroup& group = build.Group("Races", {});
    build.Trail("Lake");
    // Stands in for the object panel. The first call deletes the trail and the group that the open
    // dialog has chosen and reports a change; the second reports none.
    EXPECT_CALL(host, EditObjects(ObjectKind::Trail, Sport::Bicycle))
        .WillOnce([&] { return diary.trails.Delete(trail) && diary.selectGroups.Delete(group); })
        .WillOnce(testing::Return(false));

    EXPECT_TRUE(CreateRide([&](Driver& ui) {
        FillIn(ui).Click("Add to select groups", [](Driver& groups) { groups.Pick("groups", "Races").Click("OK"); });
        // The dialog must let go of the deleted trail: its checkpoints can no longer be opened,
        // and OK asks for a trail.
        ui.ExpectEnabled({"checkpoints"}).MoveTo("trail").Click("Objects").ExpectDisabled({"checkpoints"});
        ExpectRefusal(ui.MoveTo("rating"), Msg::MustSelectTrail, "trail");
        // A distance typed by hand stays when another trail is chosen. The ride can be stored
        // although the group picked for it no longer exists.
        ui.Click("Objects").Type("distance", "25").Choose("trail", "Lake").ExpectText("distance", "25").Click("OK");
    }));
}
