#pragma once

#include "model/entries/entry_list.h"
#include "stats/calendar/months.h"
#include "util/string_table.h"
#include "util/week.h"

/// On the axis of a whole year's weeks.
constexpr int kWeeksPerLabel = 4;

struct YearSpan
{
    int first = 0;
    int last = 0;

    bool Contains(int year) const { return year >= first && year <= last; }
};

YearSpan YearsOf(const CEntryList& entries);
RecordRange<CEntryList::const_iterator> EntriesOfYear(const CEntryList& entries, int year);

/// Every week that has a day in the year. The first and the last may bear a number of the neighbouring year.
CWeekRange WeeksOfYear(int year);
/// Every week that has a day in the quarter, which is counted from 0.
CWeekRange WeeksOfQuarter(int year, int quarter);
/// The weeks' numbers, filled up to `width`.
std::vector<std::string> WeekLabels(const CWeekRange& weeks, int width = 0);

/// An item of a list whose texts have "%d" for the year.
std::string ItemForYear(TextList list, int index, int year);
