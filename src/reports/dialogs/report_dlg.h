#pragma once

#include "reports/report_table.h"
#include "ui/dialog/dialog.h"

/// Where a report goes.
struct ReportFile
{
    QString path;
    bool append = false;
    bool view = false;
};

/// The wording of a dialog's file fields.
struct ReportFileTexts
{
    std::string append = "&Append to end of file";
    std::string view = "&View file in editor";
    QString browserTitle = "Report file browser";
    QStringList filters = {"Report files (*.TXT; *.RAP)", "Data files (*.DAT)", "List files (*.LIS)",
                           "Text files (*.TXT)", "All files (*.*)"};
};

/// The base of the dialogs that ask for a report's file and options.
class CReportDlg : public CDialog
{
public:
    /// Appending is asked for only when there is something to append to.
    ReportFile GetFile() const;
    const ReportOptions& GetOptions() const { return m_options; }

protected:
    /// Proposes the report's default file.
    CReportDlg(QWidget* parent, const std::string& title, Report report);

    /// The fields "fileName", "append" and "view", and the Browse button.
    Item FileFields(const ReportFileTexts& texts = {});
    /// The group "orderGroup" with the field "order".
    Item DateOrderGroup(const std::string& ascending = "Ascending", const std::string& descending = "Descending");

    ReportOptions m_options;

private:
    bool CanAppend() const;
    void UpdateAppend() { m_append->setEnabled(CanAppend()); }
    void OnBrowse(const ReportFileTexts& texts);

    ReportFile m_file;
    QCheckBox* m_append = nullptr;
};
