#pragma once

#include "model/diary.h"
#include "util/message_box.h"
#include "util/range.h"

/// What a ride and its trail must be like for the trail to be found. Lengths are in the diary's units.
struct TrailseekCriteria
{
    enum class Time { Exercise, Elapsed };

    /// The limits, and whether only selected rides count, are kept from one use to the next.
    explicit TrailseekCriteria(const CValueList& settings);
    void StoreTo(CValueList& settings) const;

    Range<float> seconds;
    Range<std::uint16_t> skill{CTrail::kMinSkillLevel, CTrail::kMaxSkillLevel};
    Range<float> altitude;
    Range<float> distance;
    bool selectedOnly = false;
    bool activeTrailsOnly = false;
    Time time = Time::Exercise;
    std::vector<Id> bikeIds;
};

/// Checks the limits, and when all is well takes the typed times into the criteria.
Verdict CompleteCriteria(TrailseekCriteria& criteria, std::string_view minTime, std::string_view maxTime);

/// A trail, and the distances of the rides on it that fit.
struct CTrailseekResult
{
    Id trailId;
    float minDistance;
    float averageDistance;
    float maxDistance;
};

/// In the order of the trails.
std::vector<CTrailseekResult> SeekTrails(const CDiary& diary, const TrailseekCriteria& criteria);
