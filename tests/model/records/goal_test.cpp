/*
 * Checks goals: their state relative to today, the weeks they span, unit conversion, the objects
 * and select group they refer to, and loading of older files. The fixture installs a test clock
 * and provides Add, which appends a goal that lasts just today unless told otherwise. The tests
 * then act on the whole list or on the returned reference.
 */
#include "model/records/goal.h"

#include "support/files.h"
#include "support/test_clock.h"

#include <gmock/gmock.h>

using namespace std::string_literals;
using testing::ElementsAre;

namespace {

class Goals : public testing::Test
{
protected:
    CGoal& Add(CDate from = CDate::Today(), CDate to = CDate::Today())
    {
        CGoal& goal = goals.Append(std::make_unique<CGoal>());
        goal.SetFromDate(from);
        goal.SetToDate(to);
        return goal;
    }

    // Declared before today, because members are initialised in this order and today is to be
    // taken from the test clock.
    CTestClock clock;
    const CDate today = CDate::Today();
    CGoalList goals;
};

} // namespace

TEST_F(Goals, SelectingByStateAddsToTheSelection)
{
    const Id old = Add(today - 9, today - 1).GetId();
    const Id active = Add(today, today).GetId();
    const Id coming = Add(today + 1, today + 9).GetId();
    // New records start out selected. As SelectByState adds to the selection, they have to be
    // cleared first, or the active goal would be counted too.
    goals.SetAllSelected(false);

    EXPECT_EQ(goals.SelectByState(GoalState::New), 1);
    // Returns the size of the whole selection: the goal selected before plus the old one.
    EXPECT_EQ(goals.SelectByState(GoalState::Old), 2);
    EXPECT_THAT(goals.CollectSelectedIds(), ElementsAre(old, coming));
    EXPECT_EQ(goals.FindById(active)->GetState(), GoalState::Active);
}

TEST_F(Goals, WeeksAreCountedAcrossTheEndsOfAYear)
{
    // Calendar weeks touched are counted, including partial ones. 2025 begins and ends on a
    // Wednesday, which gives 53, and the two weeks from 23 December 2026 touch three.
    EXPECT_EQ(Add(CDate(1, 1, 2025), CDate(31, 12, 2025)).GetWeekCount(), 53);
    EXPECT_EQ(Add(CDate(2, 1, 2021), CDate(30, 1, 2021)).GetWeekCount(), 5);
    EXPECT_EQ(Add(CDate(23, 12, 2026), CDate(6, 1, 2027)).GetWeekCount(), 3);
    EXPECT_EQ(Add().GetWeekCount(), 1);
}

TEST_F(Goals, AChangeOfUnitConvertsDistancesButNotTimes)
{
    for (const GoalType type : kGoalTypes) {
        CGoal& goal = Add();
        goal.SetGoalType(type);
        goal.SetTarget(100.0f);
    }

    EXPECT_EQ(goals.ChangeDistanceUnit(Unit::Imperial), 8);
    EXPECT_EQ(goals.ChangeDistanceUnit(Unit::Imperial), 0);
    for (const CGoal& goal : goals) {
        // Relies on the order of the enumeration: the time goals stand from TrailTime on. Their
        // target stays 100, but their unit and revision change like those of the distance goals.
        const bool isTime = goal.GetGoalType() >= GoalType::TrailTime;
        EXPECT_FLOAT_EQ(goal.GetTarget(), isTime ? 100.0f : 62.13712f) << goal.GetTypeName();
        EXPECT_FLOAT_EQ(goal.GetTargetInUnit(Unit::Metric), 100.0f);
        EXPECT_EQ(goal.GetDistanceUnit(), Unit::Imperial);
        EXPECT_EQ(goal.GetRevision(), 1U);
    }
}

TEST_F(Goals, ObjectIdsAreDistinctAndKeepTheirOrder)
{
    CGoal goal;
    // The second 5 and the 0 are dropped, and the others stay in the order of adding, not sorted.
    for (const Id id : {5, 5, 0, 9, 2, 7})
        goal.AddObjectId(id);
    EXPECT_THAT(goal.GetObjectIds(), ElementsAre(5, 9, 2, 7));

    EXPECT_TRUE(goal.RemoveObjectId(9));
    EXPECT_FALSE(goal.RemoveObjectId(9));
    // Writing 0 into a place empties it but keeps the place, so the list is 0, 2, 7 until
    // CompactObjectIds closes the gap. Index 3 lies past the end and is refused.
    EXPECT_TRUE(goal.SetObjectIdAt(0, 0));
    EXPECT_FALSE(goal.SetObjectIdAt(3, 1));
    goal.CompactObjectIds();
    EXPECT_THAT(goal.GetObjectIds(), ElementsAre(2, 7));
}

TEST_F(Goals, ClearingASelectGroupAlsoStopsItsUse)
{
    for (const Id groupId : {3, 4}) {
        CGoal& goal = Add();
        goal.SetSelectGroupId(groupId);
        goal.SetUseSelectGroupInAnalysis(true);
        goal.SetUseSelectGroupInCalendar(true);
    }

    EXPECT_EQ(goals.ClearSelectGroup(3), 1);
    EXPECT_EQ(goals.CountUsingSelectGroup(3), 0);
    // Both uses must go with the group, or the goal would go on using a group it no longer has.
    // The goal with group 4 keeps its settings.
    EXPECT_FALSE(goals[0].UsesSelectGroupInAnalysis() || goals[0].UsesSelectGroupInCalendar());
    EXPECT_TRUE(goals[1].UsesSelectGroupInAnalysis() && goals[1].UsesSelectGroupInCalendar());
}

TEST_F(Goals, OldFilesHaveOnlyAUnitInTheFlagsAndNoMarker)
{
    using Word = std::uint16_t;
    // One set of bytes is read under four versions. The flag byte 0x06 means metric without a
    // distance field before version 20, and imperial with one from then on. The Word 1 is the
    // number of object ids, here just 21.
    const Bytes bytes = StoredRecord<CBaseName>(GoalType::TrailDistance, ""s, 50.0f, std::uint8_t{0x06}, Word{0}, today,
                                                today, Word{1}, Id{21}, Id{3}, Word{403});
    for (const int version : {19, 20, 21, 22}) {
        CGoal goal;
        Load(goal, bytes, version);
        EXPECT_THAT(goal.GetObjectIds(), ElementsAre(21));
        EXPECT_EQ(goal.GetDistanceUnit(), version < 20 ? Unit::Metric : Unit::Imperial) << version;
        EXPECT_EQ(goal.UsesDistanceField(), version >= 20) << version;
        // Before version 22 the stored 403 is not read, and the marker gets the default 392.
        EXPECT_EQ(goal.GetMarker(), version < 22 ? 392 : 403) << version;
    }
}
