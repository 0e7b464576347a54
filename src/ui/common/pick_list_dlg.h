#pragma once

#include "ui/dialog/dialog.h"
#include "ui/lists/list_view.h"

/// The base of the dialogs that pick any number of records from a list, none included. A double click is OK.
class CPickListDlg : public CDialog
{
public:
    /// In the order of the rows.
    std::vector<Id> GetChosenIds() const { return m_list->GetSelectedIds(); }

protected:
    CPickListDlg(QWidget* parent, const std::string& title, std::vector<ListColumn> columns);

    /// The list under its label, and below it the count and the options.
    void SetListBody(const std::string& label, const Item& options = nullptr);
    CListView& List() const { return *m_list; }
    /// Starts afresh, with nothing picked.
    void Refill();

    virtual void FillList() = 0;
    virtual std::string GetCountText(int picked) const;

private:
    void OnInitDialog() override { Refill(); }
    void ShowCount();

    CListView* m_list;
};
