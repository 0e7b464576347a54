/*
 * Checks how a list of entries keeps its order and date range, counts and replaces references to
 * other objects, finds duplicates and evaluates odometer readings. Training and AddRide build the
 * entries. The lists number them from 1 in the order of adding, and the expectations name them by
 * these ids, whatever place sorting gives them.
 */
#include "model/entries/bike_entry.h"
#include "model/entries/distance_entry.h"
#include "model/entries/weight_entry.h"
#include "support/test_clock.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

constexpr Unit kMetric = Unit::Metric;
constexpr float kHour = 3600.0f;

CDate May(int day)
{
    return CDate(day, 5, 2020);
}

template <class Entry>
std::unique_ptr<Entry> Training(int day, float startTime = 0.0f)
{
    auto entry = std::make_unique<Entry>();
    entry->MarkAsTraining();
    entry->SetDate(May(day));
    entry->SetStartTime(startTime);
    return entry;
}

// Trip and odometer agree by construction, and 0 for both readings gives a ride without distance.
// The day is set before adding because the list sorts by it; the returned reference lets callers
// set the rest afterwards.
CBikeEntry& AddRide(CBikeEntryList& rides, int day, Id bikeId, float odoBefore, float odoAfter)
{
    CBikeEntry& ride = rides.AddSorted(Training<CBikeEntry>(day));
    ride.SetBikeId(bikeId);
    ride.SetTripDistance(odoAfter - odoBefore);
    ride.SetOdo(OdoReading::Before, odoBefore);
    ride.SetOdo(OdoReading::After, odoAfter);
    return ride;
}

} // namespace

TEST(EntryList, OrdersADayByStartTimeWhetherEntriesComeSinglyOrTogether)
{
    CTestClock clock;
    CSkiEntryList singly;
    CSkiEntryList together;
    std::vector<std::unique_ptr<CSkiEntry>> batch;
    for (const float hour : {14.0f, 0.0f, 9.0f, 9.0f, 0.0f}) {
        // Each turn goes back a day, so entry 5 is made on an earlier day than entry 2. Of these
        // two without a start time the earlier made comes first, while the two at nine o'clock
        // keep the order of adding: 5, 2, 3, 4, 1.
        clock.SetToday(CDate::Today() - 1);
        singly.AddEntry(Training<CSkiEntry>(2, hour * kHour));
        batch.push_back(Training<CSkiEntry>(2, hour * kHour));
    }
    together.AddAllSorted(std::move(batch));
    EXPECT_THAT(singly.CollectSelectedIds(), ElementsAre(5, 2, 3, 4, 1));
    EXPECT_THAT(together.CollectSelectedIds(), ElementsAre(5, 2, 3, 4, 1));
    EXPECT_EQ(together.GetFirstDate(), May(2));
    EXPECT_THROW(singly.AddEntry(Training<CBikeEntry>(2)), std::invalid_argument);
}

TEST(EntryList, FollowsItsFirstAndLastDate)
{
    CTestClock clock;
    CSkiEntryList list;
    EXPECT_EQ(list.GetLastDate(), CDate::Today());
    list.AddEntry(Training<CSkiEntry>(5));
    CEntry& moved = list.AddSorted(Training<CSkiEntry>(9));
    moved.SetDate(May(1));
    // Setting the date does not move the entry within the list; ReinsertEntry does, and also
    // brings the last date back from May 9 to May 5.
    EXPECT_TRUE(list.ReinsertEntry(moved));
    EXPECT_THAT(list.CollectSelectedIds(), ElementsAre(2, 1));
    EXPECT_EQ(list.GetFirstDate(), May(1));
    EXPECT_EQ(list.GetLastDate(), May(5));

    EXPECT_FALSE(list.DeleteEntry(CSkiEntry()));
    EXPECT_TRUE(list.DeleteEntry(moved));
    EXPECT_TRUE(list.DeleteEntry(list.front()));
    // A list that has been emptied keeps its last known date, whereas one that never had an entry
    // answers with today.
    EXPECT_EQ(list.GetFirstDate(), May(5));
}

TEST(EntryList, ReplacesAnObjectInUnselectedEntriesToo)
{
    CBikeEntryList rides;
    AddRide(rides, 1, 7, 0, 0).SetSelected(false);
    AddRide(rides, 2, 7, 0, 0);
    AddRide(rides, 3, 8, 0, 0);
    EXPECT_EQ(rides.CountObjectRefs(ObjectKind::Bike, 7), 2);
    EXPECT_EQ(rides.CountObjectRefs(ObjectKind::Bike, 7, CEntryList::Among::Selected), 1);

    const auto revision = rides.GetRevision();
    // Bike 7 is not trail 7: nothing matches, so the revision must stay as it is.
    EXPECT_EQ(rides.ReplaceObjectRefs(ObjectKind::Trail, 7, 8), 0);
    EXPECT_EQ(rides.GetRevision(), revision);
    EXPECT_EQ(rides.ReplaceObjectRefs(ObjectKind::Bike, 7, 8), 2);
    EXPECT_EQ(rides.CountObjectRefs(ObjectKind::Bike, 8), 3);
    EXPECT_GT(rides.GetRevision(), revision);
    // The ride that was changed gets a newer revision than the one that already had bike 8.
    EXPECT_GT(rides[0].GetRevision(), rides[2].GetRevision());
}

TEST(WeightEntryList, CountsAndReplacesRatingsAndTheTypesOfSets)
{
    CWeightEntryList list;
    CWeightEntry& entry = list.AddSorted(Training<CWeightEntry>(1));
    // The same number as a set's type, to show that the two kinds of reference are kept apart.
    entry.SetRatingId(4);
    for (const Id type : {4, 7, 4})
        entry.GetSets().emplace_back().SetTrainingTypeId(type);
    EXPECT_EQ(list.CountObjectRefs(ObjectKind::TrainingType, 4), 2);
    EXPECT_EQ(list.CountObjectRefs(ObjectKind::Rating, 4), 1);

    // Counting goes by sets, replacing by entries: two sets change, but both belong to one entry.
    EXPECT_EQ(list.ReplaceObjectRefs(ObjectKind::TrainingType, 4, 7), 1);
    EXPECT_EQ(entry.CountSetsOfType(7), 3);
    EXPECT_EQ(list.ReplaceObjectRefs(ObjectKind::Rating, 4, 2), 1);
    EXPECT_EQ(entry.GetRatingId(), 2);
}

TEST(EntryList, FindsDuplicatesWithinTenPercent)
{
    CBikeEntryList rides;
    AddRide(rides, 2, 7, 0, 100).SetExerciseTime(1000.0f);
    EXPECT_TRUE(rides.HasDuplicate(0, May(2), 7, 1100, 0, 90, kMetric));
    EXPECT_TRUE(rides.HasDuplicate(0, May(2), 7, 1000, 0, 62, Unit::Imperial));
    EXPECT_FALSE(rides.HasDuplicate(1, May(2), 7, 1000, 0, 100, kMetric)) << "the ride itself";
    EXPECT_FALSE(rides.HasDuplicate(0, May(3), 7, 1000, 0, 100, kMetric));
    EXPECT_FALSE(rides.HasDuplicate(0, May(2), 8, 1000, 0, 100, kMetric));
    EXPECT_FALSE(rides.HasDuplicate(0, May(2), 7, 1101, 0, 100, kMetric));
    EXPECT_FALSE(rides.HasDuplicate(0, May(2), 7, 1000, 1, 100, kMetric));
    EXPECT_FALSE(rides.HasDuplicate(0, May(2), 7, 1000, 0, 89, kMetric));

    CRunningEntryList runs;
    runs.AddSorted(Training<CRunningEntry>(2)).SetShoeId(3);
    EXPECT_TRUE(runs.HasDuplicate(0, 3, May(2), 0, 0, 0, kMetric));
    EXPECT_FALSE(runs.HasDuplicate(0, 4, May(2), 0, 0, 0, kMetric));

    CSwimmingEntryList swims;
    swims.AddSorted(Training<CSwimmingEntry>(2)).SetTrainingTypeId(3);
    // The training type is not asked for, so a swim of type 3 is found all the same.
    EXPECT_TRUE(swims.HasDuplicate(0, May(2), 0, 0, 0, kMetric));
}

TEST(BikeEntryList, WarnsOfOdoReadingsThatMayOverlap)
{
    CBikeEntryList rides;
    AddRide(rides, 1, 7, 100, 150);
    AddRide(rides, 3, 7, 160, 200);
    AddRide(rides, 4, 8, 0, 10);
    AddRide(rides, 5, 7, 210, 250);
    // Neighbours are looked up among rides of bike 7, so ride 3 with its 0 to 10 is ignored. Ride
    // 2 may stretch from 150 to 210, touching both neighbours, but not to 149 or 211. A new ride
    // before existing ones warns even where it fits the gap exactly.
    const struct
    {
        const char* what;
        Id entryId;
        float before, after;
        int day;
        bool overlaps;
    } cases[] = {
        {"a new last ride", 0, 250, 300, 5, false},
        {"a new ride among the others", 0, 150, 160, 2, true},
        {"reversed readings", 0, 160, 150, 2, false},
        {"unchanged", 2, 160, 200, 3, false},
        {"cleared", 2, 0, 0, 3, false},
        {"filling the gap", 2, 150, 210, 3, false},
        {"into the ride before", 2, 149, 200, 3, true},
        {"into the ride after", 2, 160, 211, 3, true},
        {"the last ride, moved back", 4, 220, 250, 4, true},
        {"an unknown ride", 9, 0, 999, 3, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rides.HasOverlappingOdo(7, c.entryId, c.before, c.after, May(c.day)), c.overlaps) << c.what;
}

TEST(BikeEntryList, ProposesTheHighestReadingOfTheNewestDay)
{
    CBikeEntryList rides;
    const auto lastOdo = [&](Id computerId, std::optional<CDate> date) {
        return rides.GetLastOdo(computerId, 7, date, OdoReading::After, kMetric);
    };
    EXPECT_EQ(lastOdo(0, {}), 0.0f);
    AddRide(rides, 1, 8, 800, 900).SetComputerId(2);
    AddRide(rides, 2, 8, 0, 20).SetComputerId(2);
    AddRide(rides, 3, 7, 500, 600);
    AddRide(rides, 5, 7, 150, 200);
    AddRide(rides, 5, 7, 100, 150);
    // The newest day beats the higher 600 of May 3, and within that day 200 beats the 150 added
    // later.
    EXPECT_EQ(lastOdo(0, {}), 200.0f);
    EXPECT_EQ(lastOdo(0, May(4)), 600.0f);
    // A known computer decides alone: its rides were on bike 8, yet they count although bike 7 is
    // asked for.
    EXPECT_EQ(lastOdo(2, {}), 20.0f);
    EXPECT_EQ(lastOdo(3, {}), 200.0f) << "a computer without rides";
}

TEST(BikeEntryList, SumsTheUsageOfBikesWheelsAndTires)
{
    CBikeEntryList rides;
    AddRide(rides, 1, 7, 100, 110).SetTireId(3, WheelPosition::Front);
    AddRide(rides, 2, 7, 110, 130).SetTireId(3, WheelPosition::Back);
    AddRide(rides, 3, 7, 130, 170).SetTireId(3, WheelPosition::Back);
    AddRide(rides, 3, 8, 0, 5).SetWheelId(3, WheelPosition::Back);
    // For a bike the usage is its odometer reading on that day, 130, not the 30 ridden so far. A
    // tire adds up its rides in both positions: 10 + 20 = 30.
    EXPECT_EQ(rides.GetUsageAt(May(2), 7, MaintObjectType::Bike, kMetric), 130.0f);
    EXPECT_EQ(rides.GetUsageAt(May(2), 3, MaintObjectType::Tire, kMetric), 30.0f);
    EXPECT_EQ(rides.GetUsageAt(May(3), 3, MaintObjectType::Wheel, kMetric), 5.0f);
    EXPECT_EQ(rides.GetUsageAt(May(3), 0, MaintObjectType::Computer, kMetric), 0.0f);
    EXPECT_EQ(rides.GetTotalUsedDistance(7, kMetric), 70.0f);
    EXPECT_EQ(rides.CountTireUse(3), 3);
    EXPECT_EQ(rides.CountWheelUse(3, WheelPosition::Front), 0);
}
