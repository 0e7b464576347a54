#pragma once

#include "reports/dialogs/report_dlg.h"
#include "ui/diary_host.h"

/// The account classes that are chosen here stay selected for as long as the dialog object lives, and so serve one
/// report.
class CAccountReportFileDlg : public CReportDlg
{
public:
    CAccountReportFileDlg(QWidget* parent, CDiaryHost& host);
    ~CAccountReportFileDlg() override;

private:
    bool OnOK() override;

    CAccountClassList& m_classes;
    std::vector<Id> m_selectedBefore;
    bool m_selectAll = true;
};
