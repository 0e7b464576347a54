/*
 * Checks maintenance schedules, which fall due on a date or after a distance or time ridden on one
 * bike. The fixture holds rides, schedules and a clock set to 10 May 2026. A test adds rides and
 * schedules, calls CheckDue or CheckAll to count the rides, and reads back the sum, the number
 * counted and the next due date. Repeating schedules go on to MarkExecuted and then Reschedule, in
 * that order. Later tests cover copying, purging and an older file layout.
 */
#include "model/records/maint_schedule.h"

#include "model/entries/bike_entry.h"
#include "support/files.h"
#include "support/test_clock.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

constexpr Id kBike = 1;
constexpr Id kOtherBike = 2;

CDate May(int day)
{
    return {day, 5, 2026};
}

class Schedules : public testing::Test
{
protected:
    /// An hour's ride.
    Id Ride(CDate date, float km, Id bikeId = kBike)
    {
        auto ride = std::make_unique<CBikeEntry>();
        ride->SetEmpty(false);
        ride->SetDate(date);
        ride->SetBikeId(bikeId);
        ride->SetExerciseTime(3600.0f);
        ride->SetTripDistance(km);
        return rides.AddEntry(std::move(ride));
    }

    // The reference stays usable while more schedules are appended, and tests hold several at
    // once.
    CMaintSchedule& Add(ScheduleType type, CDate date, float interval = 0.0f)
    {
        CMaintSchedule& schedule = schedules.Append(std::make_unique<CMaintSchedule>());
        // Set before the interval, because the basis asked for below follows from the type and
        // decides which of the two intervals is filled.
        schedule.SetScheduleType(type);
        schedule.SetBikeId(kBike);
        schedule.SetDate(date);
        if (schedule.GetBasis() == ScheduleBasis::Time)
            schedule.SetTimeInterval(interval);
        else
            schedule.SetDistanceInterval(interval);
        return schedule;
    }

    CMaintSchedule& AddDone(ScheduleType type, CDate date)
    {
        CMaintSchedule& schedule = Add(type, date);
        // Takes the execution day from the clock, so the purge test moves the clock between calls.
        schedule.MarkExecuted();
        return schedule;
    }

    CTestClock clock{May(10)};
    CBikeEntryList rides;
    CMaintScheduleList schedules;
};

} // namespace

TEST_F(Schedules, ByDateAreDueFromTheirDayUntilDone)
{
    // 40000 does not fit a signed 16-bit number, so a narrower count of days would turn negative
    // and make the schedule due.
    for (const int daysLeft : {-1, 0, 1, 40000}) {
        CMaintSchedule& schedule = Add(ScheduleType::AtDate, May(10) + daysLeft);
        EXPECT_EQ(schedule.CheckDue(rides), daysLeft <= 0) << daysLeft;
        EXPECT_EQ(schedule.GetCheckCount(), daysLeft);
    }
    AddDone(ScheduleType::AtDate, May(1));
    Add(ScheduleType::Unknown, May(1));

    // -1 means not checked yet, as distinct from 0 due. The check then finds the schedules for
    // yesterday and today; the executed one and the one of unknown type are left out.
    EXPECT_EQ(schedules.GetDueCount(), -1);
    EXPECT_EQ(schedules.CheckAll(rides), 2);
    EXPECT_EQ(schedules.GetLastCheckDate(), May(10));
}

TEST_F(Schedules, CountTheBikesRidesFromTheirDate)
{
    Ride(May(1), 900.0f);
    Ride(May(2), 200.0f);
    Ride(May(3), 900.0f, kOtherBike);
    Ride(May(4), 200.0f);
    Ride(May(5), 150.0f);
    const CMaintSchedule& km = Add(ScheduleType::AtDistance, May(2), 500.0f);
    const CMaintSchedule& hours = Add(ScheduleType::AtTime, May(2), 7200.0f);
    CMaintSchedule& miles = Add(ScheduleType::AtDistance, May(2), 500.0f);
    miles.SetDistanceUnit(Unit::Imperial);

    EXPECT_EQ(schedules.CheckAll(rides), 2);
    // The rides of 2, 4 and 5 May count: 200 + 200 + 150. The one of 1 May is too early and that
    // of 3 May is on the other bike. 500 is passed on the 5th, the day given as due.
    EXPECT_EQ(km.GetSum(), 550.0f);
    EXPECT_EQ(km.GetCheckCount(), 3);
    EXPECT_EQ(km.GetNextDueDate(), May(5));
    EXPECT_EQ(hours.GetSum(), 10800.0f);
    // Two rides of 3600 seconds make exactly 7200 on 4 May, so reaching the interval is enough.
    EXPECT_EQ(hours.GetNextDueDate(), May(4));
    // 550 km are about 341.75 miles, short of 500. Three rides are too few for an estimate, so the
    // date stays unset.
    EXPECT_NEAR(miles.GetSum(), 341.75f, 0.01f);
    EXPECT_FALSE(miles.GetNextDueDate().IsSet());
}

TEST_F(Schedules, TheIntervalGrowsWithEveryExecution)
{
    CMaintSchedule& schedule = Add(ScheduleType::AtDistanceRepeating, May(1), 100.0f);
    // The increase is a percentage that compounds: 100 becomes 110 and then 121 after two
    // executions. 120 km therefore fall short, and the one km more makes it due.
    schedule.SetIncrease(10.0f);
    schedule.SetExecuteCount(2);
    Ride(May(1), 120.0f);
    EXPECT_FALSE(schedule.CheckDue(rides));
    Ride(May(2), 1.0f);
    EXPECT_TRUE(schedule.CheckDue(rides));
}

TEST_F(Schedules, FourRidesGiveAnEstimateUnlessItIsPast)
{
    CMaintSchedule& schedule = Add(ScheduleType::AtDistance, May(1), 205.0f);
    for (const int day : {1, 2, 3, 4}) {
        EXPECT_FALSE(schedule.GetNextDueDate().IsSet());
        Ride(May(day), 10.0f);
        schedule.CheckDue(rides);
    }
    // 165 of the 205 km are left. At 10 km a day that is 16.5 days, which from the last ride on 4
    // May leads to the 20th. Once that day is past, no date is given.
    EXPECT_EQ(schedule.GetNextDueDate(), May(20));

    clock.SetToday(May(21));
    schedule.CheckDue(rides);
    EXPECT_FALSE(schedule.GetNextDueDate().IsSet());
}

TEST_F(Schedules, TheRideThatMadeOneDueIsNotCountedAgain)
{
    CMaintSchedule& schedule = Add(ScheduleType::AtDistanceRepeating, May(1), 100.0f);
    const Id trigger = Ride(May(10), 120.0f);
    ASSERT_TRUE(schedule.CheckDue(rides));
    schedule.MarkExecuted();
    // The schedule now starts on 10 May, the very day of the ride that made it due. The date alone
    // would count those 120 km again; the remembered last ride keeps them out.
    ASSERT_TRUE(schedule.Reschedule(May(10), rides));
    EXPECT_FALSE(schedule.CheckDue(rides));
    EXPECT_EQ(schedule.GetSum(), 0.0f);

    Ride(May(11), 30.0f);
    schedule.CheckDue(rides);
    EXPECT_EQ(schedule.GetSum(), 30.0f);

    rides.Delete(*rides.FindById(trigger));
    // Lies before the new start on 10 May, so it must not count even when the remembered ride is
    // gone.
    Ride(May(9), 500.0f);
    schedule.CheckDue(rides);
    EXPECT_EQ(schedule.GetSum(), 30.0f) << "without its last counted ride, a schedule counts from its date";
}

TEST_F(Schedules, RepeatFromTheDayOfExecutionUntilUsedUp)
{
    const Id lastRide = Ride(May(8), 10.0f);
    Ride(May(9), 10.0f, kOtherBike);
    Ride(May(11), 10.0f);
    CMaintSchedule& schedule = Add(ScheduleType::AtDateRepeating, May(1));
    schedule.SetEveryDays(30);
    schedule.SetRepeatCount(2);
    // Refused as long as the schedule has not been executed.
    EXPECT_FALSE(schedule.Reschedule(May(10), rides));

    schedule.MarkExecuted();
    EXPECT_TRUE(schedule.Reschedule(May(10), rides));
    EXPECT_EQ(schedule.GetDate(), CDate(9, 6, 2026));
    // The latest ride of this bike up to the day of execution is remembered: not that of 9 May, on
    // the other bike, nor that of 11 May, which is still to be counted.
    EXPECT_EQ(schedule.GetLastCountedEntryId(), lastRide);
    EXPECT_FALSE(schedule.IsDone());

    schedule.MarkExecuted();
    // The second execution reaches the repeat count of 2, so there is no further date.
    EXPECT_FALSE(schedule.Reschedule(CDate(9, 6, 2026), rides));
}

TEST_F(Schedules, ACopyStartsAfreshToday)
{
    CMaintSchedule& source = AddDone(ScheduleType::AtDistanceRepeating, May(1));
    source.SetDistanceInterval(600.0f);
    source.SetLastCountedEntryId(7);

    // The settings are copied, but date, last counted ride and executions start anew, as the copy
    // has no history of its own.
    const CMaintSchedule copy(source);
    EXPECT_EQ(copy.GetScheduleType(), ScheduleType::AtDistanceRepeating);
    EXPECT_EQ(copy.GetDistanceInterval(), 600.0f);
    EXPECT_EQ(copy.GetDate(), May(10));
    EXPECT_EQ(copy.GetLastCountedEntryId(), 0);
    EXPECT_EQ(copy.GetExecuteCount(), 0);
    EXPECT_FALSE(copy.IsDone());
}

TEST_F(Schedules, PurgeDeletesOnlyWhatWasFinishedLongEnoughAgo)
{
    // The records get ids 1 to 9 in this order. Date schedules are judged by their date, 5 May
    // against 6 May, and the others by their execution day. On 10 May five days are enough and
    // four are not, so 1, 2 and 3 go.
    clock.SetToday(May(5));
    AddDone(ScheduleType::AtDate, May(5));
    AddDone(ScheduleType::AtDistance, May(9));
    // With a repeat count of 1 this one is used up by its single execution. The repeating one
    // below, whose count is not set, is not finished and stays.
    AddDone(ScheduleType::AtTimeRepeating, May(1)).SetRepeatCount(1);
    AddDone(ScheduleType::AtDate, May(1)).SetProtected(true);
    AddDone(ScheduleType::AtDateRepeating, May(1));
    AddDone(ScheduleType::Unknown, May(1));
    Add(ScheduleType::AtDate, May(1));
    AddDone(ScheduleType::AtDate, May(6));
    clock.SetToday(May(6));
    AddDone(ScheduleType::AtDistance, May(1));

    clock.SetToday(May(10));
    EXPECT_EQ(schedules.Purge(), 3);
    // New records are selected from the start, so the selection lists the survivors.
    EXPECT_THAT(schedules.CollectSelectedIds(), ElementsAre(4, 5, 6, 7, 8, 9));
}

TEST_F(Schedules, OldFilesHaveNoIncrease)
{
    using Word = std::uint16_t;
    CMaintSchedule schedule;
    Load(schedule,
         StoredRecord<CBaseName>(Id{3}, kBike, ScheduleType::AtTime, May(1), Id{0}, std::uint32_t{1}, 0.0f, 7200.0f,
                                 Unit::Imperial, true, false, Word{2}, Word{9}),
         20);
    EXPECT_EQ(schedule.GetTypeName(CMaintSchedule::NameForm::Short), "Ti ");
    EXPECT_EQ(schedule.GetIncrease(), 0.0f);
    EXPECT_EQ(schedule.GetDistanceUnit(), Unit::Imperial);
    EXPECT_EQ(schedule.GetRepeatCount(), 9);
}
