#include "reports/report_test.h"

using testing::HasSubstr;
using testing::Not;

using PeriodReports = CReportTest;

TEST_F(PeriodReports, WeekdaysRunFromMondayToSunday)
{
    build.Ride({.date = CDate(2, 3, 2026), .distance = 30.25f, .totalTime = 4000, .altitude = 120});
    build.Ride({.date = CDate(8, 3, 2026), .distance = 20, .time = 1800, .odoBefore = 100, .odoAfter = 121});
    build.Ride({.date = CDate(9, 3, 2026)});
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
