/*
 * Does the calendar's month arithmetic on a running count of months, so that steps across a year's
 * end need no special case.
 */
#include "stats/calendar/months.h"

namespace {

/// Months since the start of the year 0.
int MonthNumber(CDate date)
{
    const DateParts parts = date.Split();
    return parts.year * kMonthsPerYear + parts.month - 1;
}

} // namespace

CDate ClampToCalendar(CDate date)
{
    return date.IsSet() ? std::clamp(date, CDate(1, 1, 1), CDate(31, 12, 9999)) : CDate::Today();
}

CDate StartOfMonth(CDate date, int monthsLater)
{
    // One month after December 2000 is 24011 + 1 = 24012, which gives month 1 of 2001.
    const int number = MonthNumber(date) + monthsLater;
    return {1, number % kMonthsPerYear + 1, number / kMonthsPerYear};
}

// These starting values leave last before first, so IsEmpty holds unless a sport has entries.
EntryDateRange::EntryDateRange(const CDiary& diary) : first(CDate::Today()), last(1, 1, 1980)
{
    for (const Sport sport : kSports) {
        if (const CEntryList& entries = diary.Entries(sport); !entries.empty()) {
            first = std::min(first, ClampToCalendar(entries.GetFirstDate()));
            last = std::max(last, ClampToCalendar(entries.GetLastDate()));
        }
    }
}

int EntryDateRange::CountMonths() const
{
    return IsEmpty() ? 0 : MonthNumber(last) - MonthNumber(first) + 1;
}
