#pragma once

#include "model/units.h"
#include "platform/archive.h"
#include "platform/export_writer.h"

/// A named point along a trail. A training entry keeps copies of its trail's checkpoints, with their passing times.
class CTrailCheckPoint
{
public:
    static constexpr std::string_view kClassName = "CTrailCheckPoint";

    const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    /// From the start, in the checkpoint's own unit.
    float GetDistance() const { return m_distance; }
    void SetDistance(float distance) { m_distance = distance; }
    float GetDistanceIn(Unit unit) const { return Convert(UnitKind::Distance, m_distance, m_distanceUnit, unit); }

    float GetAltitude() const { return m_altitude; }
    void SetAltitude(float altitude) { m_altitude = altitude; }
    float GetAltitudeIn(Unit unit) const { return Convert(UnitKind::Height, m_altitude, m_altitudeUnit, unit); }

    /// The passing time in seconds; 0 for none, as in a trail's own checkpoints.
    float GetTime() const { return m_passingTime; }
    void SetTime(float seconds) { m_passingTime = seconds; }

    /// Metric for any kind but distance and height.
    Unit GetUnit(UnitKind kind) const;
    std::string GetUnitName(UnitKind kind) const { return ::GetUnitName(kind, GetUnit(kind)); }
    void ChangeUnits(Unit distanceUnit, Unit altitudeUnit);

    bool operator==(const CTrailCheckPoint&) const = default;

    void Serialize(CArchive& ar);
    void Export(CExportWriter& out) const;

private:
    std::string m_name;
    float m_distance = 0.0f;
    float m_altitude = 0.0f;
    float m_passingTime = 0.0f;
    Unit m_distanceUnit = Unit::Metric;
    Unit m_altitudeUnit = Unit::Metric;
};
