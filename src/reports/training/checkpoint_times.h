#pragma once

#include "model/entries/entry.h"
#include "reports/training/time_spread.h"

#include <unordered_map>

/// A checkpoint of a trail, with the times at which trainings have passed it.
///
/// Each training has its own copies of the checkpoints, which may since have been renamed, moved a little or converted
/// to another unit. What makes them one checkpoint is their distance from the start.
class CCheckPointTime
{
public:
    explicit CCheckPointTime(CTrailCheckPoint first) : m_point(std::move(first)) {}

    const std::string& GetName() const { return m_point.GetName(); }
    float GetDistanceIn(Unit unit) const { return m_point.GetDistanceIn(unit); }
    bool Matches(const CTrailCheckPoint& passing) const;
    bool IsBefore(const CCheckPointTime& other) const;

    void AddTime(float seconds, const CEntry& entry);
    /// Of the entry's first passing; nothing when it has none here.
    std::optional<float> GetPassingTime(const CEntry& entry) const;
    const CTimeSpread& GetSpread() const { return m_spread; }

private:
    Unit GetUnit() const { return m_point.GetUnit(UnitKind::Distance); }

    CTrailCheckPoint m_point;
    CTimeSpread m_spread;
    std::unordered_map<const CEntry*, float> m_passingTimes;
};

/// The checkpoints that the trainings on one trail have passed, from the start on.
class CCheckPointTimeList
{
public:
    void AddEntry(const CEntry& entry);

    bool empty() const { return m_items.empty(); }
    std::size_t size() const { return m_items.size(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    CCheckPointTime& InsertSorted(CCheckPointTime item);

    std::vector<CCheckPointTime> m_items;
};
