// The part of the maintenance schedules that reads the rides.

#include "model/entries/bike_entry.h"
#include "model/records/maint_schedule.h"
#include "util/regression.h"

#include <cmath>

namespace {

constexpr int kFewestRidesForEstimate = 4;

} // namespace

bool CMaintSchedule::CheckDue(const CBikeEntryList& rides)
{
    m_sum = 0.0f;
    m_checkCount = 0;
    m_due = false;
    m_nextDueDate = CDate();
    if (m_done)
        return false;

    switch (GetBasis()) {
    case ScheduleBasis::None: break;
    case ScheduleBasis::Date:
        m_checkCount = m_date - CDate::Today();
        m_due = m_checkCount <= 0;
        break;
    case ScheduleBasis::Distance:
    case ScheduleBasis::Time: CountRides(rides); break;
    }
    return m_due;
}

std::size_t CMaintSchedule::FindFirstUncounted(const CBikeEntryList& rides) const
{
    if (m_lastCountedEntryId != 0)
        if (const auto position = rides.FindPosition(m_lastCountedEntryId))
            return *position + 1;
    return rides.FindFirstFrom(m_date);
}

void CMaintSchedule::CountRides(const CBikeEntryList& rides)
{
    const bool byDistance = GetBasis() == ScheduleBasis::Distance;
    const float interval = byDistance ? m_distanceInterval : m_timeInterval;
    CRegression trend;
    trend.SetReferenceDate(m_date);

    for (std::size_t i = FindFirstUncounted(rides); i < rides.size(); ++i) {
        const CBikeEntry& ride = rides[i];
        if (ride.GetBikeId() != m_bikeId)
            continue;
        m_sum += byDistance ? ride.GetUsedDistanceIn(m_distanceUnit) : ride.GetExerciseTime();
        trend.AddDate(ride.GetDate(), m_sum);
        ++m_checkCount;
        if (m_sum >= interval && !m_nextDueDate.IsSet())
            m_nextDueDate = ride.GetDate();
    }

    const auto threshold = static_cast<float>(interval * std::pow(1.0 + m_increase / 100.0, m_executeCount));
    m_due = m_sum >= threshold;
    if (!m_due && m_checkCount >= kFewestRidesForEstimate) {
        const CDate estimate = trend.GetDateForY(threshold);
        m_nextDueDate = estimate < CDate::Today() ? CDate() : estimate;
    }
}

bool CMaintSchedule::Reschedule(CDate executed, const CBikeEntryList& rides)
{
    if (!IsRepeating() || !m_done)
        return false;
    m_date = GetBasis() == ScheduleBasis::Date ? CDate(executed.GetDayNumber() + m_everyDays) : executed;
    m_done = false;
    m_sum = 0.0f;
    m_checkCount = 0;

    const auto latestFirst = rides.Reversed();
    const auto lastRide = std::find_if(latestFirst.begin(), latestFirst.end(), [&](const CBikeEntry& ride) {
        return ride.GetBikeId() == m_bikeId && ride.GetDate() <= executed;
    });
    m_lastCountedEntryId = lastRide == latestFirst.end() ? 0 : lastRide->GetId();
    Touch();
    return true;
}

int CMaintScheduleList::CheckAll(const CBikeEntryList& rides)
{
    m_dueCount = 0;
    for (CMaintSchedule& schedule : *this)
        if (schedule.CheckDue(rides))
            ++m_dueCount;
    m_lastCheckDate = CDate::Today();
    return m_dueCount;
}
