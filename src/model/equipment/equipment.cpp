/*
 * Records which items of equipment were on the parts of a ride. `RecordUsage` takes the bike,
 * wheels and tires in turn, and `MarkUsage` either counts the ride for each item attached there or
 * offers the item as a candidate. The item keeps the ride in its usage, while its type counts only
 * the items marked by the latest call.
 */
#include "model/equipment/equipment.h"

namespace {

constexpr int kConditionalVersion = 19;

} // namespace

void CEquipmentType::Serialize(CArchive& ar)
{
    CBaseName::Serialize(ar);
    ar(m_attachKind, m_maxAttached);
}

void CEquipmentType::Export(CExportWriter& out) const
{
    CBaseName::Export(out);
    out(m_attachKind, m_maxAttached);
}

CEquipment::CEquipment(const CEquipment& other)
    : CBaseName(other), m_typeId(other.m_typeId), m_active(other.m_active), m_description(other.m_description)
{}

void CEquipment::Serialize(CArchive& ar)
{
    CBaseName::Serialize(ar);
    ar(m_typeId, m_attachedId, m_active, m_description);
    // An older file leaves the flag as it is, which is false for a new item. The flag must be read
    // before the usage, as it lies between the description and the usage.
    if (ar.Version() >= kConditionalVersion)
        ar(m_conditional);
    ar(m_usage);
}

void CEquipment::Export(CExportWriter& out) const
{
    CBaseName::Export(out);
    out(m_typeId, m_attachedId, m_conditional, m_active, m_description, m_usage);
}

RecordedUsage CEquipmentList::RecordUsage(CEquipmentTypeList& types, Id entryId, const RideParts& parts)
{
    // The counts share a byte with the selected flag of the types, so recording a ride also drops
    // any selection made among them.
    types.ResetUsageCounts();
    RecordedUsage usage;
    MarkUsage(types, AttachKind::Bike, parts.bike, entryId, usage);
    for (const Id wheel : {parts.frontWheel, parts.backWheel})
        MarkUsage(types, AttachKind::Wheel, wheel, entryId, usage);
    for (const Id tire : {parts.frontTire, parts.backTire})
        MarkUsage(types, AttachKind::Tire, tire, entryId, usage);
    return usage;
}

void CEquipmentList::MarkUsage(CEquipmentTypeList& types, AttachKind kind, Id objectId, Id entryId,
                               RecordedUsage& usage)
{
    // Items that are not attached have 0 as their attached id, so without this return a ride
    // without a front tire would match loose tire equipment.
    if (objectId == 0)
        return;
    for (CEquipment& item : *this) {
        CEquipmentType* type = types.FindById(item.GetTypeId());
        // Comparing the kind as well keeps an item on wheel 3 from counting a ride made with bike
        // 3.
        if (item.GetAttachedId() != objectId || !type || type->GetAttachKind() != kind)
            continue;
        // A conditional item is only reported: neither its usage nor the count of its type changes
        // here.
        if (item.IsConditional()) {
            usage.candidates.push_back(item.GetId());
            continue;
        }
        item.SetUsedBy(entryId, true);
        usage.usedIds.push_back(item.GetId());
        type->CountUsage();
    }
}

void CEquipmentList::ForgetEntry(Id entryId)
{
    for (CEquipment& item : *this)
        if (item.IsUsedBy(entryId))
            item.SetUsedBy(entryId, false);
}

int CEquipmentList::CountOfType(Id typeId) const
{
    return CountIf([typeId](const CEquipment& item) { return item.GetTypeId() == typeId; });
}

int CEquipmentList::CountAttached(Id typeId, Id objectId, Among among) const
{
    return CountIf([=](const CEquipment& item) {
        return item.GetTypeId() == typeId && item.GetAttachedId() == objectId &&
               (among == Among::All || item.IsSelected());
    });
}
