/*
 * Describes a route with its checkpoints, measurements and riding options, and keeps the list of
 * routes. Length and altitudes are plain numbers that mean something only together with the
 * trail's two units. The getters ending in "In" convert on the fly and leave the trail as it is,
 * while ChangeUnits rewrites the numbers, the units and the checkpoints together. The list applies
 * that to each trail that needs it.
 */
#pragma once

#include "model/objects/kadz_object.h"
#include "model/objects/trail_check_point.h"

// Each flag is one bit of the stored byte, so flags combine freely. A new one needs an unused bit,
// and the existing values must stay, as files hold them.
enum class TrailFlag : std::uint8_t { Stationary = 0x1, UsesFrontWheelTire = 0x2, UsesBackWheelTire = 0x4 };

/// A route. Its length and altitudes are in its own units.
class CTrail : public CKadzObject
{
public:
    static constexpr std::string_view kClassName = "CTrail";
    static constexpr int kMinSkillLevel = 1;
    static constexpr int kMaxSkillLevel = 9;

    explicit CTrail(Sport sport = Sport::Bicycle) : CKadzObject(ObjectKind::Trail, sport) {}
    explicit CTrail(std::string name, Sport sport = Sport::Bicycle)
        : CKadzObject(ObjectKind::Trail, sport, std::move(name))
    {}

    /// Whoever edits them keeps them in the order of their distances.
    std::vector<CTrailCheckPoint>& GetCheckpoints() { return m_checkpoints; }
    const std::vector<CTrailCheckPoint>& GetCheckpoints() const { return m_checkpoints; }
    std::size_t GetCheckpointCount() const { return m_checkpoints.size(); }
    void DeleteCheckpoints() { m_checkpoints.clear(); }

    const std::string& GetMapRef() const { return m_mapRef; }
    void SetMapRef(std::string mapRef) { m_mapRef = std::move(mapRef); }
    // Refers to a road condition by id, 0 until one is set.
    Id GetDefaultRoadConditionId() const { return m_defaultRoadConditionId; }
    void SetDefaultRoadConditionId(Id id) { m_defaultRoadConditionId = id; }
    int GetSkillLevel() const { return m_skillLevel; }
    /// Ignores a level out of range.
    void SetSkillLevel(int level);

    float GetLength() const { return m_length; }
    // Taken to be in the current distance unit; nothing is converted.
    void SetLength(float length) { m_length = length; }
    // The trail's own unit is the source, so the result is right only while the length and its
    // unit belong together.
    float GetLengthIn(Unit unit) const { return Convert(UnitKind::Distance, m_length, m_distanceUnit, unit); }
    float GetMaxAltitude() const { return m_maxAltitude; }
    void SetMaxAltitude(float altitude) { m_maxAltitude = altitude; }
    float GetMaxAltitudeIn(Unit unit) const { return ConvertAltitude(m_maxAltitude, unit); }
    float GetMinAltitude() const { return m_minAltitude; }
    void SetMinAltitude(float altitude) { m_minAltitude = altitude; }
    float GetMinAltitudeIn(Unit unit) const { return ConvertAltitude(m_minAltitude, unit); }
    // Converted as a height like the other two, so it follows the altitude unit and not the
    // distance unit.
    float GetAccumAltitude() const { return m_accumAltitude; }
    void SetAccumAltitude(float altitude) { m_accumAltitude = altitude; }
    float GetAccumAltitudeIn(Unit unit) const { return ConvertAltitude(m_accumAltitude, unit); }

    Unit GetDistanceUnit() const { return m_distanceUnit; }
    // Only relabels: a length of 10 stays 10 and now counts in the new unit. Suits filling in a
    // new trail; for one that has values, use ChangeUnits.
    void SetDistanceUnit(Unit unit) { m_distanceUnit = unit; }
    Unit GetAltitudeUnit() const { return m_altitudeUnit; }
    void SetAltitudeUnit(Unit unit) { m_altitudeUnit = unit; }
    /// Converts the trail and its checkpoints, which the setters of the units do not, and touches it.
    void ChangeUnits(Unit distanceUnit, Unit altitudeUnit);

    bool IsMultipleStage() const { return m_multipleStage; }
    void SetMultipleStage(bool on) { m_multipleStage = on; }
    // Tests a single bit, so the other flags do not affect the answer.
    bool TestFlag(TrailFlag flag) const { return (m_flags & static_cast<std::uint8_t>(flag)) != 0; }
    void SetFlag(TrailFlag flag, bool on);
    bool IsStationary() const { return TestFlag(TrailFlag::Stationary); }
    void SetStationary(bool on) { SetFlag(TrailFlag::Stationary, on); }
    bool UsesFrontWheelTire() const { return TestFlag(TrailFlag::UsesFrontWheelTire); }
    void SetUsesFrontWheelTire(bool on) { SetFlag(TrailFlag::UsesFrontWheelTire, on); }
    bool UsesBackWheelTire() const { return TestFlag(TrailFlag::UsesBackWheelTire); }
    void SetUsesBackWheelTire(bool on) { SetFlag(TrailFlag::UsesBackWheelTire, on); }

    void Serialize(CArchive& ar) override;
    void Export(CExportWriter& out) const override;

private:
    // One field list for Serialize and Export. Its order is the order in the file, so a field
    // added or moved here changes the format.
    template <class Self, class Stream>
    static void TransferFields(Self& self, Stream& stream);
    // Reads m_altitudeUnit as the source, so ChangeUnits calls it for all three altitudes before
    // it replaces that unit.
    float ConvertAltitude(float altitude, Unit unit) const
    {
        return Convert(UnitKind::Height, altitude, m_altitudeUnit, unit);
    }

    std::vector<CTrailCheckPoint> m_checkpoints;
    std::string m_mapRef;
    float m_maxAltitude = 0.0f;
    float m_minAltitude = 0.0f;
    float m_accumAltitude = 0.0f;
    float m_length = 0.0f;
    // Starts at the lowest valid level, as 0 lies outside the range that SetSkillLevel accepts.
    std::uint16_t m_skillLevel = kMinSkillLevel;
    bool m_multipleStage = false;
    Unit m_distanceUnit = Unit::Metric;
    Unit m_altitudeUnit = Unit::Metric;
    Id m_defaultRoadConditionId = 0;
    // A new trail wears both tires and is not stationary, which makes 0x6.
    std::uint8_t m_flags = static_cast<std::uint8_t>(TrailFlag::UsesFrontWheelTire) |
                           static_cast<std::uint8_t>(TrailFlag::UsesBackWheelTire);
};

class CTrailList : public CRecordList<CTrail, CKadzObjectList>
{
public:
    // Each of these three sports has its own default trail: one set for skiing leaves the one for
    // running as it was.
    CTrailList() : CRecordList("trail", {Sport::Bicycle, Sport::Running, Sport::Ski}) {}

    /// Converts the trails that have other units, and returns their number.
    int ChangeUnits(Unit distanceUnit, Unit altitudeUnit);
};
