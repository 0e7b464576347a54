/*
 * Runs the dialogs for goals, fitness and accounts. Those that edit records go through RunEditor
 * or RunEditorAndRefresh, while the filters are simply run and are not counted as a change to the
 * diary.
 */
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
    RunEditorAndRefresh(CGoalPanelDlg(nullptr, *this));
    MarkSettingsModified();
}

void CKadzDoc::OnAnalyseGoals()
{
    RunGoalAnalysis(*this);
}

void CKadzDoc::OnFitnessEntries()
{
    RunEditorAndRefresh(CFitnessPanelDlg(nullptr, *this));
}

void CKadzDoc::OnFitnessOptions()
{
    // Here confirming the dialog counts as a change, whether or not an option is different.
    if (CFitnessOptionsDlg(nullptr, fitnessOptions).Run())
        MarkModified();
}

void CKadzDoc::OnAddAccountRecords()
{
    // The day chosen in the calendar is passed on to the dialog.
    RunEditorAndRefresh(CAccountRecordDlg(nullptr, *this, m_currentDate));
}

void CKadzDoc::OnAccountClasses()
{
    RunEditor(CAccountClassPanelDlg(nullptr, *this));
}

void CKadzDoc::OnAccountBrowser()
{
    RunEditorAndRefresh(CAccountBrowserDlg(nullptr, *this));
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
    // The result tells a caller whether the choice was confirmed; OnAccountClassFilter has no use
    // for it.
    return CAccountClassFilterDlg(nullptr, accountClasses).Run();
}
