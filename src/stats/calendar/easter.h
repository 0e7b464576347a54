#pragma once

#include "util/date.h"

/// Easter Sunday of a year. Before the Gregorian calendar, in 1581 and earlier, there is none.
class CEaster
{
public:
    explicit CEaster(int year) { SetYear(year); }

    void SetYear(int year);

    /// Missing when there is none.
    CDate GetDate() const { return m_date; }
    std::uint32_t GetDayNumber() const { return m_date.GetDayNumber(); }

private:
    CDate m_date;
};
