#pragma once

#include "model/diary.h"

constexpr int kMonthsPerYear = 12;

/// The nearest day of the years 1 to 9999, which are those that the calendar shows; today for a missing date.
CDate ClampToCalendar(CDate date);
/// The first day of the date's month, or of one so many months later.
CDate StartOfMonth(CDate date, int monthsLater = 0);

/// From the first training of any sport, or today if that is earlier, to the last one.
struct EntryDateRange
{
    explicit EntryDateRange(const CDiary& diary);

    /// Whether the diary has no trainings.
    bool IsEmpty() const { return last < first; }
    /// Both ends included.
    int CountMonths() const;

    CDate first;
    CDate last;
};
