#pragma once

#include "platform/clock.h"
#include "platform/seam.h"
#include "util/date.h"

/// While it lives, time stands still unless the test moves it, and waits are skipped.
class CTestClock : public CClock
{
public:
    explicit CTestClock(CDate today = CDate(26, 12, 2026)) { SetToday(today); }

    /// Converted here, as the system's clock converts once a second: every new record asks for the date.
    void SetToday(CDate today)
    {
        const DateParts parts = today.Split();
        m_today = std::chrono::year(parts.year) / parts.month / parts.day;
    }
    void Advance(std::chrono::milliseconds duration) { m_now += duration; }

    std::chrono::year_month_day Today() const override { return m_today; }
    /// Midnight, until time is moved on.
    std::chrono::seconds TimeOfDay() const override
    {
        return std::chrono::floor<std::chrono::seconds>(m_now.time_since_epoch() % std::chrono::days(1));
    }
    Instant Now() const override { return m_now; }
    void Wait(std::chrono::milliseconds duration) override { Advance(duration); }

private:
    std::chrono::year_month_day m_today;
    Instant m_now;
    Seam<CClock>::Override m_override{*this};
};
