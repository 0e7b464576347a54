/*
 * Gives a checkpoint its unit changes and its storage; distance and altitude each carry a unit of
 * their own, stored right after the value it belongs to.
 */
#include "model/objects/trail_check_point.h"

Unit CTrailCheckPoint::GetUnit(UnitKind kind) const
{
    switch (kind) {
    case UnitKind::Distance: return m_distanceUnit;
    case UnitKind::Height: return m_altitudeUnit;
    default: return Unit::Metric;
    }
}

void CTrailCheckPoint::ChangeUnits(Unit distanceUnit, Unit altitudeUnit)
{
    // Each value is converted before its unit is replaced, because the conversion takes the old
    // unit as its source.
    m_distance = GetDistanceIn(distanceUnit);
    m_distanceUnit = distanceUnit;
    m_altitude = GetAltitudeIn(altitudeUnit);
    m_altitudeUnit = altitudeUnit;
}

void CTrailCheckPoint::Serialize(CArchive& ar)
{
    ar(m_name);
    ar(m_distance, m_passingTime, AsWord(m_distanceUnit), m_altitude, AsWord(m_altitudeUnit));
}

void CTrailCheckPoint::Export(CExportWriter& out) const
{
    out(m_name, m_distance, m_passingTime, m_distanceUnit, m_altitude, m_altitudeUnit);
}
