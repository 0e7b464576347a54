/*
 * Keeps the maintenance log: entries with their performed types in slots, and a list that looks
 * back for an earlier service. Both searches end in FindLatestBefore, which walks from a given
 * position to the front and takes the first match. Latest therefore means nearest the end, which
 * fits the dates only while the list is in date order.
 */
#include "model/records/maint_entry.h"

namespace {

constexpr std::size_t kTypeCapacityStep = 4;

} // namespace

// Members missing from this list start with the defaults of the class, the distance unit included.
// A new field is copied only if it is added here.
CMaintEntry::CMaintEntry(const CMaintEntry& other)
    : CBaseDate(other), m_typeIds(other.m_typeIds), m_typeCapacity(other.m_typeCapacity),
      m_objectType(other.m_objectType), m_objectId(other.m_objectId), m_timeOfDay(other.m_timeOfDay)
{}

void CMaintEntry::SetTypeId(Id id, std::size_t slot)
{
    // Slot 5 in a fresh entry raises the capacity to 8, but the vector only to 6, with 0 in slots
    // 0 to 4.
    while (m_typeCapacity <= slot)
        m_typeCapacity += kTypeCapacityStep;
    if (m_typeIds.size() <= slot)
        m_typeIds.resize(slot + 1);
    m_typeIds[slot] = id;
}

int CMaintEntry::CountTypeIds() const
{
    return static_cast<int>(std::ranges::count_if(m_typeIds, [](Id id) { return id != 0; }));
}

void CMaintEntry::Serialize(CArchive& ar)
{
    // Storing alters the entry itself: slots 12, 0, 7 become 12, 7, so the 7 moves from slot 2 to
    // slot 1.
    if (ar.IsStoring())
        CompactTypeIds();
    CBaseDate::Serialize(ar);
    ar.Array(m_typeIds);
    ar(m_objectId, m_odo, m_cost, m_usedTime, m_distanceUnit, m_description, m_accountRecordId, m_objectType);
    if (ar.IsLoading())
        m_typeCapacity = m_typeIds.size();
}

void CMaintEntry::Export(CExportWriter& out) const
{
    CBaseDate::Export(out);
    out.Count(m_typeIds.size());
    out.Count(m_typeCapacity);
    for (const Id id : m_typeIds)
        out(id);
    out(m_objectType, m_objectId, m_odo, m_cost, m_usedTime, m_distanceUnit, m_description, m_accountRecordId,
        m_timeOfDay);
}

int CMaintEntryList::CountUsingType(const CMaintType& type) const
{
    return CountIf([&type](const CMaintEntry& entry) { return entry.HasTypeId(type.GetId()); });
}

const CMaintEntry* CMaintEntryList::FindPreviousSameObject(const CMaintEntry& entry, std::size_t slot) const
{
    // Finds the entry's own place first. The search then starts just before it, so that position
    // cannot match.
    for (std::size_t position = FindFirstFrom(entry.GetDate()); position < size(); ++position)
        if ((*this)[position] == entry)
            return FindLatestBefore(position, entry.GetObjectType(), entry.GetObjectId(), entry.GetTypeId(slot));
    return nullptr;
}

const CMaintEntry* CMaintEntryList::FindLatest(MaintObjectType objectType, Id objectId, Id typeId) const
{
    return FindLatestBefore(size(), objectType, objectId, typeId);
}

const CMaintEntry* CMaintEntryList::FindLatestBefore(std::size_t position, MaintObjectType objectType, Id objectId,
                                                     Id typeId) const
{
    while (position > 0) {
        const CMaintEntry& entry = (*this)[--position];
        if (entry.GetObjectType() == objectType && entry.GetObjectId() == objectId && entry.HasTypeId(typeId))
            return &entry;
    }
    return nullptr;
}

void CMaintEntryList::ClearAccountRecord(Id recordId)
{
    for (CMaintEntry& entry : *this) {
        if (entry.GetAccountRecordId() != recordId)
            continue;
        entry.SetAccountRecordId(0);
        entry.Touch();
    }
}
