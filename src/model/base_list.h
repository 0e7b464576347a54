#pragma once

#include "model/base.h"

#include <memory>
#include <optional>
#include <span>

/// Thrown by an add that needs an id when the list has handed out the last one. The list is left as it was.
class CListFullError : public std::runtime_error
{
public:
    CListFullError() : std::runtime_error("the list has no id left") {}
};

/// Owns records, keeps them in order and hands out their ids. `CRecordList` puts a typed face on it.
class CBaseList
{
public:
    CBaseList() = default;
    CBaseList(const CBaseList&) = delete;
    CBaseList& operator=(const CBaseList&) = delete;
    virtual ~CBaseList() = default;

    std::size_t size() const { return m_records.size(); }
    bool empty() const { return m_records.empty(); }

    /// The highest id handed out so far.
    Id GetLastId() const { return m_lastId; }
    /// Throws `CListFullError` unless `count` more records can be added.
    void RequireFreeIds(std::size_t count = 1) const;
    bool IsIdUsed(Id id) const { return FindRecord(id) != nullptr; }
    bool ContainsSameObject(const CBase& record) const;
    /// The index of the record with that id.
    std::optional<std::size_t> FindPosition(Id id) const;

    /// Moves a record to where it belongs after a change of its name or date. False when it is not in the list.
    bool Reinsert(const CBase& record);
    /// Destroys the record. False when it is not in the list.
    bool Delete(const CBase& record);
    /// Destroys the records with these ids in one pass, and returns their number.
    std::size_t DeleteByIds(std::span<const Id> ids);
    void DeleteAll();

    std::vector<Id> CollectSelectedIds() const;
    /// Selects exactly the records with these ids, and returns their number.
    int SelectByIds(std::span<const Id> ids);
    /// Returns the number of records.
    int SetAllSelected(bool selected);
    /// Returns the number now selected.
    int InvertSelection();
    int CountSelected(bool selected = true) const;

    void Touch();
    bool IsDirty() const { return m_dirty; }
    CDate GetCreatedDate() const { return m_stamp.GetCreatedDate(); }
    CDate GetModifiedDate() const { return m_stamp.GetModifiedDate(); }
    std::uint32_t GetRevision() const { return m_stamp.GetRevision(); }

    /// Reading replaces the records. A derived list's own fields follow this form.
    virtual void Serialize(CArchive& ar);
    /// The header, the count and the records.
    virtual void Export(CExportWriter& out) const;

protected:
    using Records = std::vector<std::unique_ptr<CBase>>;

    /// The list's order. A record goes behind those that it does not precede; by default, to the end.
    virtual bool Precedes(const CBase&, const CBase&) const { return false; }
    /// The index at which the record belongs.
    virtual std::size_t FindPlace(const CBase& record) const;
    /// Called after records were added, removed or moved, but not after reading.
    virtual void OnRecordsChanged() {}
    /// False for a list whose records bring their ids, which its last id then has no say in.
    virtual bool HandsOutIds() const { return true; }

    virtual std::string_view GetClassNameOf(const CBase& record) const = 0;
    /// Null for a class that the list cannot hold.
    virtual std::unique_ptr<CBase> CreateRecord(std::string_view className) const = 0;
    /// A derived list's own fields stand between the header and the count.
    virtual void ExportHeader(CExportWriter& out) const;

    const Records& GetRecords() const { return m_records; }
    CBase* FindRecord(Id id) const { return id < m_byId.size() ? m_byId[id] : nullptr; }
    /// Gives the record the next id, unless it has one that is not in use here.
    CBase& AddRecord(std::unique_ptr<CBase> record, std::size_t position);
    /// Adds a record as it is, leaving the last id and the stamp alone.
    CBase& AdoptRecord(std::unique_ptr<CBase> record, std::size_t position);
    void AddRecordsSorted(Records records);
    std::unique_ptr<CBase> RemoveRecord(const CBase& record);
    Records RemoveAllRecords();
    /// Restores the order after `Precedes` has changed its mind.
    void SortRecords();

private:
    bool NeedsId(const CBase& record) const { return record.GetId() == 0 || IsIdUsed(record.GetId()); }
    void AssignId(CBase& record);
    /// Returns the highest id read.
    Id SerializeRecords(CArchive& ar);
    /// False when another record has its id.
    bool IndexRecord(CBase& record);
    void UnindexRecord(const CBase& record);
    void UnindexId(Id id);
    void IndexRecords();
    void Changed();

    Records m_records;
    /// By id, the first record of each; null for an id that no record has. Only a damaged file gives two records the
    /// same id.
    std::vector<CBase*> m_byId;
    std::size_t m_indexedCount = 0;
    Id m_lastId = 0;
    CRevision m_stamp;
    bool m_dirty = false;

    // Without effect, but part of the file.
    std::uint8_t m_sortDirection = 1;
    std::uint16_t m_idArraySize = 20;
    std::uint16_t m_idArrayGrowth = 20;
    std::string m_listText;
    std::uint16_t m_listWord = 0;
    std::uint8_t m_listByte = 1;
};
