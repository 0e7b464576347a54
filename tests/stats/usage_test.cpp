/*
 * Checks the usage views of equipment and of trails, both through their dialogs and in the figures
 * beneath them. A builder fills the diary first, then Drive opens a dialog and hands a script the
 * driver that reads its grid and presses its buttons. The dialogs in one test share the diary and
 * host, so a later one shows what an earlier one left behind. The last two tests use no window and
 * compare CEquipmentRides, for many pieces at once, with single lookups or a plain scan.
 */
#include "stats/dialogs/usage_dialogs.h"

#include "stats/usage.h"
#include "support/diary_builder.h"
#include "support/large_diary.h"
#include "support/ui/feature_test.h"
#include "ui/lists/grid.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using UsageViews = CFeatureTest;

} // namespace

TEST_F(UsageViews, EquipmentShowsItsRidesAndComesBackAfterCloseOnly)
{
    const Id racer = build.Bike("Racer").GetId();
    // Equipment has to exist before the rides, because the builder records its use while it adds a
    // ride.
    build.Equipment("Lamp", "Lights", racer);
    build.Equipment("Pump", "Tools", racer).SetConditional(true);
    // The field says 40.5 but the odometer 141 - 100 = 41, so the two columns can be told apart
    // below. The Tourer ride must stay out of the Racer's list.
    build.Ride({.date = CDate(5, 3, 2026), .distance = 40.5f, .gear = "Racer", .odoBefore = 100, .odoAfter = 141});
    build.Ride({.date = CDate(6, 3, 2026), .distance = 20, .time = 1830, .gear = "Racer", .selected = false});
    build.Ride({.date = CDate(7, 3, 2026), .gear = "Tourer"});

    Drive(CViewEquipmentUsageDlg(nullptr, host), [](Driver& ui) {
        EXPECT_THAT(ui.Items("equipment"), ElementsAre("Lamp @Racer", "Pump @[?]Racer"));
        ui.Choose("equipment", "Pump @[?]Racer").ExpectText("summary", "0 records shown");
        EXPECT_EQ(ui.Rows("grid").back()[1], "Not used");
        ui.Press(Qt::Key_Escape);
    });
    // Nothing is listed at first, so the choice that ended with Escape was not kept. This time the
    // piece and the column width are left with Close.
    Drive(CViewEquipmentUsageDlg(nullptr, host), [](Driver& ui) {
        EXPECT_THAT(ui.Rows("grid"), IsEmpty());
        ui.Choose("equipment", "Lamp @Racer").Find<CGridCtrl>("grid").setColumnWidth(2, 140);
        ui.Click("Close");
    });
    Drive(CViewEquipmentUsageDlg(nullptr, host), [](Driver& ui) {
        // The unselected ride of 1830 seconds is listed too, as 30:30. The total adds 1:00:00 to
        // it and 40.50 to 20.00, with an empty row before it.
        EXPECT_THAT(ui.Rows("grid"), ElementsAre(Cells{"1", "05. March 2026", "1:00:00", "40.50", "41.0"},
                                                 Cells{"2", "06. March 2026", "30:30", "20.00", "0.0"}, Cells(5),
                                                 Cells{"", "Total:", "1:30:30", "60.50", "41.0"}));
        EXPECT_EQ(ui.Find<CGridCtrl>("grid").columnWidth(2), 140);
        ui.ExpectText("status", "Active").ExpectText("attached", "Racer").Click("Close");
    });
}

TEST_F(UsageViews, AnObjectsRowsShowTheUsedDistanceAndItsTotalTheDistanceField)
{
    // The row shows 150 - 100 = 50 from the odometer, while the total adds the distance field, 40.
    build.Ride({.date = CDate(5, 3, 2026), .distance = 40, .trail = "Hills", .odoBefore = 100, .odoAfter = 150});
    build.Ride({.selected = false});
    build.Lift({.date = CDate(6, 3, 2026)});

    Drive(CViewObjectUsageDlg(nullptr, host, build.Trail("Hills"), Sport::Bicycle), [](Driver& ui) {
        EXPECT_THAT(ui.Rows("grid"), ElementsAre(Cells{"1", "05. March 2026", "1:00:00", "50.00"}, Cells(4),
                                                 Cells{"", "Total:", "1:00:00", "40.00"}));
        ui.ExpectText("object", "Trail : Hills").ExpectText("summary", "No. of entries: 1").Click("Close");
    });
    // A lift has no distance, so its cell stays blank although the total still reads 0.00.
    EXPECT_THAT(
        ObjectUsageFigures(diary, Sport::Weight).table.rows,
        ElementsAre(Cells{"1", "06. March 2026", "1:00:00", ""}, Cells{}, Cells{"", "Total:", "1:00:00", "0.00"}));
}

TEST(EquipmentRides, SumsManyPiecesAtOnceAsEachAlone)
{
    CDiary diary;
    FillLargeDiary(diary, {.rides = 800, .equipment = 12});
    const CEquipmentRides rides(diary.bikeEntries);
    std::vector<const CEquipment*> items;
    for (const CEquipment& item : diary.equipment)
        items.push_back(&item);
    ASSERT_GT(items.size(), 2U);
    // Swapping the ends takes the pieces out of diary order, so the totals must follow the vector
    // passed in.
    std::swap(items.front(), items.back());
    const std::vector<CBikeEntry> totals = rides.SumUses(items);
    ASSERT_EQ(totals.size(), items.size());
    int used = 0;
    for (std::size_t index = 0; index < items.size(); ++index) {
        const CBikeEntry alone = rides.GetUsage(*items[index]).total;
        used += alone.GetCount() > 0;
        EXPECT_EQ(totals[index].GetCount(), alone.GetCount()) << index;
        EXPECT_EQ(totals[index].GetExerciseTime(), alone.GetExerciseTime()) << index;
        EXPECT_EQ(totals[index].GetUsedDistanceIn(Unit::Metric), alone.GetUsedDistanceIn(Unit::Metric)) << index;
    }
    // Zeros would agree with zeros, so some pieces must really have rides for the comparison to
    // mean anything.
    EXPECT_GT(used, 2);
}

TEST(EquipmentRides, FindsEachPiecesRidesInTheListsOrderWhateverTheirIds)
{
    CDiary diary;
    FillLargeDiary(diary, {.rides = 300, .equipment = 70}); // more pieces than are summed in one go
    CDiaryBuilder build(diary);
    for (const int year : {2000, 1990, 2010})
        build.Ride({.date = CDate(1, 1, year), .gear = "Bike 1"}); // a later id, an earlier place
    diary.bikeEntries[5].SetId(diary.bikeEntries[6].GetId());      // as a damaged file may have it
    // Built only after the ids were changed, so it meets two neighbouring rides with the same id.
    const CEquipmentRides rides(diary.bikeEntries);
    std::vector<const CEquipment*> items;
    for (const CEquipment& item : diary.equipment)
        items.push_back(&item);
    const std::vector<CBikeEntry> totals = rides.SumUses(items);

    int withTheLateRides = 0;
    for (std::size_t index = 0; index < items.size(); ++index) {
        // The expected list comes from a plain scan, in list order. It holds addresses, which
        // keeps rides with a shared id apart.
        std::vector<const CBikeEntry*> inOrder;
        for (const CBikeEntry& ride : diary.bikeEntries)
            if (items[index]->IsUsedBy(ride.GetId()))
                inOrder.push_back(&ride);
        EXPECT_EQ(rides.Find(*items[index]), inOrder) << index;
        EXPECT_EQ(totals[index].GetCount(), std::ssize(inOrder)) << index;
        withTheLateRides += items[index]->IsUsedBy(diary.bikeEntries.GetLastId());
    }
    // Without a piece used by the ride with the last id, the case of ids out of order would go
    // untested.
    EXPECT_GT(withTheLateRides, 0);
}
