#include "reports/dialogs/report_dlg.h"

#include "reports/dialogs/report_paths.h"
#include "ui/common/date_order_field.h"
#include "util/app_options.h"

#include <QFileInfo>

namespace {

constexpr int kPathCharacters = 44;

} // namespace

CReportDlg::CReportDlg(QWidget* parent, const std::string& title, Report report)
    : CDialog(parent, title), m_file{.path = InReportDirectory(GetReportFileName(report)),
                                     .view = !GetViewEditor().empty()}
{}

ReportFile CReportDlg::GetFile() const
{
    return {InReportDirectory(m_file.path), m_file.append && CanAppend(), m_file.view};
}

Item CReportDlg::FileFields(const ReportFileTexts& texts)
{
    CLineField* name = PathField("fileName", m_file.path);
    SetLeastWidth(*name, kPathCharacters);
    name->OnChange([this] { UpdateAppend(); });
    m_append = CheckField("append", texts.append, m_file.append);
    UpdateAppend();
    return Form{{LabelFor("&Filename:", *name), Row{name, Button("&Browse...", [this, texts] { OnBrowse(texts); })}},
                {"", Row{m_append, Gap(), CheckField("view", texts.view, m_file.view), Stretch()}}};
}

Item CReportDlg::DateOrderGroup(const std::string& ascending, const std::string& descending)
{
    QWidget* order = DateOrderField(m_options.order, Qt::Vertical, ascending, descending);
    return Group{"Date &order", order}.Named("orderGroup");
}

bool CReportDlg::CanAppend() const
{
    const QFileInfo file(InReportDirectory(m_file.path));
    return file.isFile() && file.size() > 0;
}

void CReportDlg::OnBrowse(const ReportFileTexts& texts)
{
    const auto path =
        Desktop().PickFile({FileRequest::Kind::Name, texts.browserTitle, GetFile().path, texts.filters, {}});
    if (!path)
        return;
    m_file.path = *path;
    ShowValues({"fileName"});
    FocusControl("fileName");
    UpdateAppend();
}
