/*
 * Checks week numbers, the bounds of a week and ranges of whole weeks. The day on which weeks
 * start is not an argument but comes from the date style, which a test sets through
 * CTestDateStyle. Where nothing is set, the tests expect Monday.
 */
#include "util/week.h"

#include "support/test_date_style.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Week, IsNumberedByTheYearThatHoldsMostOfIt)
{
    struct Case
    {
        CDate date;
        int fromMonday;
        int fromSunday;
    };
    CTestDateStyle style;
    // Take 31 December 2003, a Wednesday. Its week from Monday the 29th has three days in 2003 and
    // four in 2004, so it is week 1; from Sunday the 28th the split is four to three, so it is
    // week 53.
    for (const Case& c : std::vector<Case>{{{1, 1, 2005}, 53, 52},
                                           {{31, 12, 2003}, 1, 53},
                                           {{1, 1, 2023}, 52, 1},
                                           {{2, 1, 2023}, 1, 1},
                                           {{31, 12, 2012}, 1, 1},
                                           {{28, 12, 2008}, 52, 53},
                                           {{10, 1, 2009}, 2, 1},
                                           {{31, 12, 2000}, 52, 1}}) {
        style.SetWeekType(WeekStart::Monday);
        EXPECT_EQ(GetWeekNumber(c.date), c.fromMonday) << c.date.Format("%d %b %Y");
        style.SetWeekType(WeekStart::Sunday);
        EXPECT_EQ(GetWeekNumber(c.date), c.fromSunday) << c.date.Format("%d %b %Y");
    }
}

TEST(Week, StartsOnTheChosenDay)
{
    CTestDateStyle style;
    const CDate sunday(11, 3, 2001);
    EXPECT_EQ(StartOfWeek(sunday), CDate(5, 3, 2001));
    EXPECT_EQ(EndOfWeek(sunday), sunday);

    style.SetWeekType(WeekStart::Sunday);
    EXPECT_EQ(StartOfWeek(sunday), sunday);
    EXPECT_EQ(EndOfWeek(sunday), CDate(17, 3, 2001));
    // GetWeekday keeps Sunday at 7 even when weeks start on it, whereas CDate::GetDayOfWeek gives
    // 1.
    EXPECT_EQ(GetWeekday(sunday), 7);
}

TEST(WeekRange, CoversAPeriodWithWholeWeeks)
{
    const CWeekRange weeks(CDate(1, 1, 2025), CDate(31, 12, 2025));
    // Two days before the year and four after it complete the outer weeks: 371 days, or 53 weeks.
    EXPECT_EQ(weeks.GetCount(), 53);
    EXPECT_EQ(weeks.GetFirstDay(0), CDate(30, 12, 2024));
    EXPECT_EQ(weeks.GetLastDay(52), CDate(4, 1, 2026));
    EXPECT_EQ(weeks.IndexOf(CDate(29, 12, 2024)), -1);
    EXPECT_FALSE(weeks.Contains(CDate(29, 12, 2024)));
    EXPECT_TRUE(weeks.Contains(CDate(4, 1, 2026)));
    EXPECT_FALSE(weeks.Contains(CDate(5, 1, 2026)));

    int index = 0;
    // Iteration yields first days; adding 6 shows that a week's last day still has the same index.
    for (const CDate monday : weeks)
        EXPECT_EQ(weeks.IndexOf(monday + 6), index++);
    EXPECT_EQ(index, 53);
}

TEST(WeekRange, IsEmptyWithoutAPeriod)
{
    const CDate day(5, 3, 2001);
    // An empty date sorts after real ones, so an empty end does not look like a reversed period
    // and needs its own case.
    for (const CWeekRange& weeks : {CWeekRange(day, day - 30), CWeekRange(day, CDate()), CWeekRange(CDate(), day)}) {
        EXPECT_EQ(weeks.GetCount(), 0);
        EXPECT_TRUE(weeks.begin() == weeks.end());
        EXPECT_FALSE(weeks.Contains(day));
    }
}
