/*
 * Compares the service log, the schedule list and the table of last services with full expected
 * texts. A test fills the fixture's diary through build and renders it with Body, while object
 * type, selection and date decide which records reach the text. Later steps in a test work on the
 * diary as the earlier ones left it.
 */
#include "reports/maintenance/maintenance_reports.h"

#include "reports/report_test.h"

using testing::HasSubstr;

using MaintenanceReports = CReportTest;

// The distance since the last service comes from the odometer readings: the Racer's chain was done
// at 120 and now at 20, and the log prints 900 km, as with a counter that turns over at 1000. The
// earlier service is found although it lies before the from date.
TEST_F(MaintenanceReports, TheLogTellsEachServiceAndTheDistanceSinceTheLastOnTheSameBike)
{
    build.Service(CDate(1, 2, 2026), "Racer", "Chain", 120);
    CMaintEntry& ofWheel = build.Service(CDate(2, 3, 2026), "Racer", "Chain", 5);
    ofWheel.SetObjectType(MaintObjectType::Wheel);
    ofWheel.SetObjectId(build.Wheel("Deep rim").GetId());
    // Wheel and bike must share an id, or the test would not show that the object type is compared
    // as well. If the wheel's service were taken for the Racer's, its reading of 5 would make the
    // distance 15 km.
    ASSERT_EQ(ofWheel.GetObjectId(), build.Bike("Racer").GetId());
    CMaintEntry& overhaul = build.Service(CDate(4, 3, 2026), "Racer", "Chain", 20);
    overhaul.SetTypeId(build.MaintType("Brakes").GetId(), 1);
    // Slot 2 stays unset and prints as a blank line, while id 99 belongs to no type and prints as
    // unknown.
    overhaul.SetTypeId(99, 3);
    overhaul.SetCost(24.5f);
    overhaul.SetUsedTime(1800);
    overhaul.SetDescription("New pads.");
    // The overhaul stays in the log because its Chain type is still selected; the next service,
    // with Brakes alone, drops out.
    build.MaintType("Brakes").SetSelected(false);
    build.Service(CDate(3, 3, 2026), "Racer", "Brakes", 20);
    build.Service(CDate(3, 3, 2026), "Tourer", "Chain");
    build.Bike("Tourer").SetSelected(false);
    build.Service(CDate(3, 3, 2026), "Racer", "Chain").SetObjectType(MaintObjectType::General);
    build.Service(CDate(5, 3, 2026), "Racer", "Chain");

    // Both ends of the range are included, so the services of 2 and 4 March appear and that of 5
    // March does not.
    EXPECT_EQ(
        Body(Report::Maintenance, {.order = DateOrder::Descending, .from = CDate(2, 3, 2026), .to = CDate(4, 3, 2026)}),
        R"(
Service date  : 04. March 2026
Bike          : Racer
ODO distance  : 20.0 km
Service types : Chain, 900.0 km since last time.
                Brakes

                [Unknown type]
Service cost  : 24.50 (?).
Used time     : 0:30:00
Description   :
    New pads.
------------------------------------------------------------------------------

Service date  : 02. March 2026
Wheel         : Deep rim
Service types : Chain
Service cost  : 0.00 (?).
Used time     : n/a
Description   :
------------------------------------------------------------------------------

2 maintenance entries written.
Total cost for all maintenances: 24.50 (?).
Total time for all maintenances: 0:30:00
1 maintenances without used time.
)");
    EXPECT_THAT(Body(Report::Maintenance, {.to = CDate(1, 2, 2026)}),
                testing::EndsWith("\n1 maintenance entry written.\n"));
    EXPECT_EQ(Body(Report::Maintenance, {.from = CDate(6, 3, 2026)}), "\n0 maintenance entries written.\n");
}

TEST_F(MaintenanceReports, SchedulesShowTheirIntervalsOrTheirState)
{
    EXPECT_EQ(Body(Report::ScheduleMaintenance), "\n");
    const CDate start(1, 3, 2026);
    build.Ride({.distance = 120, .gear = "The old steel tourer"});
    build.Schedule("Bottom bracket and both pedals", "The old steel tourer", ScheduleType::AtDistance, start, 100);
    build.Schedule("Cables", "Racer", ScheduleType::AtDateRepeating, start).ToggleMarkedDone();
    build.Schedule("Fork", "Racer", ScheduleType::AtTimeRepeating, start, 1800);
    // No type has id 99, so this schedule is left out and the report counts 4 of the five.
    build.Schedule("Gone", "Racer", ScheduleType::AtDate, start).SetMaintTypeId(99);
    build.Schedule("Odd", "Racer", ScheduleType::Unknown, start).SetDone(true);

    // Long names are cut to their columns: 12 characters for the schedule, 22 for the maintenance
    // type and 16 for the bike.
    EXPECT_EQ(Body(Report::ScheduleMaintenance), R"(
Date      Type Name         Maint. type            Bike             
------------------------------------------------------------------------------
01.03 26  Di   Bottom brack Bottom bracket and bot The old steel to  100.0 km
01.03 26  DaR  Cables       Cables                 Racer             Done!
01.03 26  TiR  Fork         Fork                   Racer             0:30:00
01.03 26  Unk  Odd          Odd                    Racer             Unknown type
------------------------------------------------------------------------------
4 scheduled mainteance records written.

Type codes:
   Da  =          At date
   DaR =  At date, repeat
   Di  =      At distance
   DiR = At distance, rep
   Ti  =          At Time
   TiR =  At time, Repeat
==============================================================================
)");
    CheckSchedulesForReport(diary, {});
    // The 120 km ride has passed the 100 km limit, so that schedule reads Not done. Fork is still
    // Pending, as no ride here uses the Racer.
    EXPECT_THAT(Body(Report::ScheduleMaintenance,
                     {.order = DateOrder::Descending, .scheduleContents = ScheduleContents::Status}),
                testing::StartsWith(R"(
Date      Type Name         Maint. type            Bike             Status
------------------------------------------------------------------------------
01.03 26  Unk  Odd          Odd                    Racer             Done
01.03 26  TiR  Fork         Fork                   Racer             Pending
01.03 26  DaR  Cables       Cables                 Racer             Done
01.03 26  Di   Bottom brack Bottom bracket and bot The old steel to  Not done
------------------------------------------------------------------------------
4 scheduled mainteance records written.

Type codes:
  Da   = At date         
)"));
    build.Bike("Racer").SetSelected(false);
    EXPECT_THAT(Body(Report::ScheduleMaintenance), HasSubstr("\n1 scheduled mainteance record written."));
}

// The date cannot tell whether a ride on the service day came before or after the service, so the
// odometer decides. The ride ending at 5000.1 is skipped as the one leading up to the service at
// 5000; the one ending at 5025 counts.
TEST_F(MaintenanceReports, TheLastServiceSkipsOnlyTheRideThatLedUpToIt)
{
    const CDate day(5, 3, 2026);
    build.Service(day - 30, "Racer", "Chain", 4000);
    build.Service(day, "Racer", "Chain", 5000);
    build.Service(day, "Tourer", "Chain");
    build.Service(day + 1, "Racer", "Brakes").SetObjectType(MaintObjectType::Wheel);
    build.MaintType("Wash").SetObjectType(MaintObjectType::General);
    build.Ride({.date = day - 1, .gear = "Racer"});
    // Though deselected, this ride supplies the Racer's whole row: 25 km and the hour a ride gets
    // by default.
    build.Ride({.date = day, .distance = 25, .gear = "Racer", .odoAfter = 5025, .selected = false});
    build.Ride({.date = day, .distance = 40, .gear = "Racer", .odoAfter = 5000.1f});
    build.Ride({.date = day + 1, .distance = 12.5f, .time = 1800, .gear = "Tourer"});

    EXPECT_EQ(Body(Report::LastMaintenance), R"(
Bike: Racer
                              Maintenance type      Date       Dst        Time
------------------------------------------------------------------------------
                                       Brakes:         -
                                        Chain:  05.03 26      25.0     1:00:00
==============================================================================


Bike: Tourer
                              Maintenance type      Date       Dst        Time
------------------------------------------------------------------------------
                                       Brakes:         -
                                        Chain:  05.03 26      12.5     0:30:00
==============================================================================


)");
}
