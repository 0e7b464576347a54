/*
 * Finds the trails that meet a set of limits, and gives the shortest, average and longest fitting
 * ride on them. CompleteCriteria comes first: it parses the typed times, checks the limits and
 * only then fills in the seconds that rides are compared with. SeekTrails goes over the rides once
 * to gather distances by trail id, then over the trails to test and report them. The constructor
 * and StoreTo carry part of the criteria through the settings as a packed record, and share
 * Serialize so that both agree on its layout.
 */
#include "objects/tools/trailseek.h"

#include "util/duration.h"
#include "util/text.h"

#include <unordered_set>

namespace {

constexpr SettingKey kSavedCriteria{SettingsGroup::Miscellaneous, 1};

// The order and widths of these fields are the stored layout, so changing them would misread
// criteria saved before. The first three limits go maximum first, the seconds minimum first.
void Serialize(CArchive& ar, TrailseekCriteria& criteria)
{
    ar(criteria.altitude.max, criteria.distance.max, criteria.skill.max);
    ar(criteria.altitude.min, criteria.distance.min, criteria.skill.min);
    ar(AsWord(criteria.selectedOnly), criteria.seconds.min, criteria.seconds.max);
}

std::optional<float> ParseTime(std::string_view text)
{
    return Trim(text).empty() ? std::nullopt : ParseDuration(Trim(text));
}

Verdict CheckLimits(const TrailseekCriteria& criteria)
{
    constexpr Range<int> kSkills{CTrail::kMinSkillLevel, CTrail::kMaxSkillLevel};
    // Comes first, so that swapped limits are reported as a mismatch even when one of them is also
    // out of range. Equal limits pass.
    if (criteria.skill.max < criteria.skill.min)
        return Refusal{"minSkill", "Maximum/Minimum skill level mismatch."};
    if (!kSkills.Contains(criteria.skill.min))
        return Refusal{"minSkill", "Minimum skill level out of range."};
    if (!kSkills.Contains(criteria.skill.max))
        return Refusal{"maxSkill", "Maximum skill level out of range."};
    if (criteria.altitude.max < criteria.altitude.min)
        return Refusal{"minAltitude", "Maximum/Minimum accumulated altitude mismatch."};
    if (criteria.distance.max < criteria.distance.min)
        return Refusal{"minDistance", "Maximum/Minimum distance mismatch."};
    return {};
}

struct Distances
{
    void Add(float distance)
    {
        range = {std::min(range.min, distance), std::max(range.max, distance)};
        sum += distance;
        ++count;
    }

    // Starts inverted so that the first distance sets the minimum. Rides of 12 and 30 leave a
    // range of 12 to 30, a sum of 42 and a count of 2, hence an average of 21.
    Range<float> range{std::numeric_limits<float>::max(), 0.0f};
    double sum = 0.0;
    int count = 0;
};

std::unordered_map<Id, Distances> SumFittingRidesByTrail(const CDiary& diary, const TrailseekCriteria& criteria)
{
    // With no bike in the criteria the set is empty and no ride fits.
    const std::unordered_set bikeIds(criteria.bikeIds.begin(), criteria.bikeIds.end());
    const Unit distanceUnit = diary.setup.GetUnit(UnitKind::Distance);
    const Unit heightUnit = diary.setup.GetUnit(UnitKind::Height);
    const bool byExerciseTime = criteria.time == TrailseekCriteria::Time::Exercise;

    std::unordered_map<Id, Distances> byTrail;
    for (const CBikeEntry& ride : diary.bikeEntries) {
        if ((criteria.selectedOnly && !ride.IsSelected()) || !bikeIds.contains(ride.GetBikeId()))
            continue;
        const float distance = ride.GetDistanceIn(distanceUnit);
        // A trail gets its entry together with a first distance, so a count found in the map is at
        // least 1 and SeekTrails can divide by it.
        if (criteria.distance.Contains(distance) &&
            criteria.seconds.Contains(byExerciseTime ? ride.GetExerciseTime() : ride.GetTotalTime()) &&
            criteria.altitude.Contains(ride.GetAccumAltitudeIn(heightUnit)))
            byTrail[ride.GetTrailId()].Add(distance);
    }
    return byTrail;
}

bool Fits(const CTrail& trail, const TrailseekCriteria& criteria)
{
    return criteria.skill.Contains(static_cast<std::uint16_t>(trail.GetSkillLevel())) &&
           (!criteria.activeTrailsOnly || trail.TestAttribute(AttributeFlag::ActiveToday));
}

} // namespace

TrailseekCriteria::TrailseekCriteria(const CValueList& settings)
{
    // Without saved data the members keep their defaults.
    if (const std::optional<CValue::Data> data = settings.GetData(kSavedCriteria)) {
        const Bytes bytes(data->begin(), data->end());
        CArchive ar = CArchive::ForLoading(bytes);
        Serialize(ar, *this);
    }
}

void TrailseekCriteria::StoreTo(CValueList& settings) const
{
    CArchive ar = CArchive::ForStoring();
    TrailseekCriteria stored = *this;
    Serialize(ar, stored);
    // Starting from the data already saved keeps the bytes beyond the serialized fields. The copy
    // does not check for room, so the fields must fit in the data.
    CValue::Data data = settings.GetData(kSavedCriteria).value_or(CValue::Data{});
    std::ranges::copy(ar.TakeBytes(), data.begin());
    settings.SetData(kSavedCriteria, data);
}

Verdict CompleteCriteria(TrailseekCriteria& criteria, std::string_view minTime, std::string_view maxTime)
{
    const std::optional<float> shortest = ParseTime(minTime);
    const std::optional<float> longest = ParseTime(maxTime);
    if (!shortest)
        return Refusal{"minTime", Message(Msg::ErrorReadingTime, "minimum")};
    if (!longest)
        return Refusal{"maxTime", Message(Msg::ErrorReadingTime, "maximum")};
    if (*shortest > *longest)
        return Refusal{"minTime", "Max/Min time mismatch."};
    if (Verdict refusal = CheckLimits(criteria))
        return refusal;
    // Set last, so that a refusal leaves the criteria as they were.
    criteria.seconds = {*shortest, *longest};
    return {};
}

std::vector<CTrailseekResult> SeekTrails(const CDiary& diary, const TrailseekCriteria& criteria)
{
    const std::unordered_map<Id, Distances> byTrail = SumFittingRidesByTrail(diary, criteria);
    std::vector<CTrailseekResult> results;
    for (const CTrail& trail : diary.trails) {
        const auto found = byTrail.find(trail.GetId());
        if (found == byTrail.end() || !Fits(trail, criteria))
            continue;
        const Distances& distances = found->second;
        results.push_back({trail.GetId(), distances.range.min, static_cast<float>(distances.sum / distances.count),
                           distances.range.max});
    }
    return results;
}
