#pragma once

#include "reports/frame/report_options.h"
#include "ui/dialog/dialog.h"
#include "ui/lists/list_view.h"

class CAccountBrowserDlg : public CDialog
{
public:
    CAccountBrowserDlg(QWidget* parent, CDiary& diary);

private:
    void OnEdit();
    void OnDelete();
    void OnChangeClass();
    void OnClassFilter();
    void OnAccountFilter();

    void FillGrid();

    CDiary& m_diary;
    CListView* m_list;
    bool m_noFilter = false;
    DateOrder m_order = DateOrder::Descending;
};
