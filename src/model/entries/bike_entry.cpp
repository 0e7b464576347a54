/*
 * Keeps the distances, odometer readings and correction factors of a ride and derives corrected,
 * converted values from them. Setting the trip distance, a reading or a factor also refreshes the
 * used distance, which is not stored and has to follow them. Copying and combining turn an entry
 * into a sum: the exact values then live in the totals, the fields hold rounded copies, and the
 * corrections go back to 1 because they are already in the sum.
 */
#include "model/entries/bike_entry.h"

#include <cmath>

void CBikeEntry::SetTripDistance(float distance)
{
    Store(&Totals::distance, m_tripDistance, distance);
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
    // An odometer that rolled over shows less after the ride than before. With 9990 before and 15
    // after, the difference is -9975; 9990 has four digits, so 10000 is added and 25 remains.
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
    // Without a reading before the ride, the whole odometer value would pass for its distance: 0
    // before and 5000 after would give a ride of 5000.
    const bool hasOdo = odoDistance > 0.0f && GetOdo(OdoReading::Before) > 0.0f;
    // With a trip distance of 50, an odometer distance of 50.05 is within the accuracy and 50
    // counts; with 52 the odometer wins.
    m_usedDistance = hasOdo && odoDistance - distance > kReadingAccuracy ? odoDistance : distance;
}

void CBikeEntry::WidenInto(Totals& totals) const
{
    CEntry::WidenInto(totals);
    // The uncorrected distance, since GetCorrectedDistance applies the factor to whatever the
    // totals hold.
    totals.distance = m_tripDistance;
    totals.altitude = m_altitude;
    totals.cadence = m_cadence;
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
    const double tripDistance = source.GetCorrectedDistance();
    m_tripDistance = static_cast<float>(tripDistance);
    // The copied distance already contains the source's correction; keeping the factor would apply
    // it twice.
    m_corrections = kUncorrected;
    m_usedDistance = source.m_usedDistance;
    m_timeFromAverageSpeed = source.m_timeFromAverageSpeed;
    // A new ride holds what the file would, unless the corrected distance needs more.
    if (purpose == CopyAs::Accumulator || FindTotals() || m_tripDistance != tripDistance) {
        Totals& totals = MakeTotals();
        totals.distance = tripDistance;
        totals.altitude = source.Exact(&Totals::altitude, source.m_altitude);
        totals.odoDistanceSum = purpose == CopyAs::Accumulator ? source.GetCorrectedOdoDistance() : 0.0f;
    }
}

void CBikeEntry::CombineRide(const CBikeEntry& entry, Sign sign)
{
    if (entry.IsEmpty())
        return;
    CombineTotals(entry, sign);
    Totals& sum = MakeTotals();
    const Totals* from = entry.FindTotals();
    // Carries both the sign and the unit conversion, so the sums below only ever add.
    const double factor = SumFactor(UnitKind::Distance, entry.m_distanceUnit, m_distanceUnit, sign);
    const double odoDistanceSum = from ? from->odoDistanceSum : 0.0;
    const float odoDistance = entry.GetCorrectedOdoDistance();
    // Assigned, not added to, because this entry's own correction has to go into the sum as well.
    // The factors must therefore not be reset before this point.
    sum.distance = GetCorrectedDistance() + factor * entry.GetCorrectedDistance();
    // A ride brings its own odometer distance and an accumulator the sum it has gathered, so one
    // expression serves both.
    sum.odoDistanceSum += GetCorrectedOdoDistance() + factor * (odoDistance + odoDistanceSum);
    m_usedDistance += factor * entry.m_usedDistance;
    sum.altitude += (from ? from->altitude : entry.m_altitude) *
                    SumFactor(UnitKind::Height, entry.m_altitudeUnit, m_altitudeUnit, sign);
    m_tripDistance = static_cast<float>(sum.distance);
    m_altitude = static_cast<float>(sum.altitude);
    m_corrections = kUncorrected;
}

void CBikeEntry::ResetTotals()
{
    // Also marks the entry as empty. The object ids, the odometer readings and the speed unit stay
    // as they are.
    CEntry::ResetTotals();
    m_tripDistance = 0.0f;
    m_altitude = 0.0f;
    m_usedDistance = 0.0;
    m_distanceUnit = Unit::Metric;
    m_altitudeUnit = Unit::Metric;
    m_corrections = kUncorrected;
}

void CBikeEntry::Serialize(CArchive& ar)
{
    CEntry::Serialize(ar);
    SerializeObjectIds(ar);
    ar(m_tripDistance, m_altitude, m_corrections, m_odo, m_maxSpeed, m_wheelIds, m_tireIds);
    ar(m_distanceUnit, m_speedUnit, m_altitudeUnit, m_computerId);
    if (ar.Version() >= 21)
        ar(m_cadence);
    // Has to wait until the distance, readings and factors are read. CEntry::Serialize has marked
    // the entry as a training by then; an empty one would be passed over.
    if (ar.IsLoading())
        UpdateUsedDistance();
}

void CBikeEntry::Export(CExportWriter& out) const
{
    CEntry::Export(out);
    ExportObjectIds(out);
    out(m_tripDistance, m_altitude, m_corrections, m_odo, m_maxSpeed, m_tireIds);
    out(m_distanceUnit, m_speedUnit, m_altitudeUnit, m_cadence);
}
