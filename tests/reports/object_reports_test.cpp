/*
 * Checks the reports on the diary's own objects: the general object list, the trail data and the
 * training types. The tests set flags, goals and limits on single objects and follow them into the
 * printed text. Rides serve to give the objects reference counts and, for training types, the
 * heart rate shares reached. The general list counts selected rides alone, whereas the trail and
 * training reports here use deselected ones too.
 */
#include "platform/profile.h"
#include "platform/seam.h"
#include "reports/report_test.h"

using testing::HasSubstr;

using ObjectReports = CReportTest;

TEST_F(ObjectReports, TheObjectsArePrintableCyclingOnesCountedInTheSelectedRides)
{
    // Two rides use the Racer but one is deselected, which is why the reference count is 1.
    for (const bool selected : {true, false})
        build.Ride({.gear = "Racer", .trail = "", .type = "", .rating = "", .selected = selected});
    CBike& racer = build.Bike("Racer");
    racer.SetDescription("Red.");
    racer.GetAttributes().SetFlag(true, AttributeFlag::Protected);
    // Disabling the bike takes away the E in its code, so the row starts with DPS- and not DPSE.
    racer.GetAttributes().SetDisabled(true);
    racer.GetProperty().SetFlag(EntryData::Temperature, PropertyFlag::Disable);
    // A property can be on, off or without an opinion, and the last prints as a question mark
    // beside Yes and No.
    racer.GetProperty().SetFlag(EntryData::Sleep, PropertyFlag::NoOpinion);
    // Secret is not printable and Forest is a running trail, so neither may show up in the list
    // below.
    build.Bike("Secret").GetAttributes().SetFlag(false, AttributeFlag::Printable);
    build.Trail("Forest", Sport::Running);

    EXPECT_EQ(Body(Report::Objects, {.printNotes = true}), R"(
*** Bike objects:
      Name                                   Ref. count  Creation date
------------------------------------------------------------------------------
DPS-  Racer                                           1  26. December 2026
Property settings:
  Disable altitude        : No       Disable temperature     : Yes    
  Disable HRM             : No       Disable start time      : No     
  Disable amount of sleep : ?        Disable maximum speed   : No     
  Priority : 99

Object description:
  Red.

------------------------------------------------------------------------------

*** Trail objects:
      Name                                   Ref. count  Creation date
------------------------------------------------------------------------------
------------------------------------------------------------------------------

Legend codes:
  D : Deletable
  P : Protected
  S : Selectable
  E : Usable when adding new entries

)");
    // In the summary the row is followed directly by the closing rule, which proves that property
    // settings and description are gone.
    EXPECT_THAT(Body(Report::Objects, {.summary = true}), HasSubstr("2026\n-----"));

    CMemoryProfile profile;
    // The profile is declared first so that it outlives the override, which refers to it; locals
    // are destroyed in reverse order. The setting and the option must both be in place before Body
    // runs, and then a number follows the date and the description returns even in the summary.
    const Seam<CProfile>::Override inForce(profile);
    profile.WriteString("Options", "xopt", "I");
    diary.setup.SetOption(true, Option::PrintDescriptions);
    EXPECT_THAT(Body(Report::Objects, {.summary = true}), HasSubstr("2026    1\nObject description:"));
}

TEST_F(ObjectReports, TrailsGoBySportAndTheDisabledAreOnlyCounted)
{
    // The ride is deselected, yet the trail report still gives Hills a reference count of 1.
    build.Ride({.trail = "Hills", .selected = false});
    CTrail& hills = build.Trail("Hills");
    hills.SetMapRef("1513 II");
    hills.SetLength(42);
    hills.SetMinAltitude(10);
    hills.SetMaxAltitude(250);
    hills.SetAccumAltitude(600);
    hills.SetStationary(true);
    hills.SetDescription("Steep.");
    CTrailCheckPoint& top = hills.GetCheckpoints().emplace_back();
    top.SetName("Top");
    top.SetDistance(20);
    top.SetAltitude(250);
    // A disabled trail is not described but adds to a count under its sport. Ski has no trails at
    // all and still gets its heading.
    build.Trail("Park", Sport::Running).GetAttributes().SetDisabled(true);

    EXPECT_EQ(Body(Report::TrailData), R"(
Trail type : Bike
-------------------------------------------------------------------------------
  Trail     : Hills (stationary trail)
  Map ref.  : 1513 II
  Length    : 42.0 km
  Altitude  : 10.0 / 250.0 / 600.0 meter (min/max/accumulated)
  Skill     : 1
  Ref.count.: 1

  Checkpoint list:
      Name                          Distance  Altitude
      ------------------------------------------------
      Top                               20.0     250.0

  Steep.
  -----------------------------------------------------------------------------

Trail type : Running
-------------------------------------------------------------------------------
  1 disabled running trail not included in the report.
  =============================================================================

Trail type : Ski
-------------------------------------------------------------------------------
)");
}

// The shares in brackets come from the heart rate times summed up: 300 seconds over and 2100
// within make 2400, so 12.5% and 87.5%, with 0% left for under.
TEST_F(ObjectReports, TrainingTypesShowTheirGoalsBesideWhatWasReached)
{
    CBikeEntry& ride = build.Ride({.type = "Tempo", .selected = false});
    ride.SetHrmTimeOver(300);
    ride.SetHrmTimeWithin(2100);
    CTraining& tempo = build.TrainingType("Tempo");
    tempo.SetLowTargetZone(140);
    tempo.SetHighTargetZone(160);
    tempo.SetRecoveryTime(90);
    // Without this call the goals would stay off and the report would say so, as it does for Jog.
    tempo.SetTargetZoneGoalDisabled(false);
    // A maximum sets the upper end of a goal and a minimum the lower end. Over becomes 0 to 10%,
    // within becomes 70 to 100%, and the untouched goal for under spans 0 to 100%.
    tempo.SetTimeOverMax(10);
    tempo.SetTimeWithinMin(70);
    build.TrainingType("Jog", Sport::Running);
    // Two disabled types bring out the plural wording; the trail test above covers the singular.
    for (const char* name : {"Classic", "Skating"})
        build.TrainingType(name, Sport::Ski).GetAttributes().SetDisabled(true);
    build.Exercise("Dips");
    CWeightTraining& squat = build.Exercise("Squat");
    // Exercises start without weights, so this must be cleared before a weight range is printed.
    // Dips shows the default.
    squat.SetWeightsNotInUse(false);
    squat.SetMinWeight(40);
    squat.SetMaxWeight(82.5f);
    squat.SetMinRepetitions(6);
    squat.SetMaxRepetitions(12);

    EXPECT_EQ(Body(Report::TrainingTypesData), R"(
Training type : Bike
-------------------------------------------------------------------------------
  Training type  : Tempo
  HRM taget zone : 140 - 160
  Recovery time  : 90
  HRM goals      : 
        Over:   0.0% -  10.0%   ( 12.5%)
          In:  70.0% - 100.0%   ( 87.5%)
       Under:   0.0% - 100.0%   (  0.0%)
  -----------------------------------------------------------------------------

Training type : Running
-------------------------------------------------------------------------------
  Training type  : Jog
  HRM taget zone : 0 - 0
  Recovery time  : 0
  HRM goals disabled.
  -----------------------------------------------------------------------------

  2 disabled ski training types not included in the report.
  =============================================================================

Training type : Weightlifting
-------------------------------------------------------------------------------
  Training type  : Dips
  No weights involved.
  Repetitions    : 0 - 0
  -----------------------------------------------------------------------------

  Training type  : Squat
  Weight range   : 40.0 - 82.5 kg
  Repetitions    : 6 - 12
  -----------------------------------------------------------------------------

)");
    // With no rides there is nothing to compare the goals with, so the bracketed share disappears
    // and the line ends after the range.
    diary.bikeEntries.DeleteAll();
    EXPECT_THAT(Body(Report::TrainingTypesData), HasSubstr("Over:   0.0% -  10.0%\n"));
}
