/*
 * Compares report bodies for cyclo-computers, wheels, tires and equipment with literal text,
 * starting from one small diary of three rides. The reports differ in what they count: wheels and
 * tires take selected rides only and list odometer and entered distance side by side, while
 * cyclo-computers and equipment take unselected rides too and show one distance per ride. Tests
 * add to the diary after the fixture has filled it, so expected totals follow from both places.
 */
#include "reports/report_test.h"

using testing::HasSubstr;

namespace {

/// Three rides with the same parts: one whose odometer ran further, one on a bike since deleted, one not selected.
class UsageReports : public CReportTest
{
protected:
    UsageReports()
    {
        build.ComputerOn("Racer", "Edge");
        build.WheelOn("Racer", "Deep rim", WheelPosition::Front);
        build.TireOn("Deep rim", "Slick");
        build.Equipment("Lamp", "Lights", build.Bike("Racer").GetId());
        // The odometer gives 145 - 100 = 45 km against an entered 40, so the expected text shows
        // which of the two a report has used.
        build.Ride({.date = CDate(5, 3, 2026), .distance = 40, .gear = "Racer", .odoBefore = 100, .odoAfter = 145});
        // The bike id changes only after the ride was built for Racer. The ride thus still counts
        // for Racer's parts, while its own bike cannot be found.
        build.Ride({.date = CDate(6, 3, 2026), .distance = 20, .time = 1830, .gear = "Racer"}).SetBikeId(99);
        build.Ride({.date = CDate(7, 3, 2026), .gear = "Racer", .selected = false});
    }
};

} // namespace

TEST_F(UsageReports, CycloComputersCountAllTheirRides)
{
    // The same computer on a second bike, which gives "Attached to" a second line.
    build.ComputerOn("Tourer", "Edge");
    build.Computer("Spare");
    // The distance is the odometer's where there is one, else the entered one: 45 + 20 + 10 = 75.
    // The unselected ride of 7 March is included.
    EXPECT_EQ(Body(Report::CycloComputerUsage, {.order = DateOrder::Descending}), R"(
Cyclo-computer : Edge
Attached to    : Racer
                 Tourer

Date                  Bike                       Dst.        Time
-------------------------------------------------------------------
07. March 2026        Racer                      10.0     1:00:00
06. March 2026                                   20.0       30:30
05. March 2026        Racer                      45.0     1:00:00
-------------------------------------------------------------------
Used 3 times                           Total     75.0     2:30:30
===================================================================

Cyclo-computer : Spare
Attached to    : 
** Never used ** 


)");
    EXPECT_THAT(Body(Report::CycloComputerUsage, {.summary = true}), HasSubstr(R"(Tourer
Usage count    : 3
Total distance : 75.0 km
Training time  : 2:30:30


Cyclo-computer : Spare)"));
}

TEST_F(UsageReports, WheelsCountTheSelectedRidesInTheirOwnPosition)
{
    CWheel& spare = build.Wheel("Spare");
    spare.SetDisabled(true);
    // The ride names the wheel at the front, but the wheel is on no bike and its own position is
    // unknown, so the ride is not counted for it.
    build.Ride().SetWheelId(spare.GetId(), WheelPosition::Front);
    // Only the two selected rides count: 40 + 20 = 60 km entered, but 45 by odometer, since the
    // second ride has no readings and adds 0.
    EXPECT_EQ(Body(Report::WheelUsage), R"(

Wheel name : Deep rim  @Racer
Created    : 26. December 2026
Wheel type : Front
Status     : Enabled

Date                Bike                        Time  ODO distance    Distance
------------------------------------------------------------------------------
05. March 2026      Racer                    1:00:00          45.0        40.0
06. March 2026      (Unknown bike)             30:30           0.0        20.0
------------------------------------------------------------------------------
                                  Total:     1:30:30          45.0        60.0
==============================================================================



Wheel name : Spare
Created    : 26. December 2026
Wheel type : Unknown
Status     : Disabled
No entries found for this wheel.

)");
    EXPECT_THAT(Body(Report::WheelUsage, {.summary = true}), HasSubstr(R"(Enabled
Training time     : 1:30:30
Total distance    : 45.0 km
Training distance : 60.0 km
=====)"));
}

TEST_F(UsageReports, ATireAtBothEndsCountsOnceAtTheFront)
{
    const Id slick = build.Tire("Slick").GetId();
    // The first ride now has the tire at both ends, and must appear once, under F, with its 40 km
    // not doubled.
    diary.bikeEntries[0].SetTireId(slick, WheelPosition::Back);
    diary.bikeEntries[1].SetTireId(slick, WheelPosition::Back);
    // Clearing the front leaves the second ride with the tire at the back only, so it goes under
    // B.
    diary.bikeEntries[1].SetTireId(0, WheelPosition::Front);
    build.Tire("Studded").SetTireTypeId(build.TireType("Winter").GetId());
    EXPECT_EQ(Body(Report::TireUsage), R"(

Tire name : Slick  @Deep rim  @Racer
Created   : 26. December 2026
Tire type : unknown tiretype
Status    : Enabled

  Date               Bike                       Time  ODO distance    Distance
------------------------------------------------------------------------------
F 05. March 2026     Racer                   1:00:00          45.0        40.0
B 06. March 2026     (unknown bike)            30:30           0.0        20.0
------------------------------------------------------------------------------
Used as front tire                           1:00:00          45.0        40.0
Used as back tire                              30:30           0.0        20.0
==============================================================================



Tire name : Studded
Created   : 26. December 2026
Tire type : Winter
Status    : Enabled
No entries found for this tire.

)");
    EXPECT_THAT(Body(Report::TireUsage, {.summary = true}), HasSubstr(R"(Enabled
                                    Time  ODO distance    Distance
Used as front tire)"));
}

TEST_F(UsageReports, BothFormsOfTheEquipmentReportCountOnlyRidesThatExist)
{
    CEquipment& lamp = diary.equipment[0];
    // No ride has the id 99. Both forms of the report must still say 3, not 4.
    lamp.SetUsedBy(99, true);
    lamp.SetConditional(true);
    build.Equipment("Pump", "Tools", 99).SetActive(false);
    // An unselected piece is left out of both forms of the report.
    build.Equipment("Rack", "Tools").SetSelected(false);
    EXPECT_EQ(Body(Report::EquipmentUsage), R"(
-------------------------------------------------------------------
Equipment: Lamp
Type     : Lights
Status   : Active, currently conditional attached to Racer

Usage list:
-------------------------------------------------------------------
  05. March 2026           1:00:00   45.0                     Racer
  06. March 2026             30:30   20.0
  07. March 2026           1:00:00   10.0                     Racer
-------------------------------------------------------------------
Total usage time : 2:30:30
Total distance   : 75.0 km
Used 3 times.
===================================================================

-------------------------------------------------------------------
Equipment: Pump
Type     : Tools
Status   : Inactive
   not used.
)");
    // Pump keeps the id of the deleted type, which the report then shows as unknown.
    diary.equipmentTypes.Delete(build.EquipmentType("Tools"));
    EXPECT_EQ(Body(Report::EquipmentUsage, {.summary = true}), R"(
Equipment name                 Equipment type Usage count
-------------------------------------------------------------------
Lamp                                   Lights           3
Pump                           [Unknown type]   not used.
)");
    // Lamp still holds its marks for rides that are gone, so it is shown with a count of 0, unlike
    // Pump, which has no marks and stays "not used".
    diary.bikeEntries.DeleteAll();
    EXPECT_THAT(Body(Report::EquipmentUsage, {.summary = true}), HasSubstr("Lights           0\n"));
    EXPECT_THAT(Body(Report::EquipmentUsage), HasSubstr("Total distance   : 0.0 km\nUsed 0 times.\n"));
}

TEST_F(UsageReports, RidesInEitherUnitAreShownInTheDiarysOwn)
{
    build.Ride({.date = CDate(8, 3, 2026), .distance = 100, .gear = "Racer", .unit = Unit::Imperial});
    diary.setup.SetUnit(Unit::Imperial, UnitKind::Distance);
    // The 75 km of the fixture are 46.6 miles, and the ride entered in miles adds its 100
    // unconverted.
    EXPECT_THAT(Body(Report::CycloComputerUsage, {.summary = true}), HasSubstr(": 146.6 miles\n"));
    EXPECT_THAT(Body(Report::EquipmentUsage), testing::ContainsRegex(" 28.0 .* 100.0 .*: 146.6 miles\n"));
    // Selected rides only: 60 km are 37.3 miles, plus 100. The new ride has no odometer readings,
    // so that total stays at 45 km, or 28.0 miles.
    EXPECT_THAT(Body(Report::WheelUsage, {.summary = true}), HasSubstr("28.0 miles\nTraining distance : 137.3 miles"));
    EXPECT_THAT(Body(Report::TireUsage), testing::ContainsRegex("28.0 +24.9\n.*2:30:30 +28.0 +137.3\n"));
}

TEST_F(UsageReports, PiecesOnTheSameRidesShareTheirTotalsAndNoOthers)
{
    // This reference is used after more pieces are added, so the list must not move its elements
    // as it grows.
    const CEquipment& lamp = diary.equipment[0];
    CEquipment& bell = build.Equipment("Bell", "Tools");
    CEquipment& pump = build.Equipment("Pump", "Tools");
    for (const CBikeEntry& ride : diary.bikeEntries)
        bell.SetUsedBy(ride.GetId(), lamp.IsUsedBy(ride.GetId()));
    pump.SetUsedBy(diary.bikeEntries[1].GetId(), true);
    // The test says nothing about shared totals unless both pieces really have the same rides.
    ASSERT_EQ(bell.GetUsage(), lamp.GetUsage());

    const std::string body = Body(Report::EquipmentUsage);
    // Cuts out the part from a piece's heading to its closing rule, so that a match cannot come
    // from another piece. If the heading is absent, substr throws and the test fails.
    const auto totalsOf = [&body](const std::string& name) {
        const std::size_t head = body.find("Equipment: " + name);
        return body.substr(head, body.find("===", head) - head);
    };
    for (const char* name : {"Bell", "Lamp"})
        EXPECT_THAT(totalsOf(name), HasSubstr(": 2:30:30\nTotal distance   : 75.0 km\nUsed 3 times.")) << name;
    // Pump has only the second ride, so it must not take over the totals of the other two.
    EXPECT_THAT(totalsOf("Pump"), HasSubstr(": 30:30\nTotal distance   : 20.0 km\nUsed 1 times."));
}
