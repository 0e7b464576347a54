#include "app/document/kadz_doc.h"
#include "records/dialogs/accounting/account_browser_dlg.h"
#include "records/dialogs/accounting/account_class_dialogs.h"
#include "records/dialogs/accounting/account_filter_dlg.h"
#include "records/dialogs/accounting/account_record_dlg.h"
#include "records/dialogs/fitness/fitness_panel_dlg.h"
#include "records/dialogs/goals/analyse_goals_dlg.h"
#include "records/dialogs/goals/goal_panel_dlg.h"

void CKadzDoc::OnDefineGoals()
{
    CGoalPanelDlg panel(nullptr, *this);
    panel.Run();
    if (panel.HasChanged())
        MarkModifiedAndRefresh();
    MarkSettingsModified();
}

void CKadzDoc::OnAnalyseGoals()
{
    RunGoalAnalysis(*this);
}

void CKadzDoc::OnFitnessEntries()
{
    CFitnessPanelDlg panel(nullptr, *this);
    panel.Run();
    if (panel.HasChanged())
        MarkModifiedAndRefresh();
}

void CKadzDoc::OnFitnessOptions()
{
    if (CFitnessOptionsDlg(nullptr, fitnessOptions).Run())
        MarkModified();
}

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
