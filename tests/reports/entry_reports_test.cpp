/*
 * Checks the reports on training entries by comparing their text with literal listings. Body()
 * renders one kind of report from the diary in its present state, so a test can add entries or
 * change units between two calls and see the effect. Small helpers add checkpoints and race
 * results to an entry already built. The expected figures follow from the entries' values and the
 * builder's defaults, which for a ride are 10 km in one hour.
 */
#include "reports/report_test.h"

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

const ReportOptions kDescending{.order = DateOrder::Descending};
const ReportOptions kAllSums{.weeklySums = true, .monthlySums = true};

using EntryReports = CReportTest;

// Appends a checkpoint to the entry. The unit is set before the distance, so the number counts as
// given in that unit: 5 with Unit::Imperial is the 8.05 km the checkpoint report compares. A time
// of 0 means that none was taken there.
void Pass(CEntry& entry, const std::string& name, float distance, float time, Unit unit = Unit::Metric)
{
    CTrailCheckPoint& point = entry.GetCheckPoints().emplace_back();
    point.SetName(name);
    point.ChangeUnits(unit, Unit::Metric);
    point.SetDistance(distance);
    point.SetAltitude(80);
    point.SetTime(time);
}

// Gives the entry a race result with fixed figures. Without a position the rider dropped out, and
// the position is stored as 0, which the reports must not print as a place. The winning time of
// 3300 seconds is 55:00.
void Finish(CEntry& entry, std::optional<int> position)
{
    CEntryResult result;
    result.SetStarters(120);
    result.SetFinishers(98);
    result.SetPosition(position.value_or(0));
    result.SetDroppedOut(!position);
    result.SetWinningTime(3300);
    entry.SetResult(result);
}

} // namespace

// One ride has nearly every field filled and the other hardly any. Lines without data must vanish
// for the second, while those always present show zeros or N/A.
TEST_F(EntryReports, TheFullReportTellsWhatARideHasAndNoMore)
{
    // The trail is 30 km long and the ride 30.5, so the report shows which of the two serves as
    // the end of the trail.
    build.Trail("Hills").SetLength(30);
    CBikeEntry& ride = build.Ride({.date = CDate(5, 3, 2026),
                                   .distance = 30.5f,
                                   .totalTime = 4000,
                                   .start = 14 * 3600 + 300,
                                   .trail = "Hills",
                                   .weather = "Rain",
                                   .road = "Gravel",
                                   .altitude = 420,
                                   .odoBefore = 100,
                                   .odoAfter = 131,
                                   .text = "Wet."});
    ride.SetMaxSpeed(58);
    ride.SetCadence(90);
    ride.SetSleepTime(8 * 3600);
    ride.SetMaxTemperature(12);
    ride.SetMinTemperature(7.5f);
    // The upper limit comes first here, while the report prints 95 - 160.
    ride.SetTargetZone(160, 95);
    ride.SetMaxHeartRate(181);
    ride.SetEndHeartRate(99);
    // 900 and 2700 seconds fill the hour of training, which gives 25 % over, 75 % within and
    // nothing left for the time under the zone.
    ride.SetHrmTimeOver(900);
    ride.SetHrmTimeWithin(2700);
    ride.SetAverageRate(150);
    ride.SetRecoveryTime(60);
    ride.SetRecoveryValue(30);
    ride.SetHrmIrregularities(true);
    Pass(ride, "Mill", 10, 1200);
    // Ford has no time, so the next difference reaches back to Mill: Top is 30 minutes and 10 km
    // further on, which is 20.0 km/h.
    Pass(ride, "Ford", 15, 0);
    Pass(ride, "Top", 20, 3000);
    Finish(ride, 7);
    // No time, bike, trail, type or rating. The speed must come out as 0.0 instead of a division
    // by zero. In the summary this ride halves the average time to 30:00 but is passed over for
    // the minimum, which stays at 1:00:00.
    build.Ride({.date = CDate(21, 5, 2026), .time = 0, .gear = "", .trail = "", .type = "", .rating = ""});

    // In descending order the sparse ride of May comes before the full one of March. The last
    // stretch of the checkpoint list runs from 20 km to the trail's 30 km in 10 minutes, hence
    // 60.0.
    EXPECT_EQ(Body(Report::BikeEntryFull, kDescending), R"(
Training date : Thursday 21. May 2026        (21st week)
Distance      : 10.00 km	(Correction value : 1.0000)
Average speed : 0.0 km/h
Exercise time : 0:00		Total time  : 0:00
Acc. Altitude : 0.0 meter
Temperature   : N/A

------------------------------------------------------------------------------

Training date : Thursday 05. March 2026      @ 14:05 (10th week)
Bike          : Own
Trail         : Hills
Training type : Endurance
Rating        : Good
Road condition: Gravel
Weather type  : Rain
Distance      : 30.50 km	(Correction value : 1.0000)
Average speed : 30.5 km/h	Maximum speed : 58.0 km/h
ODO values    : 100.0, 131.0 (diff: 31.0 km)
Exercise time : 1:00:00		Total time  : 1:06:40
Am. of sleep  : 8:00:00
Acc. Altitude : 420.0 meter	Average cadence : 90
Temperature   : 12.0 / 7.5 (max - min) deg. C

Heart rate monitor data:
    Target zone     :  95 - 160
    Max. - End HRM  : 181 -  99
    HRM time over   :     15:00    25.0%
    HRM time within :     45:00    75.0%
    HRM time under  :      0:00     0.0%
    Average rate    : 150
    Recovery time   : 60 sec,	Recovery value : 30
    HRM irregularities during training

Checkpoint list:
    Name                          Distance  Altitude      Time   Diff.  avs.
    ------------------------------------------------------------------------
    Mill                              10.0      80.0     20:00   20:00  30.0
    Ford                              15.0      80.0       N/A
    Top                               20.0      80.0     50:00   30:00  20.0
    ** End of trail                   30.0        --   1:00:00   10:00  60.0

Race results:
	Number of starters  : 120
	Number of finishers : 98
	My position         : 7
	Winning time        : 0:55:00

    Wet.
------------------------------------------------------------------------------
Summary information:
    Number of training entries   : 2
    Exercise time                : 1:00:00
    Elapsed time                 : 1:06:40
    Min/Avg/Max exercise time    : 1:00:00 / 30:00 / 1:00:00
    Total training distance      : 40.5 km
    Total ODO distance           : 31.0 km
    Average speed                : 40.5 km/h
==============================================================================
)");

    diary.setup.SetAllUnits(Unit::Imperial);
    diary.setup.SetOption(false, Option::Clock24Hour);
    // Without a trail to give a length, the list ends at the ridden distance: 30.5 km are 19.0
    // miles, where the trail's 30 km would be 18.6.
    diary.trails.DeleteAll();
    // A missing maximum is shown as N/A next to the minimum, and 7.5 degrees Celsius become 45.5
    // Fahrenheit.
    ride.SetMaxTemperature(CEntry::kNoTemperature);
    const std::string imperial = Body(Report::BikeEntryFull);
    for (const char* part :
         {"2:05 PM (10th week)", "19.0 mph\tMaximum speed : 36.0 mph", "1378.0 feet", "100.0, 131.0 (diff: 19.3 miles)",
          ": N/A - 45.5 (max - min) deg. F", "** End of trail                   19.0"})
        EXPECT_THAT(imperial, HasSubstr(part));
}

TEST_F(EntryReports, TheOtherSportsHaveTheirOwnObjectsAndOnlyADistance)
{
    // Equal highest and lowest temperatures are printed as one figure, not as a pair. No recorded
    // time means no line with the shortest, average and longest time either.
    CSwimmingEntry& swim = build.Swim({.date = CDate(5, 3, 2026), .distance = 1.5f, .time = 0});
    swim.SetMaxTemperature(26);
    swim.SetMinTemperature(26);
    EXPECT_EQ(Body(Report::SwimmingEntryFull), R"(
Training date : Thursday 05. March 2026      (10th week)
Training type : Endurance
Rating        : Good
Distance      : 1.50 km
Exercise time : 0:00		Total time  : 0:00
Temperature   : 26.0 deg. C

------------------------------------------------------------------------------
Summary information:
    Number of training entries   : 1
    Exercise time                : 0:00
    Elapsed time                 : 0:00
    Total training distance      : 1.5 km
==============================================================================
)");
    // The short table has no column for an object or a trail here and uses the room for type and
    // rating.
    EXPECT_THAT(Body(Report::SwimmingEntryShort), AllOf(Not(HasSubstr("Min/Avg/Max")), StartsWith(R"(
Date     Training type                    Rating                   Time    Dst
------------------------------------------------------------------------------
05.03 26 Endurance                        Good                     0:00    1.5
)")));

    // Running and skiing print the object under their own word, shoe and ski, before the trail. A
    // result without a position reads "Dropped out".
    Finish(build.Run({.gear = "Spikes"}), std::nullopt);
    build.SkiTour({.gear = "Waxless"});
    EXPECT_THAT(Body(Report::RunningEntryFull),
                AllOf(HasSubstr("\nShoe          : Spikes\nTrail         : "), HasSubstr(": Dropped out\n")));
    EXPECT_THAT(Body(Report::SkiingEntryFull), HasSubstr("\nSki           : Waxless\nTrail         : "));
}

// A week may run across the end of a month. December is summed after its one ride, while the week
// goes on to 2 January and gets its line there: 20 + 10 km in 2 hours, or 15.0 km/h.
TEST_F(EntryReports, TheShortReportSumsEachWeekAndMonth)
{
    // Fifteen characters just fit the bike column. The next name has sixteen and is cut to twelve
    // and three dots.
    build.Ride({.date = CDate(30, 12, 2025), .distance = 20, .gear = "Fifteen letters"});
    build.Ride({.date = CDate(2, 1, 2026), .gear = "Sixteen letters!", .trail = ""});
    // A ride without time shows 0.0 in its own row, but a sum without time leaves the speed out.
    // In January's sum it adds its 10 km to the one timed hour, which gives 20.0.
    build.Ride({.date = CDate(5, 1, 2026), .time = 0, .gear = ""});
    EXPECT_THAT(Body(Report::BikeEntryShort, kAllSums), StartsWith(R"(
Date     Bike            Trail                                Time    Dst  Avs
------------------------------------------------------------------------------
30.12 25 Fifteen letters Home loop                         1:00:00   20.0 20.0
------------------------------------------------------------------------------
December 2025:                                             1:00:00   20.0 20.0

02.01 26 Sixteen lett...                                   1:00:00   10.0 10.0
------------------------------------------------------------------------------
Week  1/2025:                                              2:00:00   30.0 15.0

05.01 26                 Home loop                            0:00   10.0  0.0
------------------------------------------------------------------------------
Week  2/2026:                                                 0:00   10.0
January 2026:                                              1:00:00   20.0 20.0
------------------------------------------------------------------------------
Summary information:
)"));
    // Without the options there are no sums for weeks or months.
    EXPECT_THAT(Body(Report::BikeEntryShort), AllOf(Not(HasSubstr("Week")), Not(HasSubstr("January"))));
}

// 7 March falls in week 10 in both years, and the two entries stand next to each other. Comparing
// the week or month number without the year would run them into one sum.
TEST_F(EntryReports, TheSameWeekAndMonthOfAnotherYearAreSummedApart)
{
    diary.setup.SetAllUnits(Unit::Imperial);
    // The runs are entered in miles and reported in miles, so 10 and 5 must appear unchanged.
    build.Run({.date = CDate(7, 3, 2000), .unit = Unit::Imperial});
    build.Run({.date = CDate(7, 3, 2001), .distance = 5, .time = 1800, .unit = Unit::Imperial});
    EXPECT_THAT(
        Body(Report::RunningEntryShort, {.order = DateOrder::Descending, .weeklySums = true, .monthlySums = true}),
        StartsWith(R"(
Date     Trail                            Training type            Time    Dst
------------------------------------------------------------------------------
07.03 01 Home loop                        Endurance               30:00    5.0
------------------------------------------------------------------------------
Week 10/2001:                                                          30:00    5.0
March 2001:                                                       30:00    5.0

07.03 00 Home loop                        Endurance             1:00:00   10.0
------------------------------------------------------------------------------
Week 10/2000:                                                        1:00:00   10.0
March 2000:                                                     1:00:00   10.0
)"));
}

// A weight is printed with the unit of its own entry, and the figure is not converted.
TEST_F(EntryReports, WeightsAreGivenAsTheyWereEntered)
{
    // Sit-ups are done without weights, so that column stays empty for them, while Squat shows its
    // 110.0.
    build.Exercise("Squat").SetWeightsNotInUse(false);
    build.Exercise("Sit-ups").SetWeightsNotInUse(true);
    // The squats take one minute and the sit-ups 90 seconds, which together are the 2:30 of the
    // training. Set numbers start again at 1 with each exercise. The unit is set after the sets
    // are there, and the 110 keeps its value.
    build.Lift({.date = CDate(2, 3, 2026), .time = 150, .totalTime = 600}, {{"Squat", 110, 8}, {"Sit-ups", 0, 30, 90}})
        .SetWeightUnit(Unit::Imperial);
    // A training without sets still gets its heading and a set time of 0:00. With no rating that
    // line is dropped, and the total time equals the training time.
    build.Lift({.date = CDate(9, 3, 2026), .time = 60, .rating = ""}, {});
    // This line ends in blanks. Put together here, their number can be seen and they cannot be
    // lost from the end of a line in the literal.
    const std::string noSetTime = "Set time: " + Blanks(44) + "0:00" + Blanks(6);
    EXPECT_EQ(Body(Report::WeightTraining, kAllSums), R"(
Date        : 02. March 2026
Set Training type                  Reps   Weight            Time
----------------------------------------------------------------------
  1 Squat                             8    110.0 pound      1:00
  1 Sit-ups                          30                     1:30
----------------------------------------------------------------------
                                            Set time:       2:30
Execise time: 2:30, Total time: 10:00
Rating : Good


----------------------------------------------------------------------
Week 10/2026:                                                    2:30

Date        : 09. March 2026
Set Training type                  Reps   Weight            Time
----------------------------------------------------------------------
----------------------------------------------------------------------
)" + noSetTime + R"(
Execise time: 1:00, Total time: 1:00


------------------------------------------------------------------------------
Week 11/2026:                                                    1:00
March 2026:                                                  3:30
------------------------------------------------------------------------------
Summary information:
    Number of training entries   : 2
    Exercise time                : 3:30
    Total time                   : 11:00
==============================================================================
)");
}

// The ride without a note is listed as well. Where the full report leaves out a missing bike or
// trail, this one prints a placeholder.
TEST_F(EntryReports, TheTextReportHasEveryRideWithOrWithoutANote)
{
    build.Ride({.date = CDate(2, 3, 2026), .text = "Windy."});
    build.Ride({.date = CDate(3, 3, 2026), .gear = "", .trail = ""});
    EXPECT_EQ(Body(Report::BikeEntryText, kDescending), R"(
Training date : 03. March 2026
Bike          : <Uknown>
Trail         : <Unknown>
------------------------------------------------------------------------------

Training date : 02. March 2026
Bike          : Own
Trail         : Home loop
    Windy.
------------------------------------------------------------------------------

)");
}

// Cycling comes before running, although the run took place a month earlier. Within a sport the
// races are grouped by trail.
TEST_F(EntryReports, RacesGoBySportAndThenByTrail)
{
    Finish(build.Run({.date = CDate(1, 5, 2026), .trail = "Arena"}), std::nullopt);
    // A single entry takes the singular in the closing line.
    EXPECT_THAT(Body(Report::Race), EndsWith("\nTotal of 1 training entry written.\n"));
    Finish(build.Ride({.date = CDate(2, 6, 2026), .trail = "Circuit"}), 7);
    // Neither this unselected race nor the next ride, which has no result, may appear or be
    // counted.
    Finish(build.Ride({.trail = "Circuit", .selected = false}), 1);
    build.Ride();
    EXPECT_EQ(Body(Report::Race), R"(
Trail: Circuit

Date                Starters Finishers  Position   My time    Winning time
--------------------------------------------------------------------------
02. June 2026            120        98         7   1:00:00           55:00
--------------------------------------------------------------------------

Trail: Arena

Date                Starters Finishers  Position   My time    Winning time
--------------------------------------------------------------------------
01. May 2026             120        98       n/a   1:00:00           55:00
--------------------------------------------------------------------------

Total of 2 training entries written.
)");
}

// The order of the steps matters: a ride gets the equipment its bike has at the time it is built.
// The first ride therefore has none, the second has the chain, and the third has both pieces.
TEST_F(EntryReports, EquipmentIsListedByRideAndSummedByPiece)
{
    build.Ride({.date = CDate(1, 3, 2026)});
    // With no equipment on any ride the report is empty. Later the same ride is merely counted in
    // the closing note.
    EXPECT_EQ(Body(Report::EntryEquipment), "\n");
    build.Equipment("Chain", "Parts", build.Bike("Own").GetId());
    build.Ride({.date = CDate(2, 3, 2026), .odoBefore = 5, .odoAfter = 16});
    // The name has 35 characters. It is printed in full below the ride but cut to 30 in the
    // summary table.
    build.Equipment("Lamp with a name of thirty-five ch.", "Parts", build.Bike("Own").GetId());
    // 25 minutes on top of the hour before give the chain 1:25:00 and 20 km over two rides, while
    // the lamp has this ride alone.
    build.Ride({.date = CDate(3, 3, 2026), .time = 1500});
    EXPECT_EQ(Body(Report::EntryEquipment), R"(
Training date : Monday 02. March 2026      (10th week)
Bike          : Own
Distance      : 10.00 km, ODO dst.: 11.00 km
Exercise time : 1:00:00		Total time  : 1:00:00
   - Chain
-------------------------------------------------------------------------------


Training date : Tuesday 03. March 2026      (10th week)
Bike          : Own
Distance      : 10.00 km, ODO dst.: 0.00 km
Exercise time : 25:00		Total time  : 25:00
   - Chain
   - Lamp with a name of thirty-five ch.


Equipment usage summary:
----------------------------------------------------------------------
Equipment                                   Count       Time  Distance
----------------------------------------------------------------------
Chain                                           2    1:25:00      20.0
Lamp with a name of thirty-fiv                  1    0:25:00      10.0
======================================================================

Note: 1 training enties not printed, since they do not have any
information about used equipment.

)");
}

// Checkpoints share a column if they lie at nearly the same distance, whatever their names. The
// old water mill at 8.05 km, Mill at 5 miles and Mill at 8 km form one, headed by the first name
// cut to 14 characters. A dash means the ride has no such point, n/a that it was passed without a
// time.
TEST_F(EntryReports, CheckpointsMatchAcrossUnitsAndOnlyTakenTimesCount)
{
    CBikeEntry& first = build.Ride({.date = CDate(1, 3, 2026)});
    Pass(first, "The old water mill", 8.05f, 1200);
    Pass(first, "Gate", 5, 0);
    CBikeEntry& second = build.Ride({.date = CDate(2, 3, 2026), .time = 3000});
    // 1560 seconds are 26:00. With the 20:00 of the first ride, the average at the mill is 23:00;
    // the third ride has no time there and is left out.
    Pass(second, "Mill", 5, 1560, Unit::Imperial);
    Pass(second, "Ford", 4, 700, Unit::Imperial);
    // A ride without a time shows 0:00 at the end of the trail, but must not become the minimum.
    // That stays at 50:00, and the average of 50 and 60 minutes is 55:00.
    Pass(build.Ride({.date = CDate(3, 3, 2026), .time = 0}), "Mill", 8, 0);
    EXPECT_EQ(Body(Report::Checkpoint, kDescending), R"(

Trail name: Home loop
Date                 5.0            6.4            8.1            EOT (km)
                    Gate           Ford The old water 
--------------------------------------------------------------------------
03.03 26               -              -            n/a           0:00
02.03 26               -          11:40          26:00          50:00
01.03 26             n/a              -          20:00        1:00:00
--------------------------------------------------------------------------
Min. time            n/a          11:40          20:00          50:00
Avg. time            n/a          11:40          23:00          55:00
Max. time            n/a          11:40          26:00        1:00:00
No. of entries: 3
==========================================================================
)");

    // With a single ride there is nothing to compare, so the lines for minimum, average and
    // maximum are dropped and the count follows the rule directly.
    diary.bikeEntries.SelectByIds(std::array{first.GetId()});
    // Eight more points between 5.1 and 5.8 km make the table wider, and the closing rule has to
    // grow from 74 to 113 characters.
    for (int tenth = 1; tenth <= 8; ++tenth)
        Pass(first, "Post", 5.0f + 0.1f * static_cast<float>(tenth), 600);
    EXPECT_THAT(Body(Report::Checkpoint), EndsWith("-\nNo. of entries: 1\n" + std::string(113, '=') + '\n'));
}

// Entries are grouped first by training type and then by target zone, with the highest zone on
// top.
TEST_F(EntryReports, HeartRatesAreSummedByTypeAndZone)
{
    // The three times add up to one hour: 1, 50 and 9 minutes. The entry is returned so that a
    // test can go on changing it. The limits are swapped in the call because SetTargetZone() takes
    // the upper one first.
    const auto ride = [this](const char* type, int low, int high) -> CEntry& {
        CBikeEntry& entry = build.Ride({.type = type});
        entry.SetTargetZone(high, low);
        entry.SetHrmTimeOver(60);
        entry.SetHrmTimeWithin(3000);
        entry.SetHrmTimeUnder(540);
        return entry;
    };
    ride("Tempo", 150, 160);
    ride("Tempo", 120, 150);
    // Same type and zone as the first ride, so the two share a row with doubled times, 20 km and a
    // count of 2. Irregularities in one of them are enough to mark the row with an asterisk.
    ride("Tempo", 150, 160).SetHrmIrregularities(true);
    ride("Easy", 90, 120);
    ride("Rest", 60, 90).SetSelected(false);
    EXPECT_THAT(Body(Report::Hrm), StartsWith(R"(
Tempo:
 Target zone    Time over Time within  Time under  Distance Count
--------------------------------------------------------------------
   150 - 160 :    0:02:00     1:40:00     0:18:00      20.0     2 *
   120 - 150 :    0:01:00     0:50:00     0:09:00      10.0     1
====================================================================

Easy:
)"));
}

// All sports and the fitness records form one list by date, though they are built here in another
// order. On 2 March the fitness record precedes the ride of the same day.
TEST_F(EntryReports, TrainingAndFitnessAreMergedWhateverIsSelected)
{
    build.Lift({.date = CDate(4, 3, 2026)});
    // Unselected, yet listed, since this report ignores the selection. The odometer readings 5 and
    // 16 supply the 11.0 in the last column.
    build.Ride({.date = CDate(2, 3, 2026), .odoBefore = 5, .odoAfter = 16, .selected = false});
    build.Run({.date = CDate(1, 3, 2026)});
    // The weight is not set here, so the 70.0 in the row is the builder's own value. The columns
    // mean something else for fitness than for sports, which is why the report ends with a legend
    // for each kind.
    CFitness& fitness = build.Fitness(CDate(2, 3, 2026));
    fitness.SetRestingRate(48);
    fitness.SetAnaerobicThreshold(170);
    fitness.SetVO2Max(55.5f);
    EXPECT_EQ(Body(Report::TrainingFitness), R"(
----------------------------------------------------------------------
01.03 26  Running        :   1:00:00      10.0
02.03 26  Fitness        :        48      70.0       170    55.500
02.03 26  Cycling        :   1:00:00      10.0      11.0
04.03 26  Weight lifting :   1:00:00
----------------------------------------------------------------------
Fitness:                     R. rate    Weight        AT   VO2 max
Cycling                         Time      Dst.  ODO dst.
Running                         Time      Dst.
Weight lifting                  Time
======================================================================
)");
}
