/*
 * Answers the date and the time of day from one shared conversion of the system time, measures
 * intervals on the steady clock and puts the calling thread to sleep. Callers get the clock
 * through the accessor at the end, which prefers an override.
 */
#include "platform/clock.h"

#include "platform/seam.h"

#include <ctime>
#include <thread>

namespace {

const std::tm& LocalTime()
{
    // Every new record asks for the date, and a diary has tens of thousands: convert once a second.
    static std::time_t convertedAt = -1;
    static std::tm local{};
    if (const std::time_t now = std::time(nullptr); now != convertedAt) {
        localtime_r(&now, &local);
        convertedAt = now;
    }
    return local;
}

} // namespace

std::chrono::year_month_day CClock::Today() const
{
    const std::tm& local = LocalTime();
    // `tm` counts years from 1900 and months from 0, so 124 and 1 give February 2024.
    return std::chrono::year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday;
}

std::chrono::seconds CClock::TimeOfDay() const
{
    const std::tm& local = LocalTime();
    return std::chrono::hours(local.tm_hour) + std::chrono::minutes(local.tm_min) + std::chrono::seconds(local.tm_sec);
}

CClock::Instant CClock::Now() const
{
    return std::chrono::steady_clock::now();
}

void CClock::Wait(std::chrono::milliseconds duration)
{
    std::this_thread::sleep_for(duration);
}

CClock& Clock()
{
    static CClock system;
    return Seam<CClock>::Or(system);
}
