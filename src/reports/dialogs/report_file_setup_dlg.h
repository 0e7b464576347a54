#pragma once

#include "reports/report_table.h"
#include "ui/dialog/dialog.h"
#include "ui/lists/list_view.h"

/// Sets the report directory and each report's default file name. OK stores them in the profile.
class CReportFileSetupDlg : public CDialog
{
public:
    explicit CReportFileSetupDlg(QWidget* parent);

private:
    Report GetChosenReport() const { return static_cast<Report>(m_list->GetSelectedKeys().front()); }
    QString GetShownName(Report report) const;
    void FillList();
    void OnSelChangeReport();
    void OnChangeFileName();
    void OnResetFileNames();
    bool OnOK() override;

    std::map<Report, QString> m_names;
    QString m_name;
    QString m_directory;
    CListView* m_list;
};
