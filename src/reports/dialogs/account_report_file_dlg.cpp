#include "reports/dialogs/account_report_file_dlg.h"

CAccountReportFileDlg::CAccountReportFileDlg(QWidget* parent, CDiaryHost& host)
    : CReportDlg(parent, "Accounting report file", Report::Accounting), m_classes(host.GetDiary().accountClasses),
      m_selectedBefore(m_classes.CollectSelectedIds())
{
    m_options.order = DateOrder::Descending;
    SetBody(Column{Group{"File", FileFields()},
                   Row{Group{"Filter", CheckField("selectAll", "S&elect all classes", m_selectAll),
                             Row{Button("F&ilter...", [&host] { host.SelectAccountClasses(); }), Stretch()}},
                       Group{"Contents", CheckField("sortByClass", "&Sort by account class", m_options.sortByClass)},
                       DateOrderGroup()},
                   OkCancel(HelpTopic::Reports)});
    EnableWhen({"Filter"}, [this] { return !m_selectAll; });
}

CAccountReportFileDlg::~CAccountReportFileDlg()
{
    m_classes.SelectByIds(m_selectedBefore);
}

bool CAccountReportFileDlg::OnOK()
{
    if (m_selectAll)
        m_classes.SetAllSelected(true);
    return true;
}
