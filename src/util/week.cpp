/*
 * Places dates in weeks by plain day arithmetic; all but GetWeekday build on StartOfWeek, and so
 * on the week start that DateStyle() gives.
 */
#include "util/week.h"

#include "util/date_style.h"

#include <algorithm>
#include <limits>

int GetWeekday(CDate date)
{
    return static_cast<int>(date.GetDayNumber() % kDaysPerWeek) + 1;
}

int GetWeekNumber(CDate date)
{
    // With weeks from Monday, Friday 1 January 2027 has the midweek 31 December 2026, so 364 / 7 +
    // 1 gives week 53.
    const CDate midweek = StartOfWeek(date) + kDaysPerWeek / 2;
    return (midweek - CDate(1, 1, midweek.GetYear())) / kDaysPerWeek + 1;
}

CDate StartOfWeek(CDate date)
{
    const int place = DateStyle().GetWeekType() == WeekStart::Monday ? GetWeekday(date) : date.GetDayOfWeek();
    return date - (place - 1);
}

CDate EndOfWeek(CDate date)
{
    return StartOfWeek(date) + (kDaysPerWeek - 1);
}

CWeekRange::CWeekRange(CDate first, CDate last)
{
    if (!first.IsSet() || !last.IsSet())
        return;
    // The days of the weeks must be countable, whatever day numbers a file holds.
    constexpr int kMaxCount = std::numeric_limits<int>::max() / kDaysPerWeek;
    m_start = StartOfWeek(first);
    m_count = std::clamp(IndexOf(last) + 1, 0, kMaxCount);
}

int CWeekRange::IndexOf(CDate date) const
{
    const int days = date - m_start;
    // Division truncates towards zero, so a day before m_start needs the correction: -1 gives -1,
    // not 0.
    return days / kDaysPerWeek - (days % kDaysPerWeek < 0 ? 1 : 0);
}
