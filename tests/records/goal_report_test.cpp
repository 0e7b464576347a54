/*
 * Compares the text of the goal analysis report, and the outcome returned with it, with what small
 * diaries built in memory should give. A test adds rides and runs, then goals, and calls Report(),
 * which renders the diary as it stands at that moment and keeps the outcome for later checks.
 * Entries come first because a goal may be linked to an object that has to be in the diary
 * already. The tests also set today's date and the first day of the week, since estimates and the
 * number of weeks counted depend on both.
 */
#include "records/goals/goal_analysis.h"
#include "records/goals/goal_form.h"
#include "records/goals/goal_report.h"
#include "support/diary_builder.h"
#include "support/test_clock.h"
#include "support/test_date_style.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::Not;

namespace {

constexpr float kHour = 3600.0f;

/// Today is Saturday, 26 December 2026.
class GoalReport : public testing::Test
{
protected:
    // Types that concern a kind of object are linked to the first object of that kind in the
    // diary. Calling front() on an empty list is undefined, so the entries that bring the bike or
    // trail along must be built before the goal.
    CGoal& Goal(GoalType type, CDate from, CDate to, float target)
    {
        CGoal& goal = build.Goal("Aim", type, from, to, target);
        if (const ObjectKind kind = GetGoalObjectKind(type); kind != ObjectKind::None)
            goal.AddObjectId(diary.Objects(kind).front().GetId());
        return goal;
    }

    /// With plain line feeds, and one before the first line.
    std::string Report()
    {
        CReportText out;
        // Each call overwrites outcome, so a check of it refers to the latest report.
        outcome = WriteGoalAnalyseReport(out, diary, {.printDescriptions = true});
        // The raw string literals below open with a line break after the parenthesis. Putting one
        // in front of the text lets them match from the very first line, and lets a search for a
        // whole line succeed there too.
        std::string text = '\n' + out.GetText();
        std::erase(text, '\r');
        return text;
    }

    // Members are constructed in this order and destroyed in reverse. The clock and date style are
    // thus in place before the diary exists and until it is gone, and the builder, which is handed
    // the diary, has to follow it.
    CTestClock clock;
    CTestDateStyle dateStyle;
    CDiary diary;
    CDiaryBuilder build{diary};
    GoalReportOutcome outcome;
};

} // namespace

// The goal counts three rides of 30 km, so 90 of 120 km are done and 30 km, or 25 %, are missing.
// The rides lie ten days apart, which puts the next 30 km ten days after 26 December, on 5
// January.
TEST_F(GoalReport, APeriodGoalWithItsEntriesAndItsEstimate)
{
    // Fifty characters are too many for the trail column, so the row shows a shortened name ending
    // in dots.
    build.Ride({.date = CDate(6, 12, 2026), .distance = 30.0f, .trail = std::string(50, 'x')});
    build.Ride({.date = CDate(16, 12, 2026), .distance = 30.0f, .time = 3000.0f});
    // Not selected, so it is one of the 5 entries in the warning but not one of the 4, and it adds
    // nothing to the goal.
    build.Ride({.date = CDate(20, 12, 2026), .selected = false});
    // Selected, and so among the 4, but ridden on another bike than the goal's and therefore
    // missing from the table.
    build.Ride({.date = CDate(21, 12, 2026), .gear = "Tourer"});
    build.Ride({.date = CDate(26, 12, 2026), .distance = 30.0f});
    // A run is no bike entry: it changes neither the 4 nor the 5 in the warning.
    build.Run({.date = CDate(26, 12, 2026)});
    CGoal& goal = Goal(GoalType::BikeDistance, CDate(6, 12, 2026), CDate(6, 1, 2027), 120.0f);
    goal.SetShowEntriesInReport(true);
    goal.SetDescription("Before the snow");
    EXPECT_EQ(Report(), R"(
Warning: Only 4 out of 5 training entries where selected.

------------------------------------------------------------------------------
Analysing goal  : Aim
Goal type       : Minimum distance/bike/period
Training period : 06. December 2026 - 06. January 2027
Description text:
    Before the snow

Bikes           :
	Own
Desired distance  : 120.0 km using the dst field
Date      Trail                                             Time     Dst   Avs
...............................................................................
06.12 26  xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...    1:00:00    30.0  30.0
16.12 26  Home loop                                        50:00    30.0  36.0
26.12 26  Home loop                                      1:00:00    30.0  30.0
...............................................................................
Training distance : 90.0 km
Missing           : 30.0 km (25.0 %)
Training count    : 3
The goal is estimated to be reached 05. January 2027,
which is 1 day before the goal's end-date.
==============================================================================


******************************************************************************
1 out of 1 defined goal analysed.
0 goals reached and 1 goal not reached.
******************************************************************************
)");
    // The estimate stays at 5 January while the goal now ends on the 3rd, hence 2 days too late.
    goal.SetToDate(CDate(3, 1, 2027));
    EXPECT_THAT(Report(), HasSubstr("which is 2 days passed the goal's end-date."));
    clock.SetToday(CDate(2, 1, 2027));
    EXPECT_THAT(Report(), Not(HasSubstr("05. January 2027"))) << "idle days put the estimate off";
}

// Weeks 50 to 52 are reported although two of the goals run to 31 December, because today lies in
// week 52. In week 50 the distance goal of 100 km is reached on the 10th, when 60 + 45.5 km pass
// it. The three weeks give 150 km, so of 4 x 100 km the one week left must bring 250.
TEST_F(GoalReport, WeeklyTablesRunUpToThisWeek)
{
    build.Ride({.date = CDate(8, 12, 2026), .distance = 60.0f, .time = 2 * kHour});
    build.Ride({.date = CDate(10, 12, 2026), .distance = 45.5f, .time = 1.5f * kHour});
    build.Ride({.date = CDate(12, 12, 2026)});
    build.Run({.date = CDate(21, 12, 2026), .time = 2 * kHour});
    build.Ride({.date = CDate(25, 12, 2026), .distance = 34.5f, .time = 2 * kHour});
    Goal(GoalType::WeeklyBikeDistance, CDate(7, 12, 2026), CDate(31, 12, 2026), 100.0f);
    // This period ended before today, so the text says "was" and the closing rule follows at once,
    // with no advice for remaining weeks.
    Goal(GoalType::WeeklyBikeTime, CDate(7, 12, 2026), CDate(20, 12, 2026), 2 * kHour);
    // Total time adds the run to the ride: 2 + 2 hours in week 52. Three weeks at 3 hours make 9,
    // which leaves 5 for the last one.
    Goal(GoalType::WeeklyTotalTime, CDate(14, 12, 2026), CDate(31, 12, 2026), 3 * kHour);
    const std::string report = Report();
    EXPECT_THAT(report, HasSubstr(R"(
Week  Distance  Difference  Training time  Count  Reached
----------------------------------------------------------
50      115.50        15.5        4:30:00      3  10.12 26
51        0.00      -100.0           0:00      0
52       34.50       -65.5        2:00:00      1
----------------------------------------------------------
Total of 150.0 km from 3 weeks found.
Weekly average is 50.00 km which is 50.00 km less
per week than your goal, which is 100.00 km per week.
For the remaining weeks, you need at least 250.00 km
per week to reach the goal.
The goal use the dst field.
)"));
    EXPECT_THAT(report, HasSubstr(R"(
Week  Distance  Training time  Difference Count  Reached
----------------------------------------------------------
50      115.50        4:30:00     2:30:00      3  08.12 26
51        0.00           0:00    -2:00:00      0
----------------------------------------------------------
Total of 4:30:00 from 2 weeks found.
Weekly average is 2:15:00 which is 15:00 more
per week than your goal, which was 2:00:00 per week.
===)"));
    EXPECT_THAT(report, HasSubstr(R"(
Week  Training time  Difference  Count  Reached
----------------------------------------------------------
51             0:00    -3:00:00      0
52          4:00:00     1:00:00      2  25.12 26
----------------------------------------------------------
Total of 4:00:00 from 2 weeks found.
Weekly average is 2:00:00 which is 1:00:00 less
per week than your goal, which is 3:00:00 per week.
For the remaining weeks, you need to train at least 5:00:00
per week to reach the goal.
===)"));

    // With weeks from Sunday, today is the last day of its week and 27 December opens the next.
    // That week must not be counted yet, or the average would be taken over 4 weeks.
    dateStyle.SetWeekType(WeekStart::Sunday);
    EXPECT_THAT(Report(), HasSubstr("Total of 150.0 km from 3 weeks found.")) << "tomorrow's week has not begun";
}

// For each type, one goal is set just within reach and one just beyond it, and exactly one of the
// two must be reached. The rides begin a month before the first year and end a month after the
// last, so days wrongly taken in from outside a period would show.
TEST_F(GoalReport, EveryTypeIsRightOverAWholeYearWithBothWeekStartsAndUnits)
{
    // Every day 10 km in an hour. 2022 starts and ends in a week 52; 2024 in a week 1.
    for (CDate day(1, 12, 2021); day < CDate(1, 2, 2025); day += 1)
        build.Ride({.date = day});
    for (const int year : {2022, 2024}) {
        const CDate from(1, 1, year);
        const CDate to(31, 12, year);
        // Both end dates belong to the period: 365 days in 2022 and 366 in 2024.
        const int days = to - from + 1;
        for (const WeekStart start : {WeekStart::Monday, WeekStart::Sunday}) {
            dateStyle.SetWeekType(start);
            const auto weeks = static_cast<float>(CWeekRange(from, to).GetCount());
            for (const Unit unit : {Unit::Metric, Unit::Imperial}) {
                diary.setup.SetAllUnits(unit);
                for (const GoalType type : kGoalTypes) {
                    SCOPED_TRACE(testing::Message() << year << " " << int(start) << int(unit) << int(type));
                    diary.goals.DeleteAll();
                    const float daily = IsTimeGoal(type) ? kHour : 10.0f;
                    // For long trainings the target is the length of a single training and the
                    // count is the number of days. The other totals grow with the days.
                    const float total = type == GoalType::LongTrainings ? daily : daily * static_cast<float>(days);
                    // A weekly goal is measured against the average, and the weeks cut off at
                    // either end of the year count as whole ones. In 2022, 3650 km over 53 weeks
                    // is 68.9, so a target of 68 is reached and 69 is not.
                    const float done = IsWeeklyGoal(type) ? std::floor(total / weeks) : total;
                    Goal(type, from, to, done).SetCount(days);
                    Goal(type, from, to, done + 1.0f).SetCount(days);
                    // Called for the outcome it stores; the text is not needed here.
                    Report();
                    EXPECT_EQ(outcome.analysed, 2);
                    EXPECT_EQ(outcome.reached, 1);
                }
            }
            // At 10 km a day, 70 km takes all seven days of a full week, so week 1 is reached on
            // its last day. The first and last weeks hold just the days inside the year: with
            // Monday weeks, 2022 starts with 2 days and ends with 6.
            const CGoalAnalysis analysis(diary, Goal(GoalType::WeeklyBikeDistance, from, to, 70.0f));
            EXPECT_EQ(analysis.GetWeekSummary(0).count, EndOfWeek(from) - from + 1);
            EXPECT_EQ(analysis.GetWeekSummary(1).reached, EndOfWeek(from) + 7);
            EXPECT_EQ(analysis.GetWeekSummary(analysis.GetWeeks().GetCount() - 1).count, to - StartOfWeek(to) + 1);
        }
    }
}

// The group decides which rides count, in place of the selection: the unselected ride of exactly
// 100 km is found, the one of 99.99 km is too short, and the one of 150 km is no member.
TEST_F(GoalReport, LongTrainingsByOdoInASelectGroup)
{
    const CDate day(5, 5, 2026);
    const Id exact = build.Ride({.date = day, .odoBefore = 100.0f, .odoAfter = 200.0f, .selected = false}).GetId();
    const Id nearly = build.Ride({.date = day, .odoBefore = 200.0f, .odoAfter = 299.99f}).GetId();
    build.Ride({.date = day, .odoBefore = 300.0f, .odoAfter = 450.0f});
    diary.setup.SetAllUnits(Unit::Imperial);
    CGoal& goal = Goal(GoalType::LongTrainings, day, day, 100.0f);
    goal.SetCount(1);
    goal.SetUseDistanceField(false);
    goal.SetSelectGroupId(build.Group("Club", {exact, nearly}).GetId());
    goal.SetUseSelectGroupInAnalysis(true);
    EXPECT_THAT(Report(), HasSubstr(R"(
Select group    : Club
Bikes           :
	Own
Desired no. of trainings : 1 over 62.1 miles using the difference in ODO values
No. of training found    : 1
Training distance        : 62.1 miles
)"));
    // The goal still asks for a group that is now gone, and the ordinary selection applies again.
    // That drops the unselected ride and lets in the one of 150 km, or 93.2 miles.
    diary.selectGroups.DeleteAll();
    EXPECT_THAT(Report(), AllOf(HasSubstr("distance        : 93.2 miles"), Not(HasSubstr("Select group"))));
}

// Three goals have periods that cannot be analysed: one ends before it starts, one starts at the
// raw date value 0, and one lies too far away. The fourth must still be reported: 2 hours against
// 1.5 pass it by 0:30:00.
TEST_F(GoalReport, AGoalWithASenselessPeriodFailsAndTheOthersGoOn)
{
    build.Ride({.time = 2 * kHour});
    Goal(GoalType::WeeklyTotalTime, CDate(1, 6, 2026), CDate(1, 3, 2026), kHour);
    Goal(GoalType::WeeklyTotalTime, CDate(0U), CDate::Today(), kHour);
    const CDate farOff(0xFFFF0000U); // so far that the days from it to today wrap round
    build.Ride({.date = farOff});
    Goal(GoalType::WeeklyTotalTime, farOff, farOff + 7, kHour);
    Goal(GoalType::TrailTime, CDate(1, 1, 2026), CDate::Today(), 1.5f * kHour);
    const std::string report = Report();
    EXPECT_THAT(report, HasSubstr("\nERROR: Data collection failed!\n\n"));
    EXPECT_THAT(report, HasSubstr("Training time     : 2:00:00\nPassed goal       : 0:30:00\n"));
    EXPECT_THAT(report, HasSubstr("1 out of 4 defined goals analysed.\n1 goal reached and 0 goals not reached."));
    // One failing goal is enough to set this, even though another was analysed and reached.
    EXPECT_TRUE(outcome.failed);
}
