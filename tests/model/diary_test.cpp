/*
 * Checks a whole diary: how old files are upgraded, which entries are selected on opening, what an
 * export works out and whether a stored diary reads back the same. The tests fill the fixture's
 * diary through a builder or from a sample file, then look at it after an export or compare it
 * with a second diary loaded from bytes.
 */
#include "support/diary_builder.h"
#include "support/large_diary.h"
#include "support/samples.h"
#include "support/test_clock.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class Diary : public testing::Test
{
protected:
    /// Versions 23 and 24 have the same layout.
    void ReopenAs(char version)
    {
        // Only this byte is relabelled; the rest keeps the layout that Store writes, so the
        // version passed must share it.
        Bytes file = diary.Store();
        file[0] = version;
        reopened.emplace().Load(file);
        reopened->Upgrade();
    }

    float ExportedTimeOfDay(const CMaintEntry& service)
    {
        // Must run before the service is written. The time is then the float in the last bytes,
        // copied out because they need not be aligned.
        diary.PrepareExport();
        const Bytes bytes = Exported(service);
        float time = 0.0f;
        std::memcpy(&time, &bytes[bytes.size() - sizeof time], sizeof time);
        return time;
    }

    // Members are built in this order, so the clock stands before today is read and diary exists
    // before build binds to it.
    CTestClock clock;
    CDate today = CDate::Today();
    CDiary diary;
    CDiaryBuilder build{diary};
    std::optional<CDiary> reopened;
};

template <class List, class Getter>
auto Column(const List& list, Getter getter)
{
    std::vector<std::decay_t<std::invoke_result_t<Getter, typename List::value_type&>>> column;
    for (const auto& record : list)
        column.push_back(std::invoke(getter, record));
    return column;
}

TEST_F(Diary, UpgradeSwapsTheHoursAfterMidnightAndNoonOfThe12HourClock)
{
    const std::vector<float> typed = {0, 1800, 3600, 43200, 44000, 46800};
    for (const float start : typed)
        build.Swim({.start = start});
    build.Lift({.start = 1800});
    const auto startTimes = [this] { return Column(reopened->swimmingEntries, &CEntry::GetStartTime); };

    ReopenAs(23);
    EXPECT_EQ(startTimes(), typed);
    // Set before ReopenAs, since the second diary learns of the option from the stored bytes.
    // Version 24 still keeps its times.
    diary.setup.SetOption(false, Option::Clock24Hour);
    ReopenAs(24);
    EXPECT_EQ(startTimes(), typed);
    ReopenAs(23);
    // The hour after midnight and the hour after noon change places: 1800 + 43200 = 45000, and
    // 44000 - 43200 = 800. A time of 0 stays 0, while 3600 and 46800 lie just past the two hours.
    EXPECT_THAT(startTimes(), ElementsAre(0, 45000, 3600, 0, 800, 46800));
    EXPECT_EQ(reopened->weightEntries.front().GetStartTime(), 1800);
}

TEST_F(Diary, UpgradedSamplesAgreeWithTheCurrentOne)
{
    LoadSample(diary, "small.KDZ");
    for (const char* name : {"small-v17.KDZ", "small-v22.KDZ"}) {
        SCOPED_TRACE(name);
        LoadSample(reopened.emplace(), name);
        EXPECT_EQ(Column(reopened->selectGroups, &CBaseName::GetName), Column(diary.selectGroups, &CBaseName::GetName));
        EXPECT_EQ(Column(reopened->schedules, &CMaintSchedule::GetTimeInterval),
                  Column(diary.schedules, &CMaintSchedule::GetTimeInterval));
        EXPECT_EQ(Column(reopened->runningEntries, &CRunningEntry::GetDistance),
                  Column(diary.runningEntries, &CRunningEntry::GetDistance));
    }
    // The loop leaves small-v22.KDZ in reopened, so start times are compared for that sample
    // alone.
    EXPECT_EQ(Column(reopened->bikeEntries, &CEntry::GetStartTime), Column(diary.bikeEntries, &CEntry::GetStartTime));

    LoadSample(reopened.emplace(), "small-v17.KDZ");
    EXPECT_THAT(Column(reopened->goals, &CGoal::UsesDistanceField), testing::Each(true));
}

TEST_F(Diary, OpensWithTheDefaultGroupsOrElseWithAllRidesIfAsked)
{
    const Id first = build.Ride({.selected = false}).GetId();
    build.Ride({.selected = false});
    build.Run();
    const Id run = build.Run({.selected = false}).GetId();
    build.Group("default", {run}, Sport::Running);

    diary.ApplyOpeningSelection();
    EXPECT_THAT(diary.runningEntries.CollectSelectedIds(), ElementsAre(run));
    EXPECT_EQ(diary.bikeEntries.CountSelected(), 0);

    // Rides have no default group yet, so the option selects both. Once a group exists, it wins
    // over the option.
    diary.setup.SetOption(true, Option::SelectReadEntries);
    diary.ApplyOpeningSelection();
    EXPECT_EQ(diary.bikeEntries.CountSelected(), 2);

    const Id group = build.Group("default", {first}).GetId();
    diary.ApplyOpeningSelection();
    EXPECT_THAT(diary.bikeEntries.CollectSelectedIds(), ElementsAre(first));
    EXPECT_EQ(diary.selectGroups.GetCurrentGroupId(Sport::Bicycle), group);
}

// The expected time is start plus duration of the earliest ride, from the service date on, that
// reaches the reading: 300 + 1 for 10 and for 50. The rides reading 900 drop out, one for its
// date, the other for its bike.
TEST_F(Diary, ExportTimesAServiceByTheFirstRideThatReachedItsReading)
{
    const Id wheel = build.WheelOn("Own", "Rear", WheelPosition::Back).GetId();
    const Id tire = build.TireOn("Rear", "Slick").GetId();
    build.Ride({.date = today - 1, .time = 1, .start = 100, .odoAfter = 900});
    build.Ride({.date = today, .time = 1, .start = 200, .gear = "Other", .odoAfter = 900});
    build.Ride({.date = today, .time = 1, .start = 300, .odoAfter = 50});
    build.Ride({.date = today, .time = 1, .start = 400, .odoAfter = 20});
    // 50 miles are about 80.5 km, so this ride is the first to reach 80: 500 + 1.
    build.Ride({.date = today + 1, .time = 1, .start = 500, .odoAfter = 50, .unit = Unit::Imperial});
    // First to reach 90, but its start is 0, so the time is 0 and the ride at 600 is not tried.
    build.Ride({.date = today + 2, .time = 1, .start = 0, .odoAfter = 100});
    build.Ride({.date = today + 3, .time = 1, .start = 600, .odoAfter = 100});

    struct Case
    {
        MaintObjectType type;
        Id object;
        float odo;
        float time;
    };
    const Id bike = build.Bike("Own").GetId();
    for (const Case& given : {Case{MaintObjectType::Bike, bike, 10, 301},
                              {MaintObjectType::Bike, bike, 50, 301},
                              {MaintObjectType::Wheel, wheel, 80, 501},
                              {MaintObjectType::Tire, tire, 80, 501},
                              {MaintObjectType::Bike, bike, 90, 0},
                              {MaintObjectType::Bike, bike, 101, 0},
                              {MaintObjectType::Computer, bike, 10, 0}}) {
        CMaintEntry& service = build.Service(today, "Own", "Oil", given.odo);
        service.SetObjectType(given.type);
        service.SetObjectId(given.object);
        EXPECT_EQ(ExportedTimeOfDay(service), given.time) << given.odo;
    }
}

TEST_F(Diary, ExportListsARideOnlyUnderTheWheelsThatItUsesNow)
{
    const CWheel& front = build.WheelOn("Own", "Front", WheelPosition::Front);
    const CWheel& back = build.WheelOn("Own", "Back", WheelPosition::Back);
    CBikeEntry& ride = build.Ride();
    diary.Export();
    EXPECT_TRUE(front.IsUsedBy(ride.GetId()) && back.IsUsedBy(ride.GetId()));

    // The next export has to rebuild the wheels' lists of rides, not add to them, or front would
    // keep this ride.
    ride.SetWheelId(0, WheelPosition::Front);
    diary.wheels.Delete(back);
    diary.Export();
    EXPECT_FALSE(front.IsUsedBy(ride.GetId()));
    EXPECT_EQ(ride.GetWheelId(WheelPosition::Back), 0);
}

TEST_F(Diary, AGeneratedOneSurvivesBeingSaved)
{
    FillLargeDiary(diary, {.rides = 240, .trails = 20});
    ReopenAs(CArchive::kCurrentVersion);
    EXPECT_EQ(reopened->bikeEntries.size(), 240u);
    EXPECT_EQ(reopened->bikeEntries.GetLastDate(), today);
    EXPECT_TRUE(reopened->Store() == diary.Store());
}

} // namespace
