#include "model/entries/bike_entry.h"

#include <cmath>

void CBikeEntry::SetTripDistance(float distance)
{
    m_tripDistance = distance;
    UpdateUsedDistance();
}

void CBikeEntry::SetOdo(OdoReading reading, float value)
{
    m_odo[Index(reading)] = value;
    UpdateUsedDistance();
}

void CBikeEntry::SetCorrection(float factor, Correction kind)
{
    m_corrections[Index(kind)] = factor;
    UpdateUsedDistance();
}

float CBikeEntry::GetOdoDifference() const
{
    const auto [before, after] = m_odo;
    if (after == 0.0f)
        return 0.0f;
    double difference = static_cast<double>(after) - before;
    if (difference < 0.0 && before > 0.0f) {
        const double digits = std::floor(std::log10(static_cast<double>(before))) + 1.0;
        difference += std::pow(10.0, digits);
    }
    return static_cast<float>(difference);
}

void CBikeEntry::UpdateUsedDistance()
{
    if (IsEmpty())
        return;
    constexpr float kReadingAccuracy = 0.1f;
    const auto distance = static_cast<float>(GetCorrectedDistance());
    const float odoDistance = GetCorrectedOdoDistance();
    const bool hasOdo = odoDistance > 0.0f && GetOdo(OdoReading::Before) > 0.0f;
    m_usedDistance = hasOdo && odoDistance - distance > kReadingAccuracy ? odoDistance : distance;
}

float CBikeEntry::InUnit(double distance, Unit unit) const
{
    return Convert(UnitKind::Distance, Measured(distance), m_distanceUnit, unit);
}

float CBikeEntry::GetAccumAltitudeIn(Unit unit) const
{
    return Convert(UnitKind::Height, GetAccumAltitude(), m_altitudeUnit, unit);
}

Unit CBikeEntry::GetUnit(UnitKind kind) const
{
    switch (kind) {
    case UnitKind::Distance: return m_distanceUnit;
    case UnitKind::Height: return m_altitudeUnit;
    case UnitKind::Speed: return m_speedUnit;
    default: return CEntry::GetUnit(kind);
    }
}

void CBikeEntry::SetUnits(Unit distance, Unit altitude, Unit speed, Unit temperature)
{
    m_distanceUnit = distance;
    m_altitudeUnit = altitude;
    m_speedUnit = speed;
    SetTemperatureUnit(temperature);
}

void CBikeEntry::CopyFromBikeEntry(const CBikeEntry& source, CopyAs purpose)
{
    if (!CopyFrom(source))
        return;
    CopyObjectIdsFrom(source);
    m_altitude = source.m_altitude;
    m_distanceUnit = source.m_distanceUnit;
    m_altitudeUnit = source.m_altitudeUnit;
    m_speedUnit = source.m_speedUnit;
    m_tripDistance = source.GetCorrectedDistance();
    m_corrections = kUncorrected;
    m_odoDistanceSum = purpose == CopyAs::Accumulator ? source.GetCorrectedOdoDistance() : 0.0f;
    m_usedDistance = source.m_usedDistance;
    m_timeFromAverageSpeed = source.m_timeFromAverageSpeed;
}

void CBikeEntry::CombineRide(const CBikeEntry& entry, Sign sign)
{
    if (entry.IsEmpty())
        return;
    CombineTotals(entry, sign);
    const double factor = SumFactor(UnitKind::Distance, entry.m_distanceUnit, m_distanceUnit, sign);
    m_tripDistance = GetCorrectedDistance() + factor * entry.GetCorrectedDistance();
    m_odoDistanceSum += GetCorrectedOdoDistance() + factor * (entry.GetCorrectedOdoDistance() + entry.m_odoDistanceSum);
    m_usedDistance += factor * entry.m_usedDistance;
    m_altitude += entry.m_altitude * SumFactor(UnitKind::Height, entry.m_altitudeUnit, m_altitudeUnit, sign);
    m_corrections = kUncorrected;
}

void CBikeEntry::ResetTotals()
{
    CEntry::ResetTotals();
    m_tripDistance = 0.0;
    m_altitude = 0.0;
    m_odoDistanceSum = 0.0;
    m_usedDistance = 0.0;
    m_distanceUnit = Unit::Metric;
    m_altitudeUnit = Unit::Metric;
    m_corrections = kUncorrected;
}

void CBikeEntry::Serialize(CArchive& ar)
{
    CEntry::Serialize(ar);
    SerializeObjectIds(ar);
    ar(AsFloat(m_tripDistance), AsFloat(m_altitude), m_corrections, m_odo, m_maxSpeed, m_wheelIds, m_tireIds);
    ar(m_distanceUnit, m_speedUnit, m_altitudeUnit, m_computerId);
    if (ar.Version() >= 21)
        ar(AsWord(m_cadence));
    if (ar.IsLoading())
        UpdateUsedDistance();
}

void CBikeEntry::Export(CExportWriter& out) const
{
    CEntry::Export(out);
    ExportObjectIds(out);
    out(AsFloat(m_tripDistance), AsFloat(m_altitude), m_corrections, m_odo, m_maxSpeed, m_tireIds);
    out(m_distanceUnit, m_speedUnit, m_altitudeUnit, AsWord(m_cadence));
}
