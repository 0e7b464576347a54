/*
 * Edits copies of the report names and directory, which reach the profile only through OnOK. The
 * constructor loads them by way of report_paths. Choosing a report puts its shown name into m_name
 * for the edit field, and a change in that field goes back into m_names and refills the list.
 */
#include "reports/dialogs/report_file_setup_dlg.h"

#include "reports/dialogs/report_paths.h"

#include <QDir>

CReportFileSetupDlg::CReportFileSetupDlg(QWidget* parent)
    : CDialog(parent, "Report file setup"), m_directory(GetReportDirectory()),
      m_list(ListView("reports", {{"Report", 32}, {"File"}})->Sorted()->Lines(12))
{
    // A report that was given no name starts as an empty string; GetShownName puts the default in
    // its place for display.
    for (const ReportName& name : ReportNames())
        m_names[name.report] = GetGivenReportFileName(name.report);

    SetBody(Column{Labelled("&Report types:", m_list),
                   Form{{"Default file&name:", PathField("fileName", m_name)},
                        {"Report file &directory:", PathField("directory", m_directory)}},
                   OkCancel(HelpTopic::Reports, {Button("&Reset filenames", [this] { OnResetFileNames(); })})});
    FillList();
    OnChange({"reports"}, [this] { OnSelChangeReport(); });
    OnChange({"fileName"}, [this] { OnChangeFileName(); });
    // GetChosenReport takes the first selected key, so a name may be edited only while a report is
    // selected.
    EnableWhen({"fileName"}, [this] { return m_list->HasSelection(); });
}

QString CReportFileSetupDlg::GetShownName(Report report) const
{
    const QString& name = m_names.at(report);
    return name.isEmpty() ? kDefaultReportFileName : name;
}

void CReportFileSetupDlg::FillList()
{
    std::vector<ListRow> rows;
    for (const ReportName& name : ReportNames())
        rows.push_back({static_cast<int>(name.report), {std::string(name.label), FromQt(GetShownName(name.report))}});
    m_list->SetRows(std::move(rows));
}

void CReportFileSetupDlg::OnSelChangeReport()
{
    m_name = m_list->HasSelection() ? GetShownName(GetChosenReport()) : QString();
    ShowValues({"fileName"});
}

void CReportFileSetupDlg::OnChangeFileName()
{
    m_names[GetChosenReport()] = m_name;
    FillList();
}

void CReportFileSetupDlg::OnResetFileNames()
{
    for (auto& [report, name] : m_names)
        name = GetReportFileName(report);
    FillList();
    OnSelChangeReport();
}

bool CReportFileSetupDlg::OnOK()
{
    // Both checks come before the first write, so a refused directory leaves the profile as it
    // was.
    if (m_directory.isEmpty())
        return Refuse({"directory", Msg::EmptyTextNotAllowed});
    if (!CheckReportDirectory(m_directory))
        return Refuse({"directory", std::nullopt});
    for (const auto& [report, name] : m_names)
        SetReportFileName(report, name);
    // A relative path is resolved against the current directory now, so the stored one no longer
    // depends on it.
    SetReportDirectory(QDir(m_directory).absolutePath());
    return true;
}
