/*
 * Computes Easter Sunday in whole numbers, from the year's place in the 19-year lunar cycle and
 * the century corrections of the Gregorian calendar.
 */
#include "stats/calendar/easter.h"

namespace {

constexpr int kFirstGregorianYear = 1582;

/// Easter Sunday as a day of March, where 32 is the first of April.
int Compute(int year)
{
    const int century = year / 100;
    const int lunarYear = year % 19;
    const int droppedLeapDays = (3 * century + 3) / 4 - 12;
    const int moonCorrection = (8 * century + 13) / 25;

    int epact = ((11 * lunarYear + moonCorrection - droppedLeapDays + 26) % 30 + 30) % 30;
    if (epact == 24 || (epact == 25 && lunarYear > 10))
        ++epact;
    // For 2000 the epact 24 has become 25, so the full moon is day 49 and the result 54, which is
    // 23 April.
    const int fullMoon = epact < 24 ? 44 - epact : 74 - epact;
    return fullMoon + 7 - (5 * year / 4 + fullMoon - droppedLeapDays - 10) % 7;
}

} // namespace

void CEaster::SetYear(int year)
{
    m_date = year >= kFirstGregorianYear ? CDate(Compute(year), 3, year) : CDate();
}
