/*
 * Checks a fitted line's figures, its use with dates as x values, and its answers while no line
 * can be drawn.
 */
#include "util/regression.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const CDate kFirstOfMarch(1, 3, 2001);

TEST(Regression, FitsALineAndDescribesItsPoints)
{
    CRegression line;
    line.Add(0, 1);
    line.Add(2, 5);
    line.Add(4, 3);
    // The means are 2 and 3, the products of the deviations sum to 4 and the squares in x to 8, so
    // the slope is 4 / 8.
    EXPECT_DOUBLE_EQ(line.GetSlope(), 0.5);
    EXPECT_DOUBLE_EQ(line.GetIntercept(), 2);
    EXPECT_DOUBLE_EQ(line.GetCorrelation(), 0.5);
    EXPECT_DOUBLE_EQ(line.GetMean(Axis::Y), 3);
    EXPECT_DOUBLE_EQ(line.GetStdDev(Axis::X), 2);
    EXPECT_DOUBLE_EQ(line.GetPopStdDev(Axis::X), std::sqrt(8.0 / 3));
}

TEST(Regression, ForecastsADateFromItsReferenceDate)
{
    CRegression line;
    // Added before the reference date is set, this point must not count, or it would bend the
    // line.
    line.AddDate(kFirstOfMarch, 5000);
    line.SetReferenceDate(kFirstOfMarch);
    for (const int day : {0, 10, 20})
        line.AddDate(kFirstOfMarch + day, 10.0 * day);

    EXPECT_DOUBLE_EQ(line.GetYForDate(CDate(31, 3, 2001)), 300);
    // 259 lies at day 25.9, which is cut to 25 days after 1 March.
    EXPECT_EQ(line.GetDateForY(259), CDate(26, 3, 2001));
    EXPECT_EQ(line.GetDateForY(1e30), CDate(31, 12, 9999));
    EXPECT_EQ(line.GetDateForY(NAN), kFirstOfMarch);
}

TEST(Regression, AnswersZeroWithoutALine)
{
    CRegression line;
    line.SetReferenceDate(kFirstOfMarch);
    // The checks precede Add, so they see zero, one and two points, all at x = 7 and without
    // spread.
    for (const double y : {10, 20, 30}) {
        EXPECT_EQ(line.GetSlope(), 0);
        EXPECT_EQ(line.GetCorrelation(), 0);
        EXPECT_EQ(line.GetStdDev(Axis::X), 0);
        EXPECT_EQ(line.GetDateForY(250), kFirstOfMarch);
        line.Add(7, y);
    }
}

} // namespace
