#pragma once

#include "entries/selection/entry_selection.h"
#include "ui/dialog/dialog.h"
#include "ui/diary_host.h"
#include "ui/lists/list_view.h"

/// Selects training entries by criteria and select groups.
class CEntrySelectionDlg : public CDialog
{
public:
    CEntrySelectionDlg(QWidget* parent, CDiary& diary, Sport sport, CDiaryHost::Sports sports);

    /// Changes to groups stay, whichever button closed the dialog.
    bool HaveGroupsChanged() const { return m_selection.HaveGroupsChanged(); }

private:
    Item MakeCriteria();
    Item MakeCommands();
    Item MakeGroups();
    Item MakeSummary();
    /// A button after whose action the dialog refreshes.
    QPushButton* Command(const std::string& text, Handler action);
    QPushButton* GroupCommand(const std::string& text, std::function<void(CSelectGroup&)> action);
    void SetEnableRules();

    void ShowSport();
    void Refresh();
    void UpdateCount();
    void FillGroupList();
    void ShowChosenGroup();
    void FocusLikeliestCommand();
    /// The group that is highlighted in the list; null for none.
    CSelectGroup* GetChosenGroup() const { return m_diary.selectGroups.FindById(m_groups->GetSelectedId()); }

    void Apply(const std::optional<Criterion>& criterion);
    void OnPickEntries(bool select);
    void OnCreateGroup();
    void OnRenameGroup(CSelectGroup& group);

    bool OnOK() override;
    bool OnCancel() override;

    CDiary& m_diary;
    Sport m_sport;
    SelectMode m_mode;
    CEntrySelection m_selection;
    CListView* m_groups = nullptr;
    bool m_chosenIsActive = false;
};
