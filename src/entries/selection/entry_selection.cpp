/*
 * Changes which entries of one sport are selected, directly in the diary's lists, and ties that
 * selection to a stored group. The ids selected at the start are kept for each sport, so that
 * Reset can put one sport back and Abandon all of them. m_changed says that the selection may
 * differ from the current group: taking it from the group or storing it there clears the flag, and
 * Confirm, DescribeCurrentGroup and OfferUpdate go by it.
 */
#include "entries/selection/entry_selection.h"

void ApplyCriterion(CEntryList& entries, const Criterion& matches, SelectMode mode)
{
    // Or touches only unselected entries and And only selected ones. So Or can add but not remove,
    // and And can remove but not add.
    const bool canChange = mode == SelectMode::And;
    for (CEntry& entry : entries)
        if (entry.IsSelected() == canChange)
            entry.SetSelected(matches(entry));
}

CEntrySelection::CEntrySelection(CDiary& diary, Sport sport)
    : m_diary(diary), m_sport(sport), m_currentGroup(diary.selectGroups.GetCurrentGroupId(sport))
{
    for (const Sport each : kSports)
        m_selectedAtStart[each] = diary.Entries(each).CollectSelectedIds();
}

void CEntrySelection::SwitchSport(Sport sport)
{
    m_sport = sport;
    m_currentGroup = 0;
}

std::string CEntrySelection::DescribeCurrentGroup() const
{
    const CSelectGroup* group = GetCurrentGroup();
    return group ? group->GetName() + (m_changed ? " (*)" : "") : "[none]";
}

void CEntrySelection::Apply(const Criterion& matches, SelectMode mode)
{
    ApplyCriterion(Entries(), matches, mode);
    m_changed = true;
}

void CEntrySelection::SetAllSelected(bool selected)
{
    Entries().SetAllSelected(selected);
    m_changed = true;
}

void CEntrySelection::SetSelected(const std::vector<Id>& entryIds, bool selected)
{
    for (const Id id : entryIds) {
        if (CEntry* entry = Entries().FindById(id)) {
            entry->SetSelected(selected);
            m_changed = true;
        }
    }
}

void CEntrySelection::Invert()
{
    Entries().InvertSelection();
    m_changed = true;
}

void CEntrySelection::Reset()
{
    Entries().SelectByIds(m_selectedAtStart[m_sport]);
    m_currentGroup = 0;
    m_changed = false;
}

void CEntrySelection::CreateGroup(std::string name)
{
    auto group = std::make_unique<CSelectGroup>(Entries().size());
    group->SetName(std::move(name));
    group->SetSport(m_sport);
    const Id id = m_diary.selectGroups.AddSorted(std::move(group)).GetId();
    if (m_diary.selectGroups.size() == 1)
        m_currentGroup = id;
    m_groupsChanged = true;
}

void CEntrySelection::RenameGroup(CSelectGroup& group, std::string name)
{
    group.SetName(std::move(name));
    group.Touch();
    m_groupsChanged = true;
}

void CEntrySelection::DeleteGroup(CSelectGroup& group)
{
    const Id id = group.GetId();
    const int users = m_diary.goals.CountUsingSelectGroup(id) + m_diary.viewOptions.CountUsingSelectGroup(id, m_sport);
    if (!AskYesNo({users > 0 ? Msg::DeleteInUse : Msg::ConfirmDelete, "select group"}))
        return;
    // Goals and view options refer to the group by id, so they are cleared before it is deleted.
    // m_currentGroup may keep the deleted id: GetCurrentGroup then finds nothing, which counts as
    // no current group.
    m_diary.goals.ClearSelectGroup(id);
    m_diary.viewOptions.ClearSelectGroup(id, m_sport);
    m_diary.selectGroups.Delete(group);
    m_groupsChanged = true;
}

void CEntrySelection::ToggleActive(CSelectGroup& group)
{
    group.SetActive(!group.IsActive());
    m_groupsChanged = true;
}

void CEntrySelection::SelectGroup(const CSelectGroup& group)
{
    // Must come before m_currentGroup changes, because UpdateGroup stores the selection in
    // whichever group is current.
    OfferUpdate();
    m_currentGroup = group.GetId();
    RestoreToGroup();
}

void CEntrySelection::AppendGroup(const CSelectGroup& group)
{
    group.ApplyToEntries(Entries(), CSelectGroup::Mode::Add);
    m_changed = true;
}

void CEntrySelection::ChangeToGroup(const CSelectGroup& group)
{
    m_currentGroup = group.GetId();
    m_changed = true;
}

void CEntrySelection::UpdateGroup()
{
    if (CSelectGroup* group = m_diary.selectGroups.FindById(m_currentGroup)) {
        group->CollectFromEntries(Entries());
        m_changed = false;
        m_groupsChanged = true;
    }
}

void CEntrySelection::RestoreToGroup()
{
    if (const CSelectGroup* group = GetCurrentGroup()) {
        group->ApplyToEntries(Entries());
        m_changed = false;
    }
}

void CEntrySelection::OfferUpdate()
{
    if (HasLeftGroup() && AskYesNo(Msg::UpdateSelectGroupFirst))
        UpdateGroup();
}

void CEntrySelection::Confirm()
{
    // A changed selection stands for no group, so 0 is noted; an unchanged one notes its group.
    // With neither a change nor a group, as after Reset, the diary's earlier note stays.
    if (m_changed || GetCurrentGroup())
        m_diary.selectGroups.SetCurrentGroupId(m_sport, m_changed ? 0 : m_currentGroup);
}

void CEntrySelection::Abandon()
{
    // Comes before the restoring, since UpdateGroup collects from the live entries and would
    // otherwise store the starting selection.
    OfferUpdate();
    for (const Sport sport : kSports)
        m_diary.Entries(sport).SelectByIds(m_selectedAtStart[sport]);
}
