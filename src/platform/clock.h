#pragma once

#include <chrono>

/// The program's only source of time, so that tests can fix it and skip the waits.
class CClock
{
public:
    using Instant = std::chrono::steady_clock::time_point;

    virtual ~CClock() = default;

    /// The local calendar day.
    virtual std::chrono::year_month_day Today() const;
    /// Since local midnight.
    virtual std::chrono::seconds TimeOfDay() const;
    /// For measuring how long ago something happened; unaffected by changes of the system's time.
    virtual Instant Now() const;
    virtual void Wait(std::chrono::milliseconds duration);
};

/// The system's clock, unless a `Seam<CClock>::Override` is in force.
CClock& Clock();

inline void WaitMilliseconds(int milliseconds)
{
    Clock().Wait(std::chrono::milliseconds(milliseconds));
}
