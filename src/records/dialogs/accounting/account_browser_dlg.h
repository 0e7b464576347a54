/*
 * Declares a dialog over the diary's records that keeps a vector of ids beside its grid, offers
 * edit, delete, class change and two filters, and begins in descending date order.
 */
#pragma once

#include "reports/frame/report_options.h"
#include "ui/dialog/dialog.h"

class CGridCtrl;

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
    void FillGridFromTop();
    /// None when the selection reaches below the records.
    std::vector<Id> GetSelectedIds() const;

    CDiary& m_diary;
    CGridCtrl* m_grid;
    std::vector<Id> m_rowIds;
    bool m_noFilter = false;
    DateOrder m_order = DateOrder::Descending;
};
