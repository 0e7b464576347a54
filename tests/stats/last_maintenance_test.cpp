/*
 * Checks the dialog that shows when each maintenance was last done to an object and how much was
 * ridden since, and the search behind it. The first test opens the dialog three times on the same
 * host, so each session starts from what the one before has stored. The second calls
 * FindLastMaintenance directly for parts mounted on a bike.
 */
#include "stats/dialogs/last_maintenance_dlg.h"

#include "stats/last_maintenance.h"
#include "stats/view_test.h"

using testing::ElementsAre;

using LastMaintenanceView = CViewTest;

TEST_F(LastMaintenanceView, RemembersEachObjectAtOnceAndTheKindAtClose)
{
    build.WheelOn("Racer", "Deep rim", WheelPosition::Back);
    build.MaintType("Truing").SetObjectType(MaintObjectType::Wheel);
    build.MaintType("Wash").SetObjectType(MaintObjectType::General);
    build.Service(CDate(1, 3, 2026), "Racer", "Chain");
    // Only the kind is changed, not the id set for Racer. The third session finds this service
    // under Deep rim, so the two objects must share that id.
    build.Service(CDate(2, 3, 2026), "Racer", "Wash").SetObjectType(MaintObjectType::Wheel);
    build.Ride({.date = CDate(5, 3, 2026), .distance = 40.5f, .time = 1830, .gear = "Racer"});

    Drive(CViewLastMaintenanceDlg(nullptr, host), [](Driver& ui) {
        // Escape follows, so the next session finds Racer again, which was stored when chosen, but
        // not the kind "Wheels".
        ui.Choose("object", "Racer").Choose("kind", "Wheels").ExpectText("object", "");
        EXPECT_THAT(ui.Rows("grid"), ElementsAre(Cells{"Truing", "", "", ""}, Cells{"Wash", "", "", ""}));
        ui.Press(Qt::Key_Escape);
    });
    Drive(CViewLastMaintenanceDlg(nullptr, host), [](Driver& ui) {
        // Wash shows no date here because its only service was recorded for a wheel, not for the
        // bike.
        EXPECT_THAT(ui.Rows("grid"),
                    ElementsAre(Cells{"Chain", "01. March 2026", "40.5", "0:30:30"}, Cells{"Wash", "n/a", "", ""}));
        ui.Screenshot("last-maintenance").Choose("kind", "Wheels").Choose("object", "Deep rim").Click("Close");
    });
    Drive(CViewLastMaintenanceDlg(nullptr, host), [](Driver& ui) {
        EXPECT_EQ(ui.Rows("grid").back(), (Cells{"Wash", "02. March 2026", "40.5", "0:30:30"}));
        ui.Click("Close");
    });
}

TEST_F(LastMaintenanceView, TiresAndCycloComputersCountTheirOwnRides)
{
    build.WheelOn("Racer", "Deep rim", WheelPosition::Back);
    const std::pair<MaintObjectType, Id> parts[] = {
        {MaintObjectType::Tire, build.TireOn("Deep rim", "Slick").GetId()},
        {MaintObjectType::Computer, build.ComputerOn("Racer", "Edge").GetId()}};
    build.Ride({.distance = 30, .gear = "Racer"});
    // This ride is on a bike without the parts, so the distance since the service must stay at 30.
    build.Ride({.gear = "Tourer"});
    for (const auto& [kind, id] : parts) {
        CMaintEntry& service = build.Service(CDate(1, 3, 2026), "Racer", "Check");
        service.SetObjectType(kind);
        service.SetObjectId(id);
        const auto last = FindLastMaintenance(diary, kind, id, service.GetTypeId(0));
        ASSERT_TRUE(last);
        EXPECT_EQ(last->riddenSince.GetDistanceIn(Unit::Metric), 30.0f);
    }
}
