// The part of the maintenance schedules that reads the rides.

#include "model/entries/bike_entry.h"
#include "model/records/maint_schedule.h"
#include "util/regression.h"

#include <cmath>
#include <functional>

namespace {

// With fewer counted rides than this, `Finish` extrapolates no due date.
constexpr int kFewestRidesForEstimate = 4;

} // namespace

/// The running count of a schedule by distance or time.
class CMaintSchedule::CTally
{
public:
    CTally(CMaintSchedule& schedule, const CBikeEntryList& rides)
        : m_schedule(schedule), m_firstPosition(schedule.FindFirstUncounted(rides)),
          m_byDistance(schedule.GetBasis() == ScheduleBasis::Distance),
          m_interval(m_byDistance ? schedule.m_distanceInterval : schedule.m_timeInterval)
    {
        m_trend.SetReferenceDate(schedule.m_date);
    }

    std::size_t GetFirstPosition() const { return m_firstPosition; }

    void Count(const CBikeEntry& ride)
    {
        m_sum += m_byDistance ? ride.GetUsedDistanceIn(m_schedule.m_distanceUnit) : ride.GetExerciseTime();
        m_schedule.m_sum = static_cast<float>(m_sum);
        // The trend gets the running total, not the single ride's amount, so that `Finish` can ask
        // on which date the total meets the threshold.
        m_trend.AddDate(ride.GetDate(), m_sum);
        ++m_schedule.m_checkCount;
        // Later rides leave a date that is set alone, so it names the first ride that brought the
        // total to the interval.
        if (m_schedule.m_sum >= m_interval && !m_schedule.m_nextDueDate.IsSet())
            m_schedule.m_nextDueDate = ride.GetDate();
    }

    void Finish()
    {
        const float threshold = m_schedule.GetThreshold();
        m_schedule.m_due = m_schedule.m_sum >= threshold;
        if (!m_schedule.m_due && m_schedule.m_checkCount >= kFewestRidesForEstimate) {
            const CDate estimate = m_trend.GetDateForY(threshold);
            // A date already past cannot hold while the threshold is still unmet, so a missing
            // date replaces it.
            m_schedule.m_nextDueDate = estimate < CDate::Today() ? CDate() : estimate;
        }
    }

private:
    CMaintSchedule& m_schedule;
    std::size_t m_firstPosition;
    // Members are initialised in the order declared here, so this one must stay above
    // `m_interval`, whose initialiser reads it.
    bool m_byDistance;
    float m_interval;
    double m_sum = 0.0; ///< Compared as a float, like the interval: 33.3 + 33.3 + 33.4 must reach 100.
    CRegression m_trend;
};

// The growth compounds: an interval of 1000 with an increase of 10 gives 1100 after one execution
// and 1210 after two.
float CMaintSchedule::GetThreshold() const
{
    const float interval = GetBasis() == ScheduleBasis::Distance ? m_distanceInterval : m_timeInterval;
    return static_cast<float>(interval * std::pow(1.0 + m_increase / 100.0, m_executeCount));
}

bool CMaintSchedule::CheckDue(const CBikeEntryList& rides)
{
    CheckTogether({this}, rides);
    return m_due;
}

// The pass starts at the earliest first position of all tallies. With 40 and 100 it starts at 40,
// and the second tally ignores the rides up to 99. If no schedule needs counting, `position` stays
// at the end and no ride is read.
void CMaintSchedule::CheckTogether(const std::vector<CMaintSchedule*>& schedules, const CBikeEntryList& rides)
{
    std::unordered_map<Id, std::vector<CTally>> talliesByBike;
    std::size_t position = rides.size();
    for (CMaintSchedule* schedule : schedules) {
        if (schedule->BeginCheck()) {
            // Use this reference only before the next `emplace_back`, which may move the tallies.
            const CTally& tally = talliesByBike[schedule->m_bikeId].emplace_back(*schedule, rides);
            position = std::min(position, tally.GetFirstPosition());
        }
    }

    for (; position < rides.size(); ++position)
        if (const auto found = talliesByBike.find(rides[position].GetBikeId()); found != talliesByBike.end())
            for (CTally& tally : found->second)
                if (position >= tally.GetFirstPosition())
                    tally.Count(rides[position]);

    for (auto& [bikeId, tallies] : talliesByBike)
        for (CTally& tally : tallies)
            tally.Finish();
}

bool CMaintSchedule::BeginCheck()
{
    m_sum = 0.0f;
    m_checkCount = 0;
    m_due = false;
    m_nextDueDate = CDate();
    // A done schedule counts as having no basis, so it is neither due nor counted.
    const ScheduleBasis basis = m_done ? ScheduleBasis::None : GetBasis();
    if (basis == ScheduleBasis::Date) {
        m_checkCount = m_date - CDate::Today();
        m_due = m_checkCount <= 0;
    }
    return basis == ScheduleBasis::Distance || basis == ScheduleBasis::Time;
}

// If the last counted ride is no longer in the list, the date decides instead.
std::size_t CMaintSchedule::FindFirstUncounted(const CBikeEntryList& rides) const
{
    if (m_lastCountedEntryId != 0)
        if (const auto position = rides.FindPosition(m_lastCountedEntryId))
            return *position + 1;
    return rides.FindFirstFrom(m_date);
}

bool CMaintSchedule::Reschedule(CDate executed, const CBikeEntryList& rides)
{
    if (!IsRepeating() || !m_done)
        return false;
    // The next date runs from the execution, not from the old due date: a service done 5 days late
    // moves the following one by 5 days too.
    m_date = GetBasis() == ScheduleBasis::Date ? CDate(executed.GetDayNumber() + m_everyDays) : executed;
    m_done = false;
    m_sum = 0.0f;
    m_checkCount = 0;

    // A ride on the day of execution still belongs to the old interval. With rides on the 8th,
    // 10th and 12th and a service on the 10th, counting resumes after the ride of the 10th.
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
    std::vector<CMaintSchedule*> schedules;
    for (CMaintSchedule& schedule : *this)
        schedules.push_back(&schedule);
    CMaintSchedule::CheckTogether(schedules, rides);
    // `IsDue` only reads stored results, so the check has to come first.
    m_dueCount = CountIf(std::mem_fn(&CMaintSchedule::IsDue));
    m_lastCheckDate = CDate::Today();
    return m_dueCount;
}
