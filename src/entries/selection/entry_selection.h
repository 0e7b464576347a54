#pragma once

#include "entries/selection/criteria.h"

enum class SelectMode {
    Or, ///< Adds the entries that match to the selection.
    And ///< Keeps those of the selected entries that match.
};

void ApplyCriterion(CEntryList& entries, const Criterion& matches, SelectMode mode);

/// One round of selecting entries, a sport at a time, until it is confirmed or abandoned. It works on the diary itself.
///
/// The *current group* is the select group that the selection was last taken from.
class CEntrySelection
{
public:
    CEntrySelection(CDiary& diary, Sport sport);

    /// Leaves no group current.
    void SwitchSport(Sport sport);
    const CEntryList& GetEntries() const { return m_diary.Entries(m_sport); }
    /// Null for none.
    const CSelectGroup* GetCurrentGroup() const { return m_diary.selectGroups.FindById(m_currentGroup); }
    /// Whether there is a current group, and the selection has changed since it was applied.
    bool HasLeftGroup() const { return m_changed && GetCurrentGroup(); }
    /// "Races", "Races (*)" or "[none]".
    std::string DescribeCurrentGroup() const;
    /// Changes to groups stay, however the round ends.
    bool HaveGroupsChanged() const { return m_groupsChanged; }

    void Apply(const Criterion& matches, SelectMode mode);
    void SetAllSelected(bool selected);
    void SetSelected(const std::vector<Id>& entryIds, bool selected);
    void Invert();
    /// Back to the sport's selection at the start.
    void Reset();

    /// The new group is empty.
    void CreateGroup(std::string name);
    void RenameGroup(CSelectGroup& group, std::string name);
    /// Asks first.
    void DeleteGroup(CSelectGroup& group);
    void ToggleActive(CSelectGroup& group);
    /// Offers to update the current group first.
    void SelectGroup(const CSelectGroup& group);
    void AppendGroup(const CSelectGroup& group);
    void ChangeToGroup(const CSelectGroup& group);
    /// Stores the selection in the current group.
    void UpdateGroup();
    void RestoreToGroup();

    /// Notes in the diary which group, if any, the sport's selection stands for.
    void Confirm();
    /// Offers to update the current group, and puts every sport's selection back.
    void Abandon();

private:
    CEntryList& Entries() { return m_diary.Entries(m_sport); }
    void OfferUpdate();

    CDiary& m_diary;
    Sport m_sport;
    PerSport<std::vector<Id>> m_selectedAtStart;
    Id m_currentGroup;
    bool m_changed = false;
    bool m_groupsChanged = false;
};
