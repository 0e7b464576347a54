/*
 * Keeps name lists and date lists in order and answers date questions on the latter. The day
 * lookups rest on `Between`, a binary search, so they hold only while the records are sorted by
 * date; the limits and selections are found by walking the records.
 */
#include "model/record_list.h"

bool CBaseNameList::Precedes(const CBase& a, const CBase& b) const
{
    return static_cast<const CBaseName&>(a).GetName() < static_cast<const CBaseName&>(b).GetName();
}

bool CBaseDateList::Precedes(const CBase& a, const CBase& b) const
{
    const auto key = [](const CBase& record) {
        return std::pair(static_cast<const CBaseDate&>(record).GetDate(), record.GetCreatedDate());
    };
    return key(a) < key(b);
}

// Skips to the record's day, then stops at the first record that must follow it. Equal keys do not
// count as following, so a new record lands behind its equals.
std::size_t CBaseDateList::FindPlace(const CBase& record) const
{
    const auto dayStart =
        begin() + static_cast<std::ptrdiff_t>(FindFirstFrom(static_cast<const CBaseDate&>(record).GetDate()));
    return std::find_if(dayStart, end(), [&](const CBase& other) { return Precedes(record, other); }) - begin();
}

const CBaseDate* CBaseDateList::GetFirstSelected(End from) const
{
    if (from == End::First)
        return FindIf([](const CBaseDate& record) { return record.IsSelected(); });
    for (const CBaseDate& record : Reversed())
        if (record.IsSelected())
            return &record;
    return nullptr;
}

CDate CBaseDateList::GetDateLimit(End limit, Among among) const
{
    std::optional<CDate> found;
    for (const CBaseDate& record : *this) {
        if (among == Among::Selected && !record.IsSelected())
            continue;
        if (!found || (limit == End::First ? record.GetDate() < *found : record.GetDate() > *found))
            found = record.GetDate();
    }
    return found.value_or(CDate::Today());
}

std::size_t CBaseDateList::FindFirstFrom(CDate date) const
{
    // An empty range still starts at the right place: with days 1, 3, 3 and 5, day 4 gives index
    // 3.
    return Between(date, date).begin() - begin();
}

std::optional<std::size_t> CBaseDateList::FindDate(CDate date) const
{
    const auto day = Between(date, date);
    return day.empty() ? std::nullopt : std::optional<std::size_t>(day.begin() - begin());
}
