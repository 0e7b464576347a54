#pragma once

#include "reports/dialogs/report_dlg.h"
#include "ui/diary_host.h"

/// The file dialog of most reports. It shows the options that the report's row of the table offers.
class CReportFileDlg : public CReportDlg
{
public:
    CReportFileDlg(QWidget* parent, CDiaryHost& host, const ReportKind& kind);

private:
    Item SelectionGroup();
    Item OptionGroups(const ReportOffers& offers);
    void OnSelectEntries();
    bool OnOK() override;

    CDiaryHost& m_host;
    ReportSubject m_subject;
    bool m_selectAll;
};
