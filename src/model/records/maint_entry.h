#pragma once

#include "model/records/maint_type.h"
#include "model/units.h"

/// An entry of the maintenance log: what was done to which object, and what it took.
class CMaintEntry : public CBaseDate
{
public:
    static constexpr std::string_view kClassName = "CMaintEntry";

    CMaintEntry() = default;
    /// The same services for the same object, with no reading, cost, time, description or accounting record yet.
    CMaintEntry(const CMaintEntry& other);
    CMaintEntry& operator=(const CMaintEntry&) = default;

    /// The maintenance types performed, by slot. An empty slot holds 0, until the entry is compacted or stored.
    const std::vector<Id>& GetTypeIds() const { return m_typeIds; }
    /// 0 beyond the last slot.
    Id GetTypeId(std::size_t slot) const { return slot < m_typeIds.size() ? m_typeIds[slot] : 0; }
    /// Adds empty slots as needed.
    void SetTypeId(Id id, std::size_t slot);
    bool HasTypeId(Id id) const { return std::ranges::find(m_typeIds, id) != m_typeIds.end(); }
    /// Empty slots do not count.
    int CountTypeIds() const;
    void ClearTypeIds() { m_typeIds.clear(); }
    void CompactTypeIds() { std::erase(m_typeIds, 0); }

    MaintObjectType GetObjectType() const { return m_objectType; }
    void SetObjectType(MaintObjectType type) { m_objectType = type; }
    Id GetObjectId() const { return m_objectId; }
    void SetObjectId(Id id) { m_objectId = id; }
    float GetOdo() const { return m_odo; }
    void SetOdo(float odo) { m_odo = odo; }
    float GetOdoInUnit(Unit unit) const { return Convert(UnitKind::Distance, m_odo, m_distanceUnit, unit); }
    Unit GetDistanceUnit() const { return m_distanceUnit; }
    void SetDistanceUnit(Unit unit) { m_distanceUnit = unit; }
    float GetCost() const { return m_cost; }
    void SetCost(float cost) { m_cost = cost; }
    /// In seconds.
    float GetUsedTime() const { return m_usedTime; }
    void SetUsedTime(float time) { m_usedTime = time; }
    const std::string& GetDescription() const { return m_description; }
    void SetDescription(std::string description) { m_description = std::move(description); }
    /// The accounting record that was made for the cost.
    Id GetAccountRecordId() const { return m_accountRecordId; }
    void SetAccountRecordId(Id id) { m_accountRecordId = id; }
    /// Seconds after midnight. Only the export has this field.
    void SetTimeOfDay(float seconds) { m_timeOfDay = seconds; }

    void Serialize(CArchive& ar) override;
    void Export(CExportWriter& out) const override;

private:
    std::vector<Id> m_typeIds;
    std::size_t m_typeCapacity = 0; ///< Without effect, but part of the export.
    MaintObjectType m_objectType = MaintObjectType::Bike;
    Id m_objectId = 0;
    float m_odo = 0.0f;
    float m_cost = 0.0f;
    float m_usedTime = 0.0f;
    Unit m_distanceUnit = Unit::Metric;
    std::string m_description;
    Id m_accountRecordId = 0;
    float m_timeOfDay = 0.0f;
};

class CMaintEntryList : public CRecordList<CMaintEntry, CBaseDateList>
{
public:
    /// The number of entries that hold the type in any slot.
    int CountUsingType(const CMaintType& type) const;
    /// The last time before `entry` that its object got the service in that slot; null when there is none.
    const CMaintEntry* FindPreviousSameObject(const CMaintEntry& entry, std::size_t slot) const;
    /// The last time that the object got the service; null when there is none.
    const CMaintEntry* FindLatest(MaintObjectType objectType, Id objectId, Id typeId) const;
    /// Detaches and touches the entries of an accounting record.
    void ClearAccountRecord(Id recordId);

private:
    const CMaintEntry* FindLatestBefore(std::size_t position, MaintObjectType objectType, Id objectId, Id typeId) const;
};
