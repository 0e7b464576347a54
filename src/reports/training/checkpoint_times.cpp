/*
 * Merges the checkpoints of many trainings into one list sorted by distance. Each passing goes to
 * the first item that matches it within the tolerance, or to a new item where none does, and its
 * time is booked there. Distances are compared in the unit of the item already known.
 */
#include "reports/training/checkpoint_times.h"

bool CCheckPointTime::Matches(const CTrailCheckPoint& passing) const
{
    // Just short of a tenth, which is what 5.1 - 5.0 comes to in floats.
    constexpr float kTolerance = 0.0999f;
    return std::abs(passing.GetDistanceIn(GetUnit()) - m_point.GetDistance()) < kTolerance;
}

bool CCheckPointTime::IsBefore(const CCheckPointTime& other) const
{
    return GetDistanceIn(other.GetUnit()) < other.m_point.GetDistance();
}

void CCheckPointTime::AddTime(float seconds, const CEntry& entry)
{
    m_spread.Add(seconds);
    // `emplace` keeps the first time: of passings at 600 and 1200 seconds both enter the spread,
    // but only 600 is stored here.
    m_passingTimes.emplace(&entry, seconds);
}

std::optional<float> CCheckPointTime::GetPassingTime(const CEntry& entry) const
{
    const auto found = m_passingTimes.find(&entry);
    return found != m_passingTimes.end() ? std::optional(found->second) : std::nullopt;
}

void CCheckPointTimeList::AddEntry(const CEntry& entry)
{
    for (const CTrailCheckPoint& passing : entry.GetCheckPoints()) {
        const auto known = std::ranges::find_if(m_items, [&](const auto& item) { return item.Matches(passing); });
        CCheckPointTime& item = known != m_items.end() ? *known : InsertSorted(CCheckPointTime(passing));
        item.AddTime(passing.GetTime(), entry);
    }
}

CCheckPointTime& CCheckPointTimeList::InsertSorted(CCheckPointTime item)
{
    const auto place = std::ranges::find_if(m_items, [&](const auto& other) { return item.IsBefore(other); });
    // The reference holds only until the next insertion.
    return *m_items.insert(place, std::move(item));
}
