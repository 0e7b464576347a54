#pragma once

#include "util/date.h"

// Weeks start on the day that `DateStyle()` names.

constexpr int kDaysPerWeek = 7;

/// 1 for Monday to 7 for Sunday, wherever the week starts.
int GetWeekday(CDate date);
/// A week belongs to the year that holds most of its days. With weeks from Monday this is the ISO 8601 number.
int GetWeekNumber(CDate date);
CDate StartOfWeek(CDate date);
CDate EndOfWeek(CDate date);

/// A period's weeks: the whole weeks from that of its first day to that of its last. Iterates over their first days.
class CWeekRange
{
public:
    class Iterator
    {
    public:
        explicit Iterator(CDate firstDay) : m_firstDay(firstDay) {}

        CDate operator*() const { return m_firstDay; }
        Iterator& operator++()
        {
            m_firstDay += kDaysPerWeek;
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        CDate m_firstDay;
    };

    CWeekRange() = default;
    /// Empty when a date is missing or `last` lies in a week before that of `first`.
    CWeekRange(CDate first, CDate last);

    int GetCount() const { return m_count; }
    bool Contains(CDate date) const { return date >= m_start && date < GetFirstDay(m_count); }
    /// Counted from 0; negative before the first week, `GetCount()` or more after the last.
    int IndexOf(CDate date) const;
    CDate GetFirstDay(int index) const { return m_start + index * kDaysPerWeek; }
    CDate GetLastDay(int index) const { return GetFirstDay(index + 1) - 1; }

    Iterator begin() const { return Iterator(m_start); }
    Iterator end() const { return Iterator(GetFirstDay(m_count)); }

private:
    CDate m_start;
    int m_count = 0;
};
