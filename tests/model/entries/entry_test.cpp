/*
 * Checks single entries: unit conversion, correction factors, odometer distances and what a copy
 * takes over. It also checks entries used as running sums, to which others are added and from
 * which they are taken away again. An entry has to be marked as a training to count in a sum,
 * which the helpers see to. Sums must keep more precision than the float they return, so several
 * tests compare exactly instead of allowing a tolerance.
 */
#include "model/entries/bike_entry.h"
#include "model/entries/distance_entry.h"
#include "model/entries/new_entry.h"
#include "model/entries/summary_entry.h"
#include "model/entries/weight_entry.h"

#include <gtest/gtest.h>

namespace {

constexpr Unit kMetric = Unit::Metric;
constexpr Unit kImperial = Unit::Imperial;

// The fixed two hours make an average speed half the distance. Readings left at 0 mean that there
// is no odometer distance.
CBikeEntry Ride(float trip, float odoBefore = 0.0f, float odoAfter = 0.0f)
{
    CBikeEntry ride;
    ride.MarkAsTraining();
    ride.SetExerciseTime(7200.0f);
    ride.SetTripDistance(trip);
    ride.SetOdo(OdoReading::Before, odoBefore);
    ride.SetOdo(OdoReading::After, odoAfter);
    return ride;
}

CRunningEntry TenMileRun()
{
    CRunningEntry run;
    run.MarkAsTraining();
    run.SetExerciseTime(3600.0f);
    run.SetUnits(kImperial, kImperial);
    run.SetDistance(10.0f);
    run.SetShoeId(4);
    return run;
}

} // namespace

TEST(Entry, ConvertsOnlyTheTemperaturesThatAreAvailable)
{
    CSkiEntry entry;
    entry.SetMaxTemperature(20.0f);
    EXPECT_FLOAT_EQ(entry.GetMaxTemperatureIn(kImperial), 68.0f);
    // The minimum was never set, so the marker comes back as it is instead of being converted like
    // a temperature.
    EXPECT_EQ(entry.GetMinTemperatureIn(kImperial), CEntry::kNoTemperature);
    entry.SetUnits(kMetric, kImperial);
    entry.SetMinTemperature(68.0f);
    EXPECT_FLOAT_EQ(entry.GetMinTemperatureIn(kMetric), 20.0f);
    EXPECT_EQ(entry.GetUnitName(UnitKind::Temperature), "deg. F");
}

TEST(Entry, KeepsOnlyTheObjectKindsOfItsSport)
{
    // Each digit is the number of an object kind whose id the entry kept; \"23\" means that kinds
    // 2 and 3 stuck and the others were ignored. A new kind or a changed order of the enum changes
    // these strings.
    const PerSport<std::string> kept{{"012345", "123456", "123457", "23", "3"}};
    for (const Sport sport : kSports) {
        const auto entry = CreateEntry(sport);
        std::string kinds;
        for (const ObjectKind kind : kObjectKinds) {
            entry->SetObjectId(kind, 9);
            if (entry->GetObjectId(kind) == 9)
                kinds += std::to_string(static_cast<int>(kind));
        }
        EXPECT_EQ(kinds, kept[sport]) << entry->GetSportName();
        EXPECT_EQ(entry->GetObjectId(ObjectKind::None), 0);
    }
}

TEST(Accumulator, TakesTheFirstDateAndNeverForgetsIrregularities)
{
    CBikeEntry first = Ride(40.0f);
    first.SetDate(CDate(1, 5, 2020));
    CBikeEntry second = Ride(10.0f);
    second.SetHrmIrregularities(true);
    second.SetHrmTimeWithin(600.0f);

    CWeightEntry sum;
    // An empty entry leaves the sum empty, so the date is still free to be taken from first.
    sum.AddEntry(CBikeEntry());
    EXPECT_TRUE(sum.IsEmpty());
    sum.AddEntry(first);
    sum.AddEntry(second);
    EXPECT_EQ(sum.GetDate(), CDate(1, 5, 2020));
    EXPECT_EQ(sum.GetHrmTotalTime(), 600.0f);
    sum.SubtractEntry(second);
    EXPECT_EQ(sum.GetCount(), 1);
    EXPECT_EQ(sum.GetExerciseTime(), 7200.0f);
    // Count and times can be subtracted, but a flag does not tell how many entries raised it, so
    // it stays until ResetTotals.
    EXPECT_TRUE(sum.HasHrmIrregularities());

    sum.ResetTotals();
    EXPECT_TRUE(sum.IsEmpty());
    EXPECT_FALSE(sum.HasHrmIrregularities());
    EXPECT_EQ(sum.GetExerciseTime(), 0.0f);
}

TEST(Accumulator, SumsTheHeartRatesOfManyYears)
{
    CBikeEntry ride = Ride(40.0f);
    ride.SetMaxHeartRate(180);
    ride.SetRecoveryValue(-5);
    CBikeEntry sum;
    for (int i = 0; i < 1000; ++i)
        sum.AddBikeEntry(ride);
    // Heart rates are added up like distances: 1000 * 180 is far beyond 16 bits, so the sum needs
    // a wider type.
    EXPECT_EQ(sum.GetMaxHeartRate(), 180'000);
    EXPECT_EQ(sum.GetRecoveryValue(), -5000);
}

TEST(Accumulator, DoesNotDriftOverDecades)
{
    // Adding floats would round at each step: 20,000 * 5433 is over 108 million, while a float
    // holds whole numbers without gaps only up to 16,777,216. In doubles these sums are exact, as
    // 24 bits of value and 15 bits of count fit into 53, so reading them rounds once, just like
    // the products expected below.
    constexpr int kDays = 20'000;
    CBikeEntry ride;
    ride.MarkAsTraining();
    ride.SetExerciseTime(5433.0f);
    ride.SetTripDistance(42.3f);
    ride.SetAltitude(333.3f);
    CRunningEntry run;
    run.MarkAsTraining();
    run.SetDistance(10.1f);

    CBikeEntry rides;
    CRunningEntry runs;
    CSummaryEntry summary;
    for (int day = 0; day < kDays; ++day) {
        rides.AddBikeEntry(ride);
        runs.AddRunningEntry(run);
        summary.AddEntry(ride);
    }

    // The element type is spelled out because the two pointers differ in type and have only the
    // base class in common.
    for (const CEntry* sum : std::initializer_list<const CEntry*>{&rides, &summary}) {
        EXPECT_EQ(sum->GetExerciseTime(), kDays * 5433.0f);
        EXPECT_EQ(sum->GetDistanceIn(Unit::Metric), kDays * 42.3f);
        EXPECT_EQ(sum->GetAccumAltitudeIn(Unit::Metric), kDays * 333.3f);
    }
    EXPECT_EQ(rides.GetUsedDistanceIn(Unit::Metric), kDays * 42.3f);
    EXPECT_EQ(runs.GetDistance(), kDays * 10.1f);
}

TEST(Accumulator, ReadsItsWholeSumsAlsoAfterAReset)
{
    CBikeEntry ride = Ride(42.3f, 1000.0f, 1050.0f);
    ride.SetCorrection(1.0234f, Correction::Distance);
    ride.SetAltitude(333.3f);
    ride.SetHrmTimeOver(0.1f);
    // Beyond a signed 16-bit number even for one ride.
    ride.SetMaxHeartRate(40'000);

    // Worked out as the sums must be: in doubles, added three times, one taken away again, rounded when read.
    const double trip = static_cast<double>(42.3f) * static_cast<double>(1.0234f);
    double distance = 0.0;
    double altitude = 0.0;
    double timeOver = 0.0;
    // Repeats the additions and the subtraction in the order used on the sum, since another order
    // could round differently.
    for (const double sign : {1.0, 1.0, 1.0, -1.0}) {
        distance += sign * trip;
        altitude += sign * static_cast<double>(333.3f);
        timeOver += sign * static_cast<double>(0.1f);
    }

    CBikeEntry sum;
    for (int i = 0; i < 5; ++i)
        sum.AddBikeEntry(ride);
    // Both rounds reset a sum that is in use, first one of five rides, then the two left by the
    // round before, so a remainder that ResetTotals overlooked would show.
    for (int round = 0; round < 2; ++round) {
        sum.ResetTotals();
        for (int i = 0; i < 3; ++i)
            sum.AddBikeEntry(ride);
        sum.SubtractBikeEntry(ride);
        const struct
        {
            const char* name;
            float value, expected;
        } cases[] = {
            {"distance", sum.GetDistanceIn(kMetric), static_cast<float>(distance)},
            {"average distance", sum.GetAverageDistance(), static_cast<float>(distance / 2)},
            {"used distance", sum.GetUsedDistanceIn(kMetric), 100.0f},
            {"ODO distance", sum.GetOdoDistanceSumIn(kMetric), 100.0f},
            {"altitude", sum.GetAccumAltitude(), static_cast<float>(altitude)},
            {"time over", sum.GetHrmTimeOver(), static_cast<float>(timeOver)},
            {"max rate", static_cast<float>(sum.GetMaxHeartRate()), 80'000.0f},
            {"count", static_cast<float>(sum.GetCount()), 2.0f},
        };
        for (const auto& c : cases)
            EXPECT_EQ(c.value, c.expected) << c.name << (round > 0 ? " after the reset" : "");
    }
}

TEST(BikeEntry, ACopyOfACorrectedRideSumsAsItsSourceDoes)
{
    CBikeEntry source = Ride(42.3f, 1000.0f, 1050.0f);
    source.SetCorrection(1.0234f, Correction::Distance); // a corrected distance that no float holds
    const auto entry = CreateEntryFrom(source);
    const auto& copy = dynamic_cast<const CBikeEntry&>(*entry);
    EXPECT_EQ(copy.GetUsedDistanceIn(kMetric), 50.0f) << "the source's, until the copy's readings are stored";

    CBikeEntry sources;
    CBikeEntry copies;
    // Rounding the copied distance to a float would be off by up to 0.000002 per ride, which many
    // additions can make visible.
    for (int i = 0; i < 10'000; ++i) {
        sources.AddBikeEntry(source);
        copies.AddBikeEntry(copy);
    }
    EXPECT_EQ(copies.GetDistanceIn(kMetric), sources.GetDistanceIn(kMetric));
    EXPECT_EQ(copies.GetUsedDistanceIn(kMetric), sources.GetUsedDistanceIn(kMetric));
}

// The trip is 40 throughout. A surplus of 0.0625 is not enough to prefer the odometer, a surplus
// of 1 is, and a shorter odometer distance loses to the trip. With one reading at 0 the trip
// counts too, even if the difference is 1000. An odometer that runs backwards has rolled over at
// the next power of ten: 100,000 - 99,950 + 120 = 170, and 10,000 - 1000 + 50 = 9050.
TEST(BikeEntry, CountsTheOdometerOnlyWhereItIsClearlyLonger)
{
    const struct
    {
        float before, after, difference, used;
    } cases[] = {
        {0, 0, 0, 40},       {1000, 1040.0625f, 40.0625f, 40}, {1000, 1041, 41, 41}, {1000, 1039, 39, 40},
        {0, 1000, 1000, 40}, {99950, 120, 170, 170},           {1234, 0, 0, 40},     {1000, 50, 9050, 9050},
    };
    for (const auto& c : cases) {
        const CBikeEntry ride = Ride(40.0f, c.before, c.after);
        EXPECT_EQ(ride.GetOdoDifference(), c.difference) << c.before << " to " << c.after;
        EXPECT_EQ(ride.GetUsedDistanceIn(kMetric), c.used) << c.before << " to " << c.after;
    }
}

TEST(BikeEntry, CorrectsAndConvertsItsReadings)
{
    CBikeEntry ride = Ride(40.0f, 100.0f, 140.0f);
    ride.SetUnits(kImperial, kImperial, kMetric, kMetric);
    ride.SetMaxSpeed(30.0f);
    ride.SetCorrection(1.5f, Correction::Distance);
    ride.SetCorrection(2.0f, Correction::SpeedAndOdo);
    // 40 miles * 1.5 are 60 miles or 96.56 km, and 30 mph over the two hours.
    EXPECT_FLOAT_EQ(ride.GetDistanceIn(kMetric), 96.56064f);
    EXPECT_EQ(ride.GetAverageSpeedIn(kImperial), 30.0f);
    EXPECT_EQ(ride.GetMaxSpeedIn(kImperial), 60.0f);
    // The other factor applies to the odometer distance: 40 * 2 = 80, more than the 60 of the
    // trip. The reading itself stays uncorrected at 140.
    EXPECT_EQ(ride.GetUsedDistanceIn(kImperial), 80.0f);
    EXPECT_EQ(ride.GetOdoIn(OdoReading::After, kImperial), 140.0f);

    ride.SetExerciseTime(0.0f);
    // Without a time there is no speed, and the division by zero must not happen.
    EXPECT_EQ(ride.GetAverageSpeedIn(kMetric), 0.0f);
    ride.SetEmpty(true);
    EXPECT_EQ(ride.GetDistanceIn(kMetric), 0.0f);
}

TEST(BikeEntry, SumsRidesAndOtherSumsInItsOwnUnits)
{
    // Chosen to be round in imperial units: the trip is 5 miles, 10 once corrected, the odometer
    // distance 20 miles and the altitude below 1000 feet.
    CBikeEntry ride = Ride(8.04672f, 100.0f, 132.18688f);
    ride.SetCorrection(2.0f, Correction::Distance);
    ride.SetAltitude(304.8f);
    CBikeEntry week;
    week.SetUnits(kImperial, kImperial, kImperial, kImperial);
    week.AddBikeEntry(ride);
    week.AddBikeEntry(ride);
    EXPECT_NEAR(week.GetTripDistance(), 20.0f, 0.001f);
    EXPECT_NEAR(week.GetAverageOdoDistance(), 20.0f, 0.001f);
    EXPECT_NEAR(week.GetAccumAltitude(), 2000.0f, 0.01f);

    CBikeEntry year;
    year.AddBikeEntry(week);
    // The week counts as its two rides and is converted from miles on the way, so taking one ride
    // away leaves 20 of 40 miles.
    year.SubtractBikeEntry(ride);
    EXPECT_EQ(year.GetCount(), 1);
    EXPECT_NEAR(year.GetOdoDistanceSumIn(kImperial), 20.0f, 0.001f);
    EXPECT_NEAR(year.GetUsedDistanceIn(kImperial), 20.0f, 0.001f);
    // With a single ride left the average is expected to read 0.
    EXPECT_EQ(year.GetAverageDistance(), 0.0f);
}

TEST(BikeEntry, ACopiedRideStartsWithoutReadingsButASeededSumKeepsTheOdoDistance)
{
    CBikeEntry source = Ride(20.0f, 1000.0f, 1040.0f);
    source.SetCorrection(2.0f, Correction::Distance);
    source.SetUnits(kMetric, kMetric, kImperial, kMetric);
    source.SetBikeId(3);
    source.SetWheelId(5, WheelPosition::Back);
    source.SetResult({});
    source.CopyCheckPointsFrom({CTrailCheckPoint()});

    const auto entry = CreateEntryFrom(source);
    auto& copy = dynamic_cast<CBikeEntry&>(*entry);
    EXPECT_EQ(copy.GetBikeId(), 3);
    // The correction is worked into the copied trip, 20 * 2, and must not be applied a second
    // time.
    EXPECT_EQ(copy.GetTripDistance(), 40.0f);
    EXPECT_EQ(copy.GetUnitName(UnitKind::Speed), "mph");
    EXPECT_EQ(copy.GetOdo(OdoReading::After), 0.0f);
    EXPECT_FALSE(copy.UsesWheel(5) || copy.GetResult() || copy.HasCheckPoints());

    copy.SetOdo(OdoReading::Before, 1040.0f);
    copy.SetOdo(OdoReading::After, 1075.0f);
    CBikeEntry sum;
    // Seeding a sum keeps the 40 that the source's odometer covered, unlike the copied ride, which
    // adds the 35 of its own new readings.
    sum.CopyFromBikeEntry(source);
    sum.AddBikeEntry(copy);
    EXPECT_EQ(sum.GetOdoDistanceSumIn(kMetric), 75.0f);
}

TEST(DistanceEntry, CopiesEverythingButSumsOnlyTheDistance)
{
    const CRunningEntry run = TenMileRun();
    const auto copy = CreateEntryFrom(run);
    EXPECT_EQ(copy->GetObjectId(ObjectKind::Shoe), 4);
    EXPECT_EQ(copy->GetUnitName(UnitKind::Distance), "miles");
    EXPECT_EQ(copy->GetAverageSpeedIn(kImperial), 10.0f);

    CRunningEntry sum;
    sum.AddRunningEntry(run);
    EXPECT_FLOAT_EQ(sum.GetDistance(), 16.09344f);
    // Objects such as the shoe belong to one run and are not taken into a sum; the miles arrive
    // converted to km.
    EXPECT_EQ(sum.GetShoeId(), 0);
    sum.SubtractRunningEntry(run);
    EXPECT_EQ(sum.GetDistance(), 0.0f);
}

TEST(WeightEntry, CopiesItsSetsButNeverOntoItself)
{
    CWeightEntry source;
    source.GetSets().resize(3);
    source.SetRatingId(2);
    source.SetWeightUnit(kImperial);

    CWeightEntry copy;
    copy.CopyFromWeightEntry(source);
    EXPECT_TRUE(copy.IsEmpty()) << "the source was empty";
    source.MarkAsTraining();
    copy.CopyFromWeightEntry(source);
    // Copying onto itself must leave the three sets alone, so the target may not be cleared before
    // the source is read.
    copy.CopyFromWeightEntry(copy);
    EXPECT_EQ(copy.GetSets(), source.GetSets());
    EXPECT_EQ(copy.GetRatingId(), 2);
    EXPECT_EQ(copy.GetUnitName(UnitKind::Weight), "pound");
}

TEST(SummaryEntry, SumsAllSportsAndTakesRidesByEitherDistance)
{
    // Counts as a training but has no time, so it must not bring the shortest time down to 0.
    CWeightEntry untimed;
    untimed.MarkAsTraining();
    const auto fill = [&](CSummaryEntry& sum) {
        sum.AddEntry(Ride(40.0f, 100.0f, 138.0f));
        sum.AddEntry(TenMileRun());
        sum.AddEntry(untimed);
    };

    CSummaryEntry sum;
    sum.SetUseDistanceField(false);
    fill(sum);
    // By odometer the ride gives 38, even though its trip is longer; ten miles of running add
    // 16.09344.
    EXPECT_FLOAT_EQ(sum.GetDistanceIn(kMetric), 54.09344f);

    // Also goes back to the trip distance: the same entries now give 40 + 16.09344.
    sum.ResetTotals();
    EXPECT_EQ(sum.GetShortestTime(), CSummaryEntry::kNoShortestTime);
    EXPECT_EQ(sum.GetAverageTime(), 0.0f);
    fill(sum);
    EXPECT_FLOAT_EQ(sum.GetDistanceIn(kMetric), 56.09344f);
    // Divided by the two hours of the ride and the one of the run; the untimed entry adds nothing.
    EXPECT_FLOAT_EQ(sum.GetAverageSpeedIn(kMetric), 56.09344f / 3);
    EXPECT_EQ(sum.GetOdoDistanceIn(kMetric), 38.0f);
    EXPECT_EQ(sum.GetShortestTime(), 3600.0f);
    EXPECT_EQ(sum.GetLongestTime(), 7200.0f);
    EXPECT_EQ(sum.GetCount(), 3);
    EXPECT_EQ(sum.GetSportCount(Sport::Weight), 1);
}
