/*
 * Makes up a diary of a chosen size from a fixed sequence of pseudo-random numbers. The generator
 * adds bikes and trails first, then rides that pick among them, and then maintenance and goals
 * that look up what is already in the diary. Records are mostly added through the diary builder,
 * which finds or creates objects by their numbered names. All dates count back from a single
 * "today", and all draws come from one generator, so the order of the steps is part of the result.
 */
#include "support/large_diary.h"

#include "support/diary_builder.h"

#include <cmath>
#include <map>
#include <random>

namespace {

// Forty years of 365.25 days.
constexpr int kDays = 14610;
constexpr float kHour = 3600.0f;
constexpr int kKindsOfEach = 6; ///< Training types, ratings, weather types and the like.

constexpr std::array kTexts = {"Strong headwind on the way home.", "Easy spin with the club, coffee at the lake.",
                               "Puncture after the second climb.\r\nLegs felt heavy all day.",
                               "Intervals on the hill, five times four minutes."};

std::string Numbered(const char* noun, int index)
{
    return std::string(noun) + ' ' + std::to_string(index + 1);
}

// Each step draws from the same random numbers, so one draw more or fewer changes everything that
// is made after it.
class CGenerator
{
public:
    CGenerator(CDiary& diary, const DiarySize& size) : m_diary(diary), m_build(diary), m_size(size) {}

    void Fill()
    {
        m_diary.CreateBuiltinMaintTypes();
        m_diary.docInfo.emplace().SetTitle("Forty years");
        m_diary.personal.emplace().SetBirthDate(CDate(17, 5, 1970));
        // Rides choose a trail by its index and name bikes that should already have their parts,
        // so both steps come before them. Maintenance in turn reads the rides, and goals read the
        // objects.
        AddBikes();
        AddTrails();
        AddRides();
        AddOtherSports();
        AddMaintenance();
        AddGoals();
        AddPersonalRecords();
    }

private:
    /// The standard's distributions differ between libraries; its generators do not.
    int Below(int limit) { return static_cast<int>(m_random() % static_cast<unsigned>(limit)); }
    // In steps of a tenth, with `high` left out: `Between(20, 34)` gives 20.0 to 33.9. `high` must
    // be above `low`, or the remainder would be taken by zero.
    float Between(int low, int high) { return static_cast<float>(low * 10 + Below((high - low) * 10)) / 10.0f; }
    std::string Any(const char* noun, int count = kKindsOfEach) { return Numbered(noun, Below(count)); }
    const char* AnyText() { return kTexts.at(m_random() % kTexts.size()); }

    /// Spreads `count` records evenly over the years, the last on today.
    CDate DateOf(int index, int count) const
    {
        // With 4 records, index 3 is today and index 0 is 3 * 14610 / 4 = 10957 days ago. Dates
        // never fall as the index rises, which the odometers in AddRides rely on. The product is
        // taken as a `long` because it outgrows a 32-bit `int` beyond some 147,000 records.
        return m_today - static_cast<int>(static_cast<long>(count - 1 - index) * kDays / count);
    }

    void AddBikes()
    {
        for (int i = 0; i < m_size.bikes; ++i) {
            const std::string bike = Numbered("Bike", i);
            m_build.ComputerOn(bike, Numbered("Computer", i));
            m_build.WheelOn(bike, Numbered("Front wheel", i), WheelPosition::Front);
            m_build.WheelOn(bike, Numbered("Back wheel", i), WheelPosition::Back);
            m_build.TireOn(Numbered("Front wheel", i), Numbered("Front tire", i));
            m_build.TireOn(Numbered("Back wheel", i), Numbered("Back tire", i));
        }
        // Deals the parts out in rounds, one type to a round. With 10 bikes, index 13 is "Part 14"
        // of "Part type 2" on "Bike 4". Parts need at least one bike to divide by.
        for (int i = 0; i < m_size.equipment; ++i)
            m_build.Equipment(Numbered("Part", i), Numbered("Part type", i / m_size.bikes),
                              m_build.Bike(Numbered("Bike", i % m_size.bikes)).GetId());
    }

    void AddTrails()
    {
        for (int i = 0; i < m_size.trails; ++i) {
            CTrail& trail = m_build.Trail(Numbered("Trail", i));
            trail.SetLength(Between(10, 120));
            trail.SetAccumAltitude(Between(0, 1500));
            trail.SetSkillLevel(1 + Below(CTrail::kMaxSkillLevel));
            // Every twentieth trail, from the first on, gets three checkpoints at a quarter, a
            // half and three quarters of its length: 10, 20 and 30 on a trail of 40. The length
            // must therefore be set before.
            for (int point = 0; i % 20 == 0 && point < 3; ++point) {
                CTrailCheckPoint& checkPoint = trail.GetCheckpoints().emplace_back();
                checkPoint.SetName(Numbered("Point", point));
                checkPoint.SetDistance(trail.GetLength() * static_cast<float>(point + 1) / 4.0f);
            }
        }
        // Creates the ratings ahead of the entries that name them, with the values 3 to 8.
        for (int i = 0; i < kKindsOfEach; ++i)
            m_build.Rating(Numbered("Rating", i)).SetValue(static_cast<float>(i + 3));
    }

    // The speed is distance per hour: 42 at 28 takes 5400 seconds. Up to 19 minutes of rest are
    // added for the total time, and the start lies between 6:00 and 18:59. The braces matter, as
    // they make the draws happen in the order written.
    Session AnySession(CDate date, float distance, float speed)
    {
        const float time = std::round(distance / speed * kHour);
        return {.date = date,
                .distance = distance,
                .time = time,
                .totalTime = time + static_cast<float>(60 * Below(20)),
                .start = static_cast<float>(60 * (6 * 60 + Below(13 * 60))),
                .type = Any("Type"),
                .rating = Any("Rating"),
                .weather = Any("Weather"),
                .road = Any("Road"),
                .text = Below(4) == 0 ? AnyText() : ""};
    }

    void AddRides()
    {
        // The running reading of each bike, by name; a bike not seen yet starts at 0.
        std::map<std::string, float> odometers;
        for (int i = 0; i < m_size.rides; ++i) {
            const CTrail& trail = m_diary.trails[static_cast<std::size_t>(Below(m_size.trails))];
            Session session = AnySession(DateOf(i, m_size.rides), trail.GetLength(), Between(20, 34));
            session.gear = Any("Bike", m_size.bikes);
            session.trail = trail.GetName();
            session.altitude = trail.GetAccumAltitude();
            // Rides are made in order of date, so each starts at the reading where the bike's
            // previous one ended: after rides of 42 and 30, the readings go 0, 42, 72.
            session.odoBefore = odometers[session.gear];
            session.odoAfter = odometers[session.gear] += session.distance;
            CBikeEntry& ride = m_build.Ride(session);
            ride.SetMaxSpeed(Between(40, 70));
            ride.SetCadence(75 + Below(25));
            ride.CopyCheckPointsFrom(trail.GetCheckpoints());
            // Assumes an even pace: on a ride of 42 in 5400 seconds, the point at 10.5 is passed
            // after 1350.
            for (CTrailCheckPoint& point : ride.GetCheckPoints())
                point.SetTime(session.time * point.GetDistance() / session.distance);
            AddMeasurements(ride);
        }
    }

    void AddMeasurements(CEntry& entry)
    {
        // The two ranges meet at 15, so the minimum never exceeds the maximum.
        entry.SetMinTemperature(Between(0, 15));
        entry.SetMaxTemperature(Between(15, 30));
        if (Below(2) == 0) {
            entry.SetHrmDataNotAvailable(false);
            entry.SetTargetZone(160, 120);
            // An eighth, three quarters and an eighth add up to the whole exercise time.
            entry.SetHrmTimeOver(entry.GetExerciseTime() / 8.0f);
            entry.SetHrmTimeWithin(entry.GetExerciseTime() * 0.75f);
            entry.SetHrmTimeUnder(entry.GetExerciseTime() / 8.0f);
            // At most 159, and so below the maximum rate, which starts at 160.
            entry.SetAverageRate(120 + Below(40));
            entry.SetMaxHeartRate(160 + Below(30));
        }
        if (Below(50) == 0) {
            CEntryResult result;
            result.SetStarters(80);
            result.SetFinishers(70);
            // From 1 to 70, so never behind the last finisher.
            result.SetPosition(1 + Below(70));
            result.SetWinningTime(entry.GetExerciseTime() * 0.9f);
            entry.SetResult(result);
        }
    }

    void AddOtherSports()
    {
        for (int i = 0; i < m_size.otherEntries; ++i) {
            const CDate date = DateOf(i, m_size.otherEntries);
            AddMeasurements(m_build.Run(AnySession(date, Between(5, 21), 11.0f)));
            AddMeasurements(m_build.SkiTour(AnySession(date, Between(10, 40), 14.0f)));
            AddMeasurements(m_build.Swim(AnySession(date, Between(1, 3), 2.5f)));
            // A distance of 1 at a speed of 1 makes a session of one hour.
            m_build.Lift(AnySession(date, 1.0f, 1.0f), {{Any("Exercise")}, {Any("Exercise")}, {Any("Exercise")}});
        }
    }

    void AddMaintenance()
    {
        for (int i = 0; i < m_size.logEntries; ++i) {
            const CDate date = DateOf(i, m_size.logEntries);
            // The last ride is dated today, so there is one on or after any `date` as long as the
            // diary has rides. Its bike and reading make the log entry agree with the rides.
            const CBikeEntry& ride = m_diary.bikeEntries[m_diary.bikeEntries.FindFirstFrom(date)];
            const std::string& bike = m_diary.bikes.FindById(ride.GetBikeId())->GetName();
            m_build.Service(date, bike, Any("Service"), ride.GetOdo(OdoReading::After)).SetCost(Between(0, 80));
        }
        // Counting from the very first day makes the most work for a check.
        constexpr std::array kKinds = {ScheduleType::AtDistanceRepeating, ScheduleType::AtTimeRepeating};
        // Even indexes count distance, odd ones time in seconds. At the default size a bike covers
        // roughly 6,000 rides of 65, or 390,000, which stays short of the interval of 900,000.
        for (int i = 0; i < m_size.schedules; ++i)
            m_build.Schedule(Numbered("Schedule", i), Numbered("Bike", i % m_size.bikes), kKinds.at(i % 2),
                             m_today - kDays, i % 2 == 0 ? 900'000.0f : 30'000.0f * kHour);
    }

    void AddGoals()
    {
        for (int i = 0; i < m_size.goals; ++i) {
            const GoalType type = kGoalTypes.at(static_cast<std::size_t>(i) % kGoalTypes.size());
            const CDate to = DateOf(i, m_size.goals);
            // Both ends included, the goal spans 365 days.
            CGoal& goal = m_build.Goal(Numbered("Goal", i), type, to - 364, to, IsTimeGoal(type) ? 3 * kHour : 100.0f);
            goal.SetCount(10);
            // Goals of a type without an object kind get no objects; the others take the first
            // three for cycling, or fewer if there are not so many.
            if (const ObjectKind kind = GetGoalObjectKind(type); kind != ObjectKind::None)
                for (const CKadzObject& object : m_diary.Objects(kind))
                    if (object.GetSport() == Sport::Bicycle && goal.GetObjectIds().size() < 3)
                        goal.AddObjectId(object.GetId());
        }
    }

    void AddPersonalRecords()
    {
        for (int i = 0; i < m_size.accounts; ++i) {
            // Drawn in its own statement because the class is drawn too, and the order in which
            // arguments are evaluated is unspecified.
            const float amount = Between(5, 500);
            m_build.Account(DateOf(i, m_size.accounts), Any("Class"), amount, Numbered("Receipt", i));
        }
        for (int i = 0; i < m_size.fitnessRecords; ++i)
            m_build.Fitness(DateOf(i, m_size.fitnessRecords), Between(68, 76)).SetRestingRate(45 + Below(15));
        // Gives 487 events and as many notes, whatever the size asked for.
        for (int daysAgo = kDays; daysAgo > 0; daysAgo -= 30) {
            m_build.Event(m_today - daysAgo, "Club race");
            m_build.Note(m_today - daysAgo, AnyText());
        }
    }

    CDiary& m_diary;
    CDiaryBuilder m_build;
    DiarySize m_size;
    // Read once, so that passing midnight during the filling cannot shift the dates.
    CDate m_today = CDate::Today();
    // Keeps its default seed, which makes the draws repeat from run to run.
    std::minstd_rand m_random;
};

} // namespace

void FillLargeDiary(CDiary& diary, const DiarySize& size)
{
    CGenerator(diary, size).Fill();
}
