/*
 * Walks CDate through four centuries beside std::chrono, then checks fixed cases of day counting,
 * overflowing days and patterns.
 */
#include "util/date.h"

#include <gtest/gtest.h>

#include <chrono>

TEST(Date, AgreesWithTheStandardCalendarForFourCenturies)
{
    using namespace std::chrono;
    CDate date(1, 1, 1800);
    for (sys_days day = 1800y / 1 / 1; day < sys_days(2200y / 1 / 1); day += days(1), date += 1) {
        const year_month_day expected(day);
        const DateParts parts{int(expected.year()), int(unsigned(expected.month())), int(unsigned(expected.day()))};
        ASSERT_EQ(date.Split(), parts);
        ASSERT_EQ(CDate(parts), date);
        // c_encoding() gives Sunday as 0, so CDate's days run from 1 for Sunday to 7 for Saturday.
        ASSERT_EQ(date.GetDayOfWeek(), int(weekday(day).c_encoding()) + 1);
    }
}

TEST(Date, CountsJulianDaysAndSortsAMissingDateLast)
{
    EXPECT_EQ(CDate(1, 1, 2000).GetDayNumber(), 2451545U);
    EXPECT_EQ(CDate(28, 2, 2000) - CDate(1, 3, 2000), -2);
    // February 2001 has 28 days, so day 31 carries three days into March.
    EXPECT_EQ(CDate(31, 2, 2001), CDate(3, 3, 2001));
    EXPECT_GT(CDate(), CDate(31, 12, 9999));
}

TEST(Date, FillsInAPattern)
{
    const CDate date(5, 3, 2001);
    EXPECT_EQ(date.Format("%D.%M.%Y"), "05.03.2001");
    EXPECT_EQ(date.Format("%d. %B %y"), "5. March 01");
    EXPECT_EQ(date.Format("%m %b %% %q%"), "3 Mar % q");
    // 125 dashes and "March" would make 130 characters; the result ends at 127, inside the name.
    EXPECT_EQ(date.Format(std::string(125, '-') + "%B"), std::string(125, '-') + "Ma");
    EXPECT_EQ(CDate().Format("%D.%M.%Y"), "");
}
