/*
 * Adds trainings of different sports into running totals that are kept in metric units and
 * converted only when a getter asks. Each training also goes to the base class, so its totals and
 * the ones here must be fed and reset together.
 */
#include "model/entries/summary_entry.h"

#include "util/numbers.h"

void CSummaryEntry::AddEntry(const CEntry& entry)
{
    CEntry::AddEntry(entry);

    const float odoKilometres = entry.GetOdoDistanceIn(Unit::Metric);
    // Once the distance field is turned off, a ride adds its ODO distance to both distance totals;
    // other sports still add their own distance.
    const bool byOdo = entry.GetSport() == Sport::Bicycle && !m_sums.useDistanceField;
    m_sums.kilometres += byOdo ? odoKilometres : entry.GetDistanceIn(Unit::Metric);
    m_sums.odoKilometres += odoKilometres;
    m_sums.altitudeMetres += entry.GetAccumAltitudeIn(Unit::Metric);

    const float time = entry.GetExerciseTime();
    m_sums.longestTime = std::max(m_sums.longestTime, time);
    // A training without a time would otherwise pull the shortest time down to 0.
    if (time > 0.0f)
        m_sums.shortestTime = std::min(m_sums.shortestTime, time);
    if (IsSport(entry.GetSport()))
        ++m_sums.counts[entry.GetSport()];
}

void CSummaryEntry::ResetTotals()
{
    CEntry::ResetTotals();
    // This restores `kNoShortestTime` and the distance field too, so a caller that wants ODO
    // distances must choose them again after a reset.
    m_sums = {};
}

float CSummaryEntry::GetDistanceIn(Unit unit) const
{
    return Convert(UnitKind::Distance, static_cast<float>(m_sums.kilometres), Unit::Metric, unit);
}

float CSummaryEntry::GetOdoDistanceIn(Unit unit) const
{
    return Convert(UnitKind::Distance, static_cast<float>(m_sums.odoKilometres), Unit::Metric, unit);
}

float CSummaryEntry::GetAccumAltitudeIn(Unit unit) const
{
    return Convert(UnitKind::Height, static_cast<float>(m_sums.altitudeMetres), Unit::Metric, unit);
}

float CSummaryEntry::GetAverageTime() const
{
    return static_cast<float>(Ratio(GetExerciseTime(), GetSportCount(Sport::Bicycle)));
}
