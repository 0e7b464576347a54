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
}

void CDistanceEntry::CombineDistanceEntry(const CDistanceEntry& entry, Sign sign)
{
    if (entry.IsEmpty())
        return;
    CombineTotals(entry, sign);
    m_distance += entry.m_distance * SumFactor(UnitKind::Distance, entry.m_distanceUnit, m_distanceUnit, sign);
}

void CDistanceEntry::ResetTotals()
{
    CEntry::ResetTotals();
    ClearObjectIds();
    m_distance = 0.0;
    m_distanceUnit = Unit::Metric;
}

void CDistanceEntry::Serialize(CArchive& ar)
{
    CEntry::Serialize(ar);
    SerializeObjectIds(ar);
    ar(AsFloat(m_distance), m_distanceUnit);
}

void CDistanceEntry::Export(CExportWriter& out) const
{
    CEntry::Export(out);
    ExportObjectIds(out);
    out(AsFloat(m_distance), m_distanceUnit);
}

void CRunningEntry::Serialize(CArchive& ar)
{
    CDistanceEntry::Serialize(ar);
    // Older diaries hold a list here that has lost its meaning.
    if (ar.IsLoading() && ar.Version() < 23)
        SkipObjectList(ar);
}
