#pragma once

#include "entries/dialogs/entry_flow.h"
#include "model/date_order.h"
#include "ui/lists/list_panel.h"

/// Lists the entries of one sport at a time, to create, copy, edit and delete them.
class CEntryPanelDlg : public CListPanelDlg
{
public:
    CEntryPanelDlg(QWidget* parent, CDiaryHost& host);

private:
    void FillList() override;
    std::string GetCountText() const override;
    void OnCreate() override;
    void OnCopy() override;
    void OnEdit() override;
    void OnDelete() override;
    bool OnOK() override;

    CEntryList& GetEntryList() const { return m_diary.Entries(m_sport); }
    /// The entry of the first selected row.
    CEntry* GetCurrent() const { return GetEntryList().FindById(List().GetSelectedId()); }
    void KeepCurrent() { SelectAfterRefresh(List().GetSelectedId()); }
    /// Takes over what the flow has done: the changed flag, and the entry to select unless that is 0.
    void Follow(const CEntryFlow& flow, Id entryId);
    void SetSport();
    void SaveShowAll();
    bool ConfirmDelete(std::size_t count) const;

    void OnEditCheckpoints();
    void OnDeleteTextNotes();
    void OnDeleteCheckpoints();
    void OnSelectEntries();

    CDiaryHost& m_host;
    CDiary& m_diary;
    Sport m_sport;
    Sport m_shownSport = m_sport;
    DateOrder m_order;
    bool m_showAll = false;
};
