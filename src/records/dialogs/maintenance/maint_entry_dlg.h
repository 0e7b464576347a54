#pragma once

#include "records/maintenance/maint_entry_form.h"
#include "ui/dialog/dialog.h"
#include "ui/lists/list_view.h"

#include <set>

/// Edits an entry of the maintenance log. The diary changes only when the user creates a maintenance type from here.
class CMaintEntryDlg : public CDialog
{
public:
    CMaintEntryDlg(QWidget* parent, CDiary& diary, CMaintEntry& entry);

    /// Whether the caller is to book the cost.
    bool WantsAccountRecord() const { return m_addAccountRecord; }

private:
    Item MakeBody();
    void ConnectFields();
    void FillObjects();
    void FillServices();
    void OnObjectTypeChanged();
    void OnServicesChanged();
    void OnDateLeft();
    void OnNewType();
    void OfferOdo();
    void OfferAccountRecord();
    void TidyCost();
    bool OnOK() override;

    CDiary& m_diary;
    CMaintEntry& m_entry;
    MaintEntryForm m_form;
    CListView* m_services;
    std::set<int> m_pickedTypes; ///< Also those that the present object type does not list.
    bool m_canBookCost = false;
    bool m_addAccountRecord = false;
};
