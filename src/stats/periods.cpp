/*
 * Turns years and quarters into ranges of entries or weeks, and makes the week labels and year
 * texts that go with them.
 */
#include "stats/periods.h"

#include "util/date_text.h"
#include "util/text.h"

YearSpan YearsOf(const CEntryList& entries)
{
    return {entries.GetFirstDate().GetYear(), entries.GetLastDate().GetYear()};
}

RecordRange<CEntryList::const_iterator> EntriesOfYear(const CEntryList& entries, int year)
{
    return entries.Between(CDate(1, 1, year), CDate(31, 12, year));
}

CWeekRange WeeksOfYear(int year)
{
    return {CDate(1, 1, year), CDate(31, 12, year)};
}

CWeekRange WeeksOfQuarter(int year, int quarter)
{
    constexpr int kMonthsPerQuarter = 3;
    // Quarter 0 covers the months 1 to 3, and quarter 3 the months 10 to 12. A quarter counted
    // from 1 would be one too late.
    const int month = quarter * kMonthsPerQuarter + 1;
    const int lastMonth = month + kMonthsPerQuarter - 1;
    return {CDate(1, month, year), CDate(DaysInMonth(lastMonth, year), lastMonth, year)};
}

std::vector<std::string> WeekLabels(const CWeekRange& weeks, int width)
{
    std::vector<std::string> labels;
    for (const CDate firstDay : weeks)
        labels.push_back(Printf("%*d", width, GetWeekNumber(firstDay)));
    return labels;
}

std::string ItemForYear(TextList list, int index, int year)
{
    constexpr std::string_view kYearMark = "%d";
    std::string text = ListItem(list, index);
    // Only the first mark is replaced. A text without one comes back as it is.
    if (const std::size_t mark = text.find(kYearMark); mark != std::string::npos)
        text.replace(mark, kYearMark.size(), std::to_string(year));
    return text;
}
