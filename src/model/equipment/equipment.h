#pragma once

#include "model/id_bit_array.h"
#include "model/record_list.h"

/// What the items of an equipment type are fixed to.
enum class AttachKind : std::uint16_t { Bike, Wheel, Tire };

class CEquipmentType : public CBaseName
{
public:
    static constexpr std::string_view kClassName = "CEquipmentType";

    using CBaseName::CBaseName;

    AttachKind GetAttachKind() const { return m_attachKind; }
    void SetAttachKind(AttachKind kind) { m_attachKind = kind; }
    /// The most items of this type that one bike, wheel or tire may carry.
    std::uint16_t GetMaxAttached() const { return m_maxAttached; }
    void SetMaxAttached(std::uint16_t count) { m_maxAttached = count; }

    /// How many items of this type the last `RecordUsage` marked. Files have it in the place of the selected flag.
    int GetUsageCount() const { return GetSelectedByte(); }
    void CountUsage() { SetSelectedByte(GetSelectedByte() + 1); }

    void Serialize(CArchive& ar) override;
    void Export(CExportWriter& out) const override;

private:
    AttachKind m_attachKind = AttachKind::Bike;
    std::uint16_t m_maxAttached = 1;
};

class CEquipmentTypeList : public CRecordList<CEquipmentType, CBaseNameList>
{
public:
    void ResetUsageCounts() { SetAllSelected(false); }
};

/// An accessory on a bike, wheel or tire, and the rides made with it.
class CEquipment : public CBaseName
{
public:
    static constexpr std::string_view kClassName = "CEquipment";

    CEquipment() = default;
    using CBaseName::CBaseName;
    /// The copy is not attached, not conditional and unused; an assignment takes all that.
    CEquipment(const CEquipment& other);
    CEquipment& operator=(const CEquipment&) = default;

    Id GetTypeId() const { return m_typeId; }
    void SetTypeId(Id id) { m_typeId = id; }
    /// A bike, wheel or tire, as the type says; 0 for none.
    Id GetAttachedId() const { return m_attachedId; }
    void SetAttachedId(Id id) { m_attachedId = id; }
    /// The use of a conditional item is confirmed ride by ride.
    bool IsConditional() const { return m_conditional; }
    void SetConditional(bool conditional) { m_conditional = conditional; }
    bool IsActive() const { return m_active; }
    void SetActive(bool active) { m_active = active; }
    const std::string& GetDescription() const { return m_description; }
    void SetDescription(std::string description) { m_description = std::move(description); }

    bool IsUsedBy(Id entryId) const { return m_usage.IsSet(entryId); }
    void SetUsedBy(Id entryId, bool on) { m_usage.SetBit(entryId, on); }
    int GetUsageCount() const { return m_usage.CountSet(); }
    CIDBitArray& GetUsage() { return m_usage; }
    const CIDBitArray& GetUsage() const { return m_usage; }
    void ClearUsage() { m_usage.ClearAll(); }

    void Serialize(CArchive& ar) override;
    void Export(CExportWriter& out) const override;

private:
    Id m_typeId = 0;
    Id m_attachedId = 0;
    bool m_conditional = false;
    bool m_active = true;
    std::string m_description;
    CIDBitArray m_usage;
};

/// What a ride was made with; 0 for none.
struct RideParts
{
    Id bike = 0;
    Id frontWheel = 0;
    Id backWheel = 0;
    Id frontTire = 0;
    Id backTire = 0;
};

/// The equipment found on a ride's parts: the bike's first, then the wheels', then the tires'.
struct RecordedUsage
{
    std::vector<Id> usedIds;    ///< The items that now count the ride.
    std::vector<Id> candidates; ///< The conditional items, for the user to confirm.
};

class CEquipmentList : public CRecordList<CEquipment, CBaseNameList>
{
public:
    enum class Among { All, Selected };

    /// Counts a new ride for the unconditional items on its parts, and those items in their types.
    RecordedUsage RecordUsage(CEquipmentTypeList& types, Id entryId, const RideParts& parts);
    /// Takes a ride that is being deleted out of every item's usage.
    void ForgetEntry(Id entryId);

    int CountOfType(Id typeId) const;
    int CountAttached(Id typeId, Id objectId, Among among = Among::All) const;

private:
    void MarkUsage(CEquipmentTypeList& types, AttachKind kind, Id objectId, Id entryId, RecordedUsage& usage);
};
