#include "app/document/kadz_doc.h"
#include "records/dialogs/accounting/account_browser_dlg.h"
#include "records/dialogs/accounting/account_class_dialogs.h"
#include "records/dialogs/accounting/account_filter_dlg.h"
#include "records/dialogs/accounting/account_record_dlg.h"

void CKadzDoc::OnAddAccountRecords()
{
    CAccountRecordDlg dialog(nullptr, *this, m_currentDate);
    dialog.Run();
    if (dialog.HasChanged())
        MarkModifiedAndRefresh();
}

void CKadzDoc::OnAccountClasses()
{
    CAccountClassPanelDlg panel(nullptr, *this);
    panel.Run();
    if (panel.HasChanged())
        MarkModified();
}

void CKadzDoc::OnAccountBrowser()
{
    CAccountBrowserDlg browser(nullptr, *this);
    browser.Run();
    if (browser.HasChanged())
        MarkModifiedAndRefresh();
    MarkSettingsModified();
}

void CKadzDoc::OnAccountFilter()
{
    CAccountFilterDlg(nullptr, *this).Run();
    MarkSettingsModified();
}

void CKadzDoc::OnAccountClassFilter()
{
    SelectAccountClasses();
}

bool CKadzDoc::SelectAccountClasses()
{
    return CAccountClassFilterDlg(nullptr, accountClasses).Run();
}
