#pragma once

#include "model/id_bit_array.h"
#include "model/record_list.h"
#include "model/tooth_counts.h"

/// A file may hold other values, which count as unknown.
enum class WheelType : std::uint16_t { Unknown, Front, Back };

enum class WheelSide { Left, Right };

/// What the length of a wheel's spokes follows from. Lengths are in millimetres.
struct SpokeGeometry
{
    double rimDiameter = 0.0;
    double rightHubDiameter = 0.0;
    double leftHubDiameter = 0.0;
    double rightFlangeSpacing = 0.0;
    double leftFlangeSpacing = 0.0;
    double spokeHoleDiameter = 0.0;
    double crossPattern = 0.0;
    double spokeCount = 0.0;

    /// 0 for a wheel without spokes.
    double GetSpokeLength(WheelSide side) const;
    bool operator==(const SpokeGeometry&) const = default;
};

class CWheel : public CBaseName
{
public:
    static constexpr std::string_view kClassName = "CWheel";
    static constexpr int kMaxCogs = 10;

    using CBaseName::CBaseName;

    const std::string& GetDescription() const { return m_description; }
    void SetDescription(std::string description) { m_description = std::move(description); }
    WheelType GetWheelType() const { return m_wheelType; }
    void SetWheelType(WheelType type) { m_wheelType = type; }
    bool IsFront() const { return m_wheelType == WheelType::Front; }
    /// "front", "back" or "unknown".
    std::string GetTypeName(bool capitalised) const;
    Id GetTireId() const { return m_tireId; }
    void SetTireId(Id id) { m_tireId = id; }
    bool IsDisabled() const { return m_disabled; }
    void SetDisabled(bool disabled) { m_disabled = disabled; }
    bool IsActive() const { return !m_disabled; }

    /// In millimetres.
    float GetCircumference() const { return m_circumference; }
    void SetCircumference(float circumference) { m_circumference = circumference; }
    const SpokeGeometry& GetGeometry() const { return m_geometry; }
    void SetGeometry(const SpokeGeometry& geometry) { m_geometry = geometry; }
    double GetSpokeLength(WheelSide side) const { return m_geometry.GetSpokeLength(side); }
    /// Takes the spoke geometry and the circumference, without touching the wheel.
    void CopyGeometryFrom(const CWheel& source);
    bool IsSameGeometry(const CWheel& other) const { return m_geometry == other.m_geometry; }
    bool IsGeometryChanged(const CWheel& other) const { return !IsSameGeometry(other); }

    int GetCogCount() const { return m_cogs.GetCount(); }
    void SetCogCount(int count) { m_cogs.SetCount(count); }
    int GetCogTeeth(std::size_t index) const { return m_cogs.GetTeeth(index); }
    void SetCogTeeth(std::size_t index, std::uint16_t teeth) { m_cogs.SetTeeth(index, teeth); }
    float GetWheelSize() const { return m_wheelSize; }
    void SetWheelSize(float size) { m_wheelSize = size; }
    /// Takes the cogs and the wheel size, and touches the wheel.
    void CopyGearingFrom(const CWheel& source);
    bool IsSameGearing(const CWheel& other) const { return m_cogs == other.m_cogs && m_wheelSize == other.m_wheelSize; }

    /// Only the export lists a wheel's rides with the wheel, and fills them in beforehand.
    bool IsUsedBy(Id entryId) const { return m_usage.IsSet(entryId); }
    void SetUsedBy(Id entryId, bool on) { m_usage.SetBit(entryId, on); }
    void ClearUsage() { m_usage = CIDBitArray(); }

    void Serialize(CArchive& ar) override;
    void Export(CExportWriter& out) const override;

private:
    template <class Self, class Stream>
    static void TransferFields(Self& self, Stream& stream);

    std::string m_description;
    WheelType m_wheelType = WheelType::Unknown;
    Id m_tireId = 0;
    bool m_disabled = false;
    SpokeGeometry m_geometry;
    CToothCounts<kMaxCogs> m_cogs;
    float m_wheelSize = 0.0f;
    float m_circumference = 0.0f;
    CIDBitArray m_usage;
};

class CWheelList : public CRecordList<CWheel, CBaseNameList>
{
public:
    /// The first wheel that carries the tire; null for id 0.
    CWheel* FindByTireId(Id tireId);
    const CWheel* FindByTireId(Id tireId) const;
    /// Takes the tire off every wheel, without touching them, and returns their number.
    int ClearTireId(Id tireId);
};
