/*
 * Checks the criteria that pick diary entries, each a predicate on one entry that ApplyCriterion
 * runs over the entries of a sport. The rides' ids follow the order in which they are built, and
 * the expected ids follow from their dates, distances and parts. Or mode adds the matches to the
 * selection; And mode takes out whatever does not match.
 */
#include "entries/selection/entry_selection.h"
#include "entries/selection/hrm_criteria.h"
#include "support/diary_builder.h"

#include <gmock/gmock.h>

namespace {

using Ids = std::vector<Id>;

class Criteria : public testing::Test
{
protected:
    CDiary diary;
    CDiaryBuilder build{diary};
};

} // namespace

TEST_F(Criteria, PickExactlyTheirRidesInBothModes)
{
    const Id front = build.WheelOn("Racer", "Aero", WheelPosition::Front).GetId();
    const Id tire = build.TireOn("Aero", "Slick").GetId();
    const Id lamp = build.Equipment("Lamp", "Lights", build.Bike("Tourer").GetId()).GetId();
    build.Ride({.date = CDate(31, 12, 2025), .distance = 30, .totalTime = 5400, .gear = "Racer", .altitude = 500});
    build.Ride({.date = CDate(1, 1, 2026),
                .distance = 20,
                .gear = "Tourer",
                .road = "Wet",
                .altitude = 1000,
                .unit = Unit::Imperial,
                .text = "Rain"});
    build.Ride({.date = CDate(4, 1, 2026), .distance = 20, .time = 1800, .odoBefore = 100, .odoAfter = 130});
    // No bike is named here and the tire is set directly, while ride 1 has it through the Aero
    // wheel on the Racer; ByTires must find both.
    build.Ride({.date = CDate(), .distance = 0, .time = 0}).SetTireId(tire, WheelPosition::Back);

    // Ride 2 is given in imperial units: 20 miles are about 32.2 km, within 30 to 33, and 1000
    // feet are 304.8 m, within 300 to 500. Weekdays are a list that counts Monday as 1, so {3, 7}
    // takes Wednesday 31 December and Sunday 4 January but not Thursday 1 January. Ride 3 covers
    // 20 km in 1800 s, which is 40 km/h, and its odometer gives 130 - 100 = 30.
    const std::vector<std::pair<Criterion, Ids>> cases = {
        {ByDate({CDate(1, 1, 2026), CDate(1, 1, 2026)}), {2}},
        {ByYear(2025), {1}},
        {ByYear(2026), {2, 3}},
        {ByWeekday({3, 7}), {1, 3}},
        {ByTime({1800, 3600}, TimeMeasure::Exercise), {1, 2, 3}},
        {ByTime({4800, 7200}, TimeMeasure::Elapsed), {1}},
        {ByDistance({30, 33}, Unit::Metric, DistanceMeasure::Trip), {1, 2}},
        {ByDistance({20, 20}, Unit::Imperial, DistanceMeasure::Trip), {2}},
        {ByDistance({0, 0}, Unit::Metric, DistanceMeasure::Trip), {4}},
        {ByDistance({30, 30}, Unit::Metric, DistanceMeasure::Odo), {3}},
        {BySpeed({32, 40}, Unit::Metric), {2, 3}},
        {ByAltitude({300, 500}, Unit::Metric), {1, 2}},
        {ByAltitude({1000, 1000}, Unit::Imperial), {2}},
        {ByObjects(ObjectKind::Bike, {build.Bike("Racer").GetId(), build.Bike("Tourer").GetId()}), {1, 2}},
        {ByObjects(ObjectKind::RoadCondition, {0}), {1, 3, 4}},
        {ByObjects(ObjectKind::Trail, {}), {}},
        {ByText("[Rr]ain").value(), {2}},
        {ByEquipment(diary.equipment, {lamp}), {2}},
        {ByWheels({front}, WheelPosition::Front), {1}},
        {ByWheels({front}, WheelPosition::Back), {}},
        {ByTires({tire}), {1, 4}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        for (const SelectMode mode : {SelectMode::Or, SelectMode::And}) {
            // Or starts from nothing and And from everything, so either way exactly the matches
            // must remain.
            diary.bikeEntries.SetAllSelected(mode == SelectMode::And);
            ApplyCriterion(diary.bikeEntries, cases[i].first, mode);
            EXPECT_EQ(diary.bikeEntries.CollectSelectedIds(), cases[i].second) << "case " << i;
        }
    }

    // 2026 matches rides 2 and 3, of which only 2 was selected; Or then adds ride 1 from 2025.
    diary.bikeEntries.SelectByIds(Ids{1, 2});
    ApplyCriterion(diary.bikeEntries, ByYear(2026), SelectMode::And);
    EXPECT_EQ(diary.bikeEntries.CollectSelectedIds(), Ids{2});
    ApplyCriterion(diary.bikeEntries, ByYear(2025), SelectMode::Or);
    EXPECT_EQ(diary.bikeEntries.CollectSelectedIds(), (Ids{1, 2}));
}

TEST_F(Criteria, AWeightTrainingHasTheTypesOfAllItsSets)
{
    const CEntry& both = build.Lift({}, {{"Squat"}, {"Press"}});
    const CEntry& squats = build.Lift();
    const Criterion press = ByObjects(ObjectKind::TrainingType, {build.Exercise("Press").GetId()});
    // Press is the second set, so a look at the first alone would miss it.
    EXPECT_TRUE(press(both));
    EXPECT_FALSE(press(squats));
}

TEST_F(Criteria, HeartRateDataMustBePresentRegularAndInRange)
{
    CEntry& run = build.Run();
    EXPECT_FALSE(ByHeartRate({.ignoreZones = true})(run));
    run.SetHrmDataNotAvailable(false);
    EXPECT_TRUE(ByHeartRate({.ignoreZones = true})(run));
    EXPECT_FALSE(ByHeartRate({})(run)) << "no shares without a time";

    // The whole time lies within the zone, so its share is 100 per cent at each length up to four
    // hours, and rounding must not push it out of range.
    for (int seconds = 1; seconds <= 14400; ++seconds) {
        run.SetHrmTimeWithin(static_cast<float>(seconds));
        ASSERT_TRUE(ByHeartRate({})(run)) << seconds;
    }

    // 900 s within and 300 s over make 1200 s, thus 75 and 25 per cent. The zones below are given
    // in the order over, within, under.
    run.SetHrmTimeWithin(900);
    run.SetHrmTimeOver(300);
    run.SetAverageRate(140);
    run.SetRecoveryValue(90);
    EXPECT_TRUE(ByHeartRate({.averageRate = {140, 140}, .zones = {{{25, 25}, {75, 75}, {0, 0}}}})(run));
    EXPECT_TRUE(ByHeartRate({.zones = {{{300, 3600}, {0, 900}, {0, 0}}}, .percentages = false})(run));
    EXPECT_FALSE(ByHeartRate({.zones = {{{600, 3600}, {0, 900}, {0, 0}}}, .percentages = false})(run));
    EXPECT_FALSE(ByHeartRate({.averageRate = {141, 150}})(run));
    EXPECT_FALSE(ByHeartRate({.recoveryRate = {0, 89}})(run));

    run.SetHrmIrregularities(true);
    EXPECT_FALSE(ByHeartRate({})(run));
    EXPECT_TRUE(ByHeartRate({.includeIrregular = true})(run));
}
