/*
 * Adds one distance and its unit to what CEntry does for copying, summing, resetting and storing.
 * The inherited step runs first each time, as it decides whether there is anything to copy and
 * creates the totals that the distance then joins.
 */
#include "model/entries/distance_entry.h"

#include "model/any_object.h"

float CDistanceEntry::GetDistanceIn(Unit unit) const
{
    return Convert(UnitKind::Distance, GetDistance(), m_distanceUnit, unit);
}

Unit CDistanceEntry::GetUnit(UnitKind kind) const
{
    return kind == UnitKind::Distance ? m_distanceUnit : CEntry::GetUnit(kind);
}

void CDistanceEntry::SetUnits(Unit distance, Unit temperature)
{
    m_distanceUnit = distance;
    SetTemperatureUnit(temperature);
}

void CDistanceEntry::CopyFromDistanceEntry(const CDistanceEntry& source)
{
    if (!CopyFrom(source))
        return;
    CopyObjectIdsFrom(source);
    m_distance = source.m_distance;
    m_distanceUnit = source.m_distanceUnit;
    // CopyFrom has made totals if either entry had some. They take precedence over the field, so
    // an old sum left here would hide the copied distance.
    if (Totals* totals = FindTotals())
        totals->distance = source.Exact(&Totals::distance, source.m_distance);
}

void CDistanceEntry::CombineDistanceEntry(const CDistanceEntry& entry, Sign sign)
{
    if (entry.IsEmpty())
        return;
    CombineTotals(entry, sign);
    Totals& sum = MakeTotals();
    sum.distance += entry.Exact(&Totals::distance, entry.m_distance) *
                    SumFactor(UnitKind::Distance, entry.m_distanceUnit, m_distanceUnit, sign);
    // A rounded copy for the field; the next addition starts again from the exact sum.
    m_distance = static_cast<float>(sum.distance);
}

void CDistanceEntry::ResetTotals()
{
    CEntry::ResetTotals();
    // The emptied entry no longer refers to a shoe or a ski, nor to a trail or the weather.
    ClearObjectIds();
    m_distance = 0.0f;
    m_distanceUnit = Unit::Metric;
}

void CDistanceEntry::WidenInto(Totals& totals) const
{
    CEntry::WidenInto(totals);
    totals.distance = m_distance;
}

void CDistanceEntry::Serialize(CArchive& ar)
{
    CEntry::Serialize(ar);
    SerializeObjectIds(ar);
    ar(m_distance, m_distanceUnit);
}

void CDistanceEntry::Export(CExportWriter& out) const
{
    CEntry::Export(out);
    ExportObjectIds(out);
    out(m_distance, m_distanceUnit);
}

void CRunningEntry::Serialize(CArchive& ar)
{
    // Has to run first, since the list skipped below follows the distance and its unit in the
    // file.
    CDistanceEntry::Serialize(ar);
    // Older diaries hold a list here that has lost its meaning.
    if (ar.IsLoading() && ar.Version() < 23)
        SkipObjectList(ar);
}
