/*
 * Checks the reports that gather rides by weekday, month, week and year, and the summary by
 * object. The rides are placed on dates where grouping is delicate, such as New Year, a leap day
 * and years without rides, and the expected sums can be worked out from their values. A ride built
 * without a distance or time counts as 10 km and one hour. The clock matters in two tests, as it
 * sets the current year for the yearly comparison and the creation date of objects for the
 * summary.
 */
#include "reports/report_test.h"
#include "support/test_date_style.h"

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

using PeriodReports = CReportTest;

TEST_F(PeriodReports, WeekdaysRunFromMondayToSunday)
{
    // The 2nd and the 9th are both Mondays, so their row adds 30.25 and 10 km to 40.25. Total time
    // is 4000 seconds plus the other ride's 3600, since a ride without a total time counts its
    // training time: 7600 seconds, or 2:06:40.
    build.Ride({.date = CDate(2, 3, 2026), .distance = 30.25f, .totalTime = 4000, .altitude = 120});
    build.Ride({.date = CDate(8, 3, 2026), .distance = 20, .time = 1800, .odoBefore = 100, .odoAfter = 121});
    build.Ride({.date = CDate(9, 3, 2026)});
    // This deselected ride is the only one on a Tuesday, so that row must stay at zero.
    build.Ride({.date = CDate(10, 3, 2026), .selected = false});
    EXPECT_EQ(Body(Report::Weekday), R"(
Weekday    Training time  Total time  Distance  ODO dst.   Acc. alt. Count
--------------------------------------------------------------------------
Monday           2:00:00     2:06:40     40.25       0.0       120.0     2
Tuesday             0:00        0:00      0.00       0.0         0.0     0
Wednesday           0:00        0:00      0.00       0.0         0.0     0
Thursday            0:00        0:00      0.00       0.0         0.0     0
Friday              0:00        0:00      0.00       0.0         0.0     0
Saturday            0:00        0:00      0.00       0.0         0.0     0
Sunday             30:00       30:00     20.00      21.0         0.0     1
--------------------------------------------------------------------------
                 2:30:00     2:36:40     60.25      21.0       120.0     3
==========================================================================

)");
}

// The first year starts at the month of the first ride and the last year stops at the month of the
// last one. 2024 has no rides and gets no table at all, while empty months inside a printed year
// keep a row of zeros.
TEST_F(PeriodReports, MonthsRunFromTheFirstRideToTheLastAndAddUpOverTheYears)
{
    build.Ride({.date = CDate(15, 11, 2023), .distance = 30, .totalTime = 4000, .altitude = 120});
    build.Ride({.date = CDate(2, 2, 2025), .time = 1800, .odoBefore = 100, .odoAfter = 111});
    // Average speed uses training time, not elapsed time, so November gives 30.0 for 30 km in one
    // hour. The overall figure is total distance over total time, 40 km in 1.5 hours or 26.7, and
    // not the mean of 30 and 20.
    EXPECT_THAT(Body(Report::Monthly), AllOf(StartsWith(R"(
Monthly report for year 2023.
-----------------------------

Month        R. time    E. time     Dst.  Tot.dst. Avg.speed      Alt.  count
------------------------------------------------------------------------------
November     1:00:00    1:06:40     30.0       0.0      30.0     120.0      1
December        0:00       0:00      0.0       0.0       0.0       0.0      0
------------------------------------------------------------------------------
2023:        1:00:00    1:06:40     30.0       0.0      30.0     120.0      1
==============================================================================


Monthly report for year 2025.
-----------------------------

Month        R. time    E. time     Dst.  Tot.dst. Avg.speed      Alt.  count
------------------------------------------------------------------------------
January         0:00       0:00      0.0       0.0       0.0       0.0      0
February       30:00      30:00     10.0      11.0      20.0       0.0      1
------------------------------------------------------------------------------
2025:          30:00      30:00     10.0      11.0      20.0       0.0      1
==============================================================================


Montly report for all years.
----------------------------

)"),
                                             EndsWith(R"(
December        0:00       0:00      0.0       0.0       0.0       0.0      0
------------------------------------------------------------------------------
             1:30:00    1:36:40     40.0      11.0      26.7     120.0      2
==============================================================================
)")));
    // With one year left, a table for all years would only repeat it, and it is dropped.
    diary.bikeEntries[0].SetSelected(false);
    EXPECT_THAT(Body(Report::Monthly), Not(HasSubstr("all years")));
}

// Rides are grouped by week and by the calendar year of their date. The week from 31 December 2001
// therefore appears twice, once under each year, and counts as two of the 4 weeks over which the
// 60 km average to 15.
TEST_F(PeriodReports, AWeekIsKnownByItsFirstDayAndSplitAtNewYear)
{
    build.Ride({.date = CDate(2, 1, 2001), .distance = 20, .altitude = 50});
    build.Ride({.date = CDate(4, 1, 2001), .selected = false});
    build.Ride({.date = CDate(7, 1, 2001), .odoBefore = 100, .odoAfter = 112});
    build.Ride({.date = CDate(31, 12, 2001)});
    // A time of zero must give a speed of 0.0. The average distance is per ride and stays at 10.0.
    build.Ride({.date = CDate(1, 1, 2002), .time = 0});
    build.Ride({.date = CDate(28, 12, 2022)});
    EXPECT_EQ(Body(Report::Weekly), R"(
Week range           dst     ODO       time  Altitude   avs    avd   count
------------------------------------ 2001 ------------------------------------
   1 01.01-07.01    30.0    12.0    2:00:00      50.0  15.0   15.0       2
   1 31.12-06.01    10.0     0.0    1:00:00       0.0  10.0   10.0       1
------------------------------------ 2002 ------------------------------------
   1 31.12-06.01    10.0     0.0       0:00       0.0   0.0   10.0       1
------------------------------------ 2022 ------------------------------------
  52 26.12-01.01    10.0     0.0    1:00:00       0.0  10.0   10.0       1
------------------------------------------------------------------------------

Total of 4 weeks, and 5 training entries.
Total distance (dst) is 60.0 km, weekly average is 15.00 km.
Total distance (ODO) is 12.0 km, weekly average is 3.00 km.
Total altitude is 50.0 meter, weekly average is 12.50 meter.
==============================================================================
)");
    // The style stays in force until the test ends. With weeks starting on Sunday, 7 January 2001
    // opens a week of its own instead of closing the one before.
    const CTestDateStyle sundays(CDateStyle::kDefaultPicture, WeekStart::Sunday);
    EXPECT_THAT(Body(Report::Weekly), HasSubstr(" 07.01-13.01    10.0"));

    diary.setup.SetAllUnits(Unit::Imperial);
    // The Sunday weeks still apply, so the first row holds the ride of 2 January alone: 20 km is
    // 12.4 miles and 50 metres is 164 feet. There are now five weeks, which makes the average
    // 32.81 feet.
    EXPECT_THAT(Body(Report::Weekly), AllOf(HasSubstr("   1 31.12-06.01    12.4     0.0    1:00:00     164.0  12.4 "),
                                            HasSubstr("is 164.0 feet, weekly average is 32.81 feet.")));
    // No week remains to divide by, and the averages must come out as 0.00.
    diary.bikeEntries.SetAllSelected(false);
    EXPECT_THAT(Body(Report::Weekly), HasSubstr("(dst) is 0.0 miles, weekly average is 0.00 miles."));
}

// The upper table sets the years against the reference year 2026, and the lower ones compare
// running totals up to the same day. By 29 February 2028 the rides add up to 2400 seconds, set
// against the single hour ridden by 28 February 2026; on 1 March both sides have grown. Two rides
// on one day share a row.
TEST_F(PeriodReports, ThisYearIsComparedDayByDayWithTheEarlierOnes)
{
    clock.SetToday(CDate(1, 6, 2028));
    build.Ride({.date = CDate(28, 2, 2026), .distance = 40, .altitude = 200});
    build.Ride({.date = CDate(1, 3, 2026), .distance = 10});
    build.Ride({.date = CDate(29, 2, 2028), .distance = 15, .time = 1800});
    build.Ride({.date = CDate(29, 2, 2028), .distance = 5, .time = 600, .altitude = 50});
    build.Ride({.date = CDate(1, 3, 2028), .distance = 5, .time = 1200});
    // 500 km is ten times the 50 km of the reference year, and the 1000% prints as Err. Odometer
    // shares read n/a because the reference is zero. Lying after the current year, 2029 gets no
    // column in the comparison.
    build.Ride({.date = CDate(5, 1, 2029), .distance = 500});
    EXPECT_THAT(Body(Report::Yearly, {.referenceYear = 2026}),
                AllOf(StartsWith(R"(
Year       Training time  Total time  Distance  ODO dst.   Acc. alt. Count
------------------------------------------------------------------------------
2026             2:00:00     2:00:00     50.00       0.0       200.0     2
in %               100.0       100.0     100.0       n/a       100.0 100.0

2028             1:00:00     1:00:00     25.00       0.0        50.0     3
in %                50.0        50.0      50.0       n/a        25.0 150.0

2029             1:00:00     1:00:00    500.00       0.0         0.0     1
in %                50.0        50.0       Err       n/a         0.0  50.0

==============================================================================



Compare report: Exercise time.
------------------------------

      Date                  2026
----------------------------------
29-02-2028     40:00 :   1:00:00
01-03-2028   1:00:00 :   2:00:00
==================================


Compare report: Elapsed time.
)"),
                      HasSubstr("01-03-2028     25.00 :     50.00\n="), EndsWith(R"(
01-03-2028      50.0 :     200.0
==================================


)")));

    // Ten more years make eleven before 2028, but the comparison has room for seven. The latest
    // ones are kept, so the columns start at 2014.
    for (int year = 2010; year < 2020; ++year)
        build.Ride({.date = CDate(1, 1, year)});
    EXPECT_THAT(Body(Report::Yearly), HasSubstr("Date                  2014      2015      2016      2017      2018"
                                                "      2019      2026\n"));
}

TEST_F(PeriodReports, TheSummaryListsIdleObjectsFromTheYearThatTheyWereMade)
{
    // The clock must be set before the objects are built, because their creation year decides from
    // which yearly section an unused one is listed.
    clock.SetToday(CDate(1, 1, 1998));
    build.Rating("Awful").SetValue(9);
    build.Trail("Footpath", Sport::Running);
    build.Ride({.date = CDate(1, 5, 1998), .distance = 25, .odoBefore = 10, .odoAfter = 36});
    clock.SetToday(CDate(1, 1, 2000));
    build.Bike("Spare");
    // A name of 40 characters is too long for its column, and the expected row below shows it
    // shortened.
    build.Ride({.date = CDate(1, 5, 2000), .gear = std::string(40, 'x'), .rating = "Awful"});
    const std::string body = Body(Report::Summary);
    EXPECT_THAT(body, StartsWith(R"(


*******************************************************************************
************************ Summary report for year 1998 *************************
*******************************************************************************

Bike                                                         Total  Avg.
                                            Time      Dst      dst speed Count
------------------------------------------------------------------------------
Own                                      1:00:00     25.0     26.0  25.0     1
------------------------------------------------------------------------------
                       Total (1998) :    1:00:00     25.0     26.0  25.0     1
==============================================================================


Training type  )"));
    // The year 1999 lies between the two rides and has none itself, yet it gets a section with
    // zero totals.
    EXPECT_THAT(body, HasSubstr("Total (1999) :       0:00      0.0      0.0   0.0     0\n"));
    EXPECT_THAT(body, HasSubstr(R"(
Spare                                       0:00      0.0      0.0   0.0     0
xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx    1:00:00     10.0      0.0  10.0     1
)"));
    // Footpath was made in 1998 like the rating, but as a running trail without rides it stays out
    // of the summary.
    EXPECT_THAT(body, Not(HasSubstr("Footpath")));
    // If the heading were absent, find would return npos and the substr call below would throw, so
    // the test could not pass by accident.
    const std::size_t allYears =
        body.find("************************ Summary report for all years *************************\n");
    // Spare has a zero row in the section for 2000, but the section for all years leaves unused
    // objects out. The grand total again divides the sums, 35 km in two hours, to reach 17.5.
    EXPECT_THAT(body.substr(allYears), AllOf(Not(HasSubstr("Spare")), EndsWith(R"(
Good                                     1:00:00     25.0     26.0  25.0     1
Awful                                    1:00:00     10.0      0.0  10.0     1
------------------------------------------------------------------------------
                        Grand total :    2:00:00     35.0     26.0  17.5     2
==============================================================================

)")));

    // Only one year still has a selected ride, so the sections for single years are left out.
    diary.bikeEntries[0].SetSelected(false);
    EXPECT_THAT(Body(Report::Summary), Not(HasSubstr("for year")));
}
