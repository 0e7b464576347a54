/*
 * Keeps owned records in a vector whose order comes from `Precedes`, beside an index by id that
 * points at the first record of each id. Records enter through `AddRecord`, `AdoptRecord`,
 * `AddRecordsSorted` or `SerializeRecords` and leave through removal or deletion, and each of
 * these paths must bring the index in line before `OnRecordsChanged` runs or the caller gets
 * control. `m_indexedCount` equals the number of records only while no two share an id, which
 * tells a removal whether the index must be rebuilt.
 */
#include "model/base_list.h"

#include <algorithm>
#include <bitset>
#include <utility>

namespace {

constexpr std::uint16_t kListExportTag = 4615;
constexpr std::size_t kHighestId = std::numeric_limits<Id>::max();

} // namespace

void CBaseList::RequireFreeIds(std::size_t count) const
{
    // Subtracting cannot overflow, as adding to the last id could. With three ids left, a count of
    // 3 passes and 4 throws.
    if (count > kHighestId - m_lastId)
        throw CListFullError();
}

bool CBaseList::ContainsSameObject(const CBase& record) const
{
    const CBase* namesake = FindRecord(record.GetId());
    return namesake && namesake->IsSameObject(record);
}

std::optional<std::size_t> CBaseList::FindPosition(Id id) const
{
    // An unknown id looks up as null, which equals no stored pointer, so the search ends at
    // `end()`.
    const auto found = std::ranges::find(m_records, FindRecord(id), &std::unique_ptr<CBase>::get);
    return found == m_records.end() ? std::nullopt : std::optional<std::size_t>(found - m_records.begin());
}

std::size_t CBaseList::FindPlace(const CBase& record) const
{
    // The place is in front of the first record that this one precedes, so a record goes behind
    // its equals.
    return std::ranges::find_if(m_records, [&](const auto& other) { return Precedes(record, *other); }) -
           m_records.begin();
}

void CBaseList::AssignId(CBase& record)
{
    // A record whose own id is free here keeps it, and the last id does not move.
    if (!NeedsId(record))
        return;
    RequireFreeIds();
    record.SetId(++m_lastId);
    Touch();
}

CBase& CBaseList::AddRecord(std::unique_ptr<CBase> record, std::size_t position)
{
    // This must come before indexing: once indexed, the record would find its own id in use and be
    // given another. If no id is left, the throw happens before the vector is touched.
    AssignId(*record);
    CBase& added = AdoptRecord(std::move(record), position);
    Changed();
    return added;
}

CBase& CBaseList::AdoptRecord(std::unique_ptr<CBase> record, std::size_t position)
{
    CBase& adopted = **m_records.insert(m_records.begin() + static_cast<std::ptrdiff_t>(position), std::move(record));
    // When the id is taken, the position decides which holder is first. A record with id 7 put in
    // front of another 7 must take over the slot, so the whole index is rebuilt.
    if (!IndexRecord(adopted))
        IndexRecords();
    return adopted;
}

void CBaseList::AddRecordsSorted(Records records)
{
    // Checked for the whole batch up front, so that a full list throws before the first record is
    // added. Records that will keep their ids are counted too.
    RequireFreeIds(records.size());
    const auto oldCount = std::ssize(m_records);
    for (auto& record : records) {
        AssignId(*record);
        // Indexed at once, so that a later record of the same batch with the same id is seen as a
        // duplicate and gets a new one.
        IndexRecord(*record);
        m_records.push_back(std::move(record));
        Touch();
    }
    const auto precedes = [this](const auto& a, const auto& b) { return Precedes(*a, *b); };
    // Only the new tail is sorted, then merged with the old records, which must already be in
    // order. Both steps are stable, so old records stay ahead of new ones that rank equal.
    std::stable_sort(m_records.begin() + oldCount, m_records.end(), precedes);
    std::inplace_merge(m_records.begin(), m_records.begin() + oldCount, m_records.end(), precedes);
    OnRecordsChanged();
}

void CBaseList::SortRecords()
{
    std::ranges::stable_sort(m_records, [this](const auto& a, const auto& b) { return Precedes(*a, *b); });
    // The new order may change which of several records with one id comes first.
    IndexRecords();
    Changed();
}

std::unique_ptr<CBase> CBaseList::RemoveRecord(const CBase& record)
{
    // Compares addresses, not ids, so an equal copy of a record is not found.
    const auto found = std::ranges::find(m_records, &record, &std::unique_ptr<CBase>::get);
    if (found == m_records.end())
        return nullptr;
    // Taken out before the erase, which would otherwise destroy the record that the caller still
    // refers to.
    std::unique_ptr<CBase> removed = std::move(*found);
    m_records.erase(found);
    UnindexRecord(*removed);
    // The counts differ only if records share an id. With ids 4, 4 and 5, two are indexed;
    // removing a 4 empties its slot and leaves one indexed for two records, so a rebuild lets the
    // other 4 have the slot.
    if (m_indexedCount != m_records.size())
        IndexRecords();
    Changed();
    return removed;
}

CBaseList::Records CBaseList::RemoveAllRecords()
{
    Records removed = std::exchange(m_records, {});
    // The caller may destroy the records at any time, so no pointer to them may stay. The last id
    // is kept, so their ids are not handed out again.
    m_byId.clear();
    m_indexedCount = 0;
    Changed();
    return removed;
}

bool CBaseList::Reinsert(const CBase& record)
{
    std::unique_ptr<CBase> removed = RemoveRecord(record);
    if (!removed)
        return false;
    // `record` stays valid here because ownership moves but the object does not. It is already out
    // of the list, so its place is found among the others alone. `OnRecordsChanged` has by now run
    // once without it and runs again below.
    AdoptRecord(std::move(removed), FindPlace(record));
    Changed();
    return true;
}

bool CBaseList::Delete(const CBase& record)
{
    // The returned pointer dies with this condition and takes the record along, so `record` must
    // not be used below.
    if (!RemoveRecord(record))
        return false;
    Touch();
    return true;
}

std::size_t CBaseList::DeleteByIds(std::span<const Id> ids)
{
    // One bit for every possible id, so no id can be out of range.
    std::bitset<kHighestId + 1> doomed;
    for (const Id id : ids)
        doomed.set(id);
    const std::size_t count = std::erase_if(m_records, [&](const auto& record) { return doomed[record->GetId()]; });
    if (count > 0) {
        // Every record of a doomed id went, and each other one is still the first of its id: only the doomed ids
        // leave the index, which spares a second pass over all the records.
        for (const Id id : ids)
            UnindexId(id);
        Changed();
    }
    return count;
}

void CBaseList::DeleteAll()
{
    RemoveAllRecords();
}

std::vector<Id> CBaseList::CollectSelectedIds() const
{
    std::vector<Id> ids;
    for (const auto& record : m_records)
        if (record->IsSelected())
            ids.push_back(record->GetId());
    return ids;
}

int CBaseList::SelectByIds(std::span<const Id> ids)
{
    std::bitset<kHighestId + 1> wanted;
    // Id 0 stands for no record and selects nothing.
    for (const Id id : ids)
        wanted.set(id, id != 0);
    int count = 0;
    for (const auto& record : m_records) {
        // For ids 3 and 9 and records 3, 5, 3, the first 3 is selected, the others are deselected,
        // and the result is 1.
        record->SetSelected(wanted[record->GetId()]);
        count += wanted[record->GetId()];
        wanted.reset(record->GetId()); // An id names only the first record that has it.
    }
    return count;
}

int CBaseList::SetAllSelected(bool selected)
{
    for (const auto& record : m_records)
        record->SetSelected(selected);
    return static_cast<int>(size());
}

int CBaseList::InvertSelection()
{
    for (const auto& record : m_records)
        record->SetSelected(!record->IsSelected());
    return CountSelected();
}

int CBaseList::CountSelected(bool selected) const
{
    return static_cast<int>(std::ranges::count(m_records, selected, &CBase::IsSelected));
}

void CBaseList::Touch()
{
    m_stamp.Touch();
    m_dirty = true;
}

void CBaseList::Changed()
{
    Touch();
    OnRecordsChanged();
}

bool CBaseList::IndexRecord(CBase& record)
{
    const Id id = record.GetId();
    // Id 9 needs ten slots, as the id itself is the index. New slots start as null.
    if (id >= m_byId.size())
        m_byId.resize(std::size_t{id} + 1);
    // The first to come keeps the slot, so indexing in list order leaves the first record of each
    // id there.
    if (m_byId[id])
        return false;
    m_byId[id] = &record;
    ++m_indexedCount;
    return true;
}

void CBaseList::UnindexRecord(const CBase& record)
{
    UnindexId(record.GetId());
}

void CBaseList::UnindexId(Id id)
{
    if (id >= m_byId.size())
        return;
    // An id that is listed twice or has no record finds the slot empty, so the count drops once
    // per indexed record.
    if (CBase*& slot = m_byId[id]) {
        slot = nullptr;
        --m_indexedCount;
    }
}

void CBaseList::IndexRecords()
{
    std::ranges::fill(m_byId, nullptr);
    m_indexedCount = 0;
    for (const auto& record : m_records)
        IndexRecord(*record);
}

void CBaseList::Serialize(CArchive& ar)
{
    const Id highestId = SerializeRecords(ar);
    ar(m_lastId, m_sortDirection, m_stamp, m_idArraySize, m_idArrayGrowth, m_listText, m_listWord, m_listByte);
    // A damaged or hand-made file may say less, and the next record added would get the id of one that is here.
    if (HandsOutIds())
        m_lastId = std::max(m_lastId, highestId);
    // Reached after both reading and writing; an exception on the way leaves the flag as it was.
    m_dirty = false;
}

Id CBaseList::SerializeRecords(CArchive& ar)
{
    const std::size_t count = ar.Count(m_records.size());
    if (ar.IsStoring()) {
        for (const auto& record : m_records) {
            ar.WriteObjectTag(GetClassNameOf(*record));
            record->Serialize(ar);
        }
        return 0;
    }

    // Each record is indexed while it is at hand. A damaged file leaves the records read so far.
    m_records.clear();
    // With no records left, this only nulls the slots, which still point at the destroyed ones.
    IndexRecords();
    const std::size_t expected =
        std::min(count, kHighestId); // no more than a list can give ids to, whatever a file claims
    m_records.reserve(expected);
    if (m_byId.size() <= expected) // as many distinct ids from 1 up reach at least this far
        m_byId.resize(expected + 1);
    Id highestId = 0;
    while (m_records.size() < count) {
        std::unique_ptr<CBase> record = CreateRecord(ar.ReadObjectTag());
        if (!record)
            throw CArchiveError(CArchiveError::Cause::BadClass);
        // The id is known only once the record has been read, so indexing has to wait until after
        // this.
        record->Serialize(ar);
        highestId = std::max(highestId, record->GetId());
        m_records.push_back(std::move(record));
        IndexRecord(*m_records.back());
    }
    m_byId.shrink_to_fit(); // it grew by halves again while reading
    return highestId;
}

void CBaseList::ExportHeader(CExportWriter& out) const
{
    // The two id array numbers go into the archive form but not into this one.
    out(kListExportTag, m_lastId, m_sortDirection, m_stamp, m_listText, m_listWord, m_listByte);
}

void CBaseList::Export(CExportWriter& out) const
{
    ExportHeader(out);
    out.Count(size());
    for (const auto& record : m_records)
        record->Export(out);
}
