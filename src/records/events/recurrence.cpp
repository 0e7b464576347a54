/*
 * Works out the dates on which an event repeats and names the choices for it. ListRepeats walks
 * from the first date to the last in steps that suit the recurrence, and OccursOn drops the dates
 * in between that do not match. The two belong together: the step already guarantees the weekday,
 * so OccursOn does not test it.
 */
#include "records/events/recurrence.h"

#include "util/date_text.h"
#include "util/number_text.h"
#include "util/week.h"

namespace {

/// 1 for the first Monday, Tuesday and so on of a month, up to 5.
int WeekdayOrdinal(int dayOfMonth)
{
    // Day 7 gives 6 / 7 + 1 = 1, day 8 gives 2 and day 29 gives 5.
    return (dayOfMonth - 1) / kDaysPerWeek + 1;
}

/// The days between the dates that come into question; 0 when none does.
int GetStep(Recurrence recurrence, int days)
{
    switch (recurrence) {
    case Recurrence::None: return 0;
    case Recurrence::EveryNDays: return days;
    case Recurrence::MonthlyByDay:
    // By day of the month, the gaps vary in length, so each day is looked at.
    case Recurrence::YearlyByDay: return 1;
    // Weekly and both weekday kinds move by whole weeks and so stay on the weekday of the first
    // date.
    default: return kDaysPerWeek;
    }
}

bool OccursOn(CDate date, const DateParts& first, Recurrence recurrence)
{
    const DateParts parts = date.Split();
    const bool sameOrdinal = WeekdayOrdinal(parts.day) == WeekdayOrdinal(first.day);
    switch (recurrence) {
    case Recurrence::MonthlyByDay: return parts.day == first.day;
    case Recurrence::MonthlyByWeekday: return sameOrdinal;
    // Compares with a date built for that year instead of day and month apart, which is how 1
    // March can match a 29 February.
    case Recurrence::YearlyByDay: return date == CDate(first.day, first.month, parts.year);
    case Recurrence::YearlyByWeekday: return sameOrdinal && parts.month == first.month;
    default: return true;
    }
}

} // namespace

std::vector<std::string> DescribeRecurrences(CDate first)
{
    const std::string weekday = GetWeekdayName(first);
    const std::string day = FormatOrdinal(first.GetDay());
    const std::string weekdayInMonth = FormatOrdinal(WeekdayOrdinal(first.GetDay())) + " " + weekday;
    const std::string month = GetMonthName(first.GetMonth());
    // The order must follow the enumerators of Recurrence, which serve as indexes.
    return {"No",
            "Every " + weekday,
            "Every 'N...' days",
            "Every " + day + " of month",
            "Every " + weekdayInMonth + " of month",
            "Every " + month + " " + day,
            "Every " + weekdayInMonth + " of " + month};
}

std::vector<CDate> ListRepeats(CDate first, CDate until, Recurrence recurrence, int days)
{
    const int step = GetStep(recurrence, days);
    // A step of 0 or less would keep the loop below from reaching its end.
    if (step <= 0 || !until.IsSet())
        return {};
    const DateParts parts = first.Split();
    std::vector<CDate> repeats;
    // Starts one step on, so the first date is not among the repeats. From 31 January until 30
    // April, monthly by day gives 31 March alone.
    for (CDate date = first + step; date <= until; date += step)
        if (OccursOn(date, parts, recurrence))
            repeats.push_back(date);
    return repeats;
}
