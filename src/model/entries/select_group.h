#pragma once

#include "model/entries/entry_list.h"

/// A selection of one sport's entries, saved under a name as a set of their ids.
class CSelectGroup : public CBaseName
{
public:
    static constexpr std::string_view kClassName = "CSelectGroup";
    /// A sport's group of this name is applied when the diary is opened.
    static constexpr std::string_view kDefaultName = "default";

    enum class Mode { Replace, Add };

    CSelectGroup() = default;
    /// An unselected group with room for the ids up to this one. It still grows when it has to.
    explicit CSelectGroup(std::size_t highestId);

    Sport GetSport() const { return m_sport; }
    void SetSport(Sport sport) { m_sport = sport; }
    /// An active group is offered to new and edited entries.
    bool IsActive() const { return m_flags & kActiveFlag; }
    void SetActive(bool active) { m_flags = active ? m_flags | kActiveFlag : m_flags & ~kActiveFlag; }

    bool IsSet(Id entryId) const;
    /// Id 0 is never a member.
    void Set(bool on, Id entryId);
    /// Unlike `Set`, neither grows nor touches a group that has no room for the id.
    void Clear(Id entryId);
    /// Includes the ids of entries that no longer exist.
    int CountSet() const;
    std::size_t GetWordCount() const { return m_words.size(); }
    /// Sixteen ids to a word, the lowest in bit 0.
    std::uint16_t GetWord(std::size_t index) const { return index < m_words.size() ? m_words[index] : 0; }

    /// Takes over the selection of the list's entries, and leaves other ids alone.
    void CollectFromEntries(const CEntryList& entries);
    /// Returns the number of entries now selected. A group that never had room for an id leaves the selection alone.
    int ApplyToEntries(CEntryList& entries, Mode mode = Mode::Replace) const;

    void Serialize(CArchive& ar) override;
    void Export(CExportWriter& out) const override;

private:
    static constexpr std::uint16_t kActiveFlag = 1;

    void Store(bool on, Id entryId);

    Sport m_sport = Sport::Bicycle;
    std::vector<std::uint16_t> m_words;
    std::uint16_t m_flags = kActiveFlag;
};

/// The groups of all sports, and for each sport the group that its selection was last taken from.
class CSelectList : public CRecordList<CSelectGroup, CBaseNameList>
{
public:
    /// 0 for none. The group may have been deleted since.
    Id GetCurrentGroupId(Sport sport) const { return m_currentIds[sport]; }
    void SetCurrentGroupId(Sport sport, Id id) { m_currentIds[sport] = id; }
    PerSport<Id> SaveCurrentGroups() const { return m_currentIds; }
    void RestoreCurrentGroups(const PerSport<Id>& saved) { m_currentIds = saved; }

    const CSelectGroup* FindGroup(std::string_view name, Sport sport) const;
    CSelectGroup* FindGroup(std::string_view name, Sport sport);
    /// Takes a deleted entry out of its sport's groups.
    void RemoveEntry(Id entryId, Sport sport);
    /// Older files hold the groups in no order.
    using CBaseList::SortRecords;

    void Serialize(CArchive& ar) override;

protected:
    void ExportHeader(CExportWriter& out) const override;

private:
    PerSport<Id> m_currentIds;
};
