/*
 * Classifies measured percentages against a training type's goals, converts exercise weights, and
 * stores and exports both classes of training type. The sport ties the parts together: loading
 * checks it against the class that was created, and the list's export derives each record's marker
 * from it. Both classes transfer the common object part before their own fields.
 */
#include "model/objects/training.h"

namespace {

/// Tells the export's reader which record follows.
enum class ExportMarker : std::uint16_t { WeightTraining = 1, Training = 2 };

// Saving passes unchecked; only loading throws, when the sport does not fit the class being
// filled.
void RequireClassOfSport(const CArchive& ar, bool matches)
{
    if (ar.IsLoading() && !matches)
        throw CArchiveError(CArchiveError::Cause::BadClass);
}

} // namespace

CTraining::PercentRange CTraining::GetRange(GoalRange range) const
{
    switch (range) {
    case GoalRange::TimeOver: return m_timeOver;
    case GoalRange::TimeWithin: return m_timeWithin;
    case GoalRange::TimeUnder: return m_timeUnder;
    // A deviation of 10 gives the range -10 to 10, so 10 is inside, 10.5 above and -12 below.
    default: return {.max = m_deviation, .min = -m_deviation};
    }
}

RangePosition CTraining::ClassifyPercent(float percent, GoalRange range) const
{
    const PercentRange bounds = GetRange(range);
    if (percent < bounds.min)
        return RangePosition::Below;
    return percent > bounds.max ? RangePosition::Above : RangePosition::Inside;
}

void CTraining::Serialize(CArchive& ar)
{
    CKadzObject::Serialize(ar);
    // The check needs the loaded sport, so it follows the base part; it precedes the own fields,
    // whose layout differs between the two classes.
    RequireClassOfSport(ar, GetSport() != Sport::Weight);
    ar(m_speedValue, m_enduranceValue, m_powerValue);
    ar(m_averageRate, m_deviation, m_highTargetZone, m_lowTargetZone, m_recoveryTime, m_targetZoneGoalDisabled);
    ar(m_timeOver, m_timeWithin, m_timeUnder);
}

void CTraining::Export(CExportWriter& out) const
{
    CKadzObject::Export(out);
    out(m_averageRate, m_deviation, m_highTargetZone, m_lowTargetZone, m_recoveryTime, m_targetZoneGoalDisabled);
    // The flag goes out just before this, so a reader knows whether the three ranges follow. The
    // archive holds them in either case.
    if (!m_targetZoneGoalDisabled)
        out(m_timeOver, m_timeWithin, m_timeUnder);
}

float CWeightTraining::GetWeightIn(Unit unit, WeightLimit limit) const
{
    return Convert(UnitKind::Weight, limit == WeightLimit::Max ? m_maxWeight : m_minWeight, m_weightUnit, unit);
}

void CWeightTraining::ChangeWeightUnit(Unit unit)
{
    if (unit == m_weightUnit)
        return;
    // Both weights must be converted while `m_weightUnit` still names the old unit.
    m_minWeight = GetWeightIn(unit, WeightLimit::Min);
    m_maxWeight = GetWeightIn(unit, WeightLimit::Max);
    m_weightUnit = unit;
    Touch();
}

// `Self` is const for the export and not for the archive, so one field list keeps both in the same
// order.
template <class Self, class Stream>
void CWeightTraining::TransferFields(Self& self, Stream& stream)
{
    stream(self.m_weightsNotInUse, self.m_minWeight, self.m_maxWeight, self.m_weightUnit, self.m_minRepetitions,
           self.m_maxRepetitions);
}

void CWeightTraining::Serialize(CArchive& ar)
{
    CKadzObject::Serialize(ar);
    RequireClassOfSport(ar, GetSport() == Sport::Weight);
    TransferFields(*this, ar);
}

void CWeightTraining::Export(CExportWriter& out) const
{
    CKadzObject::Export(out);
    TransferFields(*this, out);
}

void CTrainingList::ChangeWeightUnit(Unit unit)
{
    for (CKadzObject& type : *this)
        if (auto* exercise = dynamic_cast<CWeightTraining*>(&type))
            exercise->ChangeWeightUnit(unit);
}

void CTrainingList::Export(CExportWriter& out) const
{
    ExportHeader(out);
    // The count comes before the records, and each record is preceded by its marker, which tells a
    // reader which field layout to expect.
    out.Count(size());
    for (const CKadzObject& type : *this)
        out(type.GetSport() == Sport::Weight ? ExportMarker::WeightTraining : ExportMarker::Training, type);
}

std::string_view CTrainingList::GetClassNameOf(const CBase& record) const
{
    return dynamic_cast<const CWeightTraining*>(&record) ? CWeightTraining::kClassName : CTraining::kClassName;
}

std::unique_ptr<CBase> CTrainingList::CreateRecord(std::string_view className) const
{
    if (className == CTraining::kClassName)
        return std::make_unique<CTraining>();
    if (className == CWeightTraining::kClassName)
        return std::make_unique<CWeightTraining>();
    return nullptr;
}
