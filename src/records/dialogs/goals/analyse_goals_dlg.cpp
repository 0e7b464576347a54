/*
 * Asks for a report file, goal types and a filter, then writes the goal analysis and opens it if
 * wanted. The filter is applied at OK by marking goals in the diary, whereas the types travel in
 * the options that are fetched while the report body is written.
 */
#include "records/dialogs/goals/analyse_goals_dlg.h"

#include "model/selection_guard.h"
#include "records/dialogs/goals/goal_choices.h"
#include "reports/dialogs/report_runner.h"
#include "ui/lists/list_view.h"

CAnalyseGoalsDlg::CAnalyseGoalsDlg(QWidget* parent, CDiaryHost& host)
    : CReportDlg(parent, "Analyse goals", Report::GoalAnalysis), m_goals(host.GetDiary().goals),
      m_types(ListView("types", {}, CListView::Selection::Multiple)->Lines(kGoalTypes.size()))
{
    // The button calls this after the constructor has returned, so the host must outlive the
    // dialog.
    const auto selectEntries = [&host] { host.SelectEntries(Sport::Bicycle, CDiaryHost::Sports::Any); };
    SetBody(Column{Group{"Report file",
                         FileFields({.browserTitle = "Select report file", .filters = {"Report text files (*.txt)"}})},
                   Row{Labelled("Goal t&ypes to analyse:", m_types),
                       Column{Group{"&Analyse", RadioField("filter", m_filter, GoalFilterChoices())},
                              CheckField("printDescriptions", "&Print description text", m_options.printNotes),
                              Button("&Select training entries...", selectEntries)}},
                   OkCancel(HelpTopic::GoalAnalysis)});
    m_types->SetChoices(GoalTypeChoices());
    // Every listed type starts selected, which requires the choices to be set first.
    m_types->SelectKeys(m_types->GetKeys());
}

GoalReportOptions CAnalyseGoalsDlg::GetGoalOptions() const
{
    GoalReportOptions options{.types = {}, .printDescriptions = m_options.printNotes};
    for (const int type : m_types->GetSelectedKeys())
        options.types.insert(static_cast<GoalType>(type));
    return options;
}

bool CAnalyseGoalsDlg::OnOK()
{
    SelectGoals(m_goals, m_filter);
    return true;
}

void RunGoalAnalysis(CDiaryHost& host)
{
    // Declared before the dialog and thus destroyed after it, on every way out, including a
    // cancel.
    const CSelectionGuard selection(host.GetDiary());
    CAnalyseGoalsDlg dialog(nullptr, host);
    if (!dialog.Run())
        return;

    const ReportFile file = dialog.GetFile();
    // Filled from inside writeBody through a reference, and read only once WriteReportFile has
    // succeeded.
    GoalReportOutcome outcome;
    const auto writeBody = [&](CReportText& out) {
        outcome = WriteGoalAnalyseReport(out, host.GetDiary(), dialog.GetGoalOptions());
    };
    if (!WriteReportFile(host, file, "Goal analyse report", Sport::Bicycle, writeBody))
        return;
    // A failure does not end the function: with nothing analysed a second message follows,
    // otherwise the report can still be viewed.
    if (outcome.failed)
        ShowMessageBox(Msg::DataCollectionFailed);
    if (outcome.analysed == 0)
        ShowMessageBox(Msg::NoGoalsAnalysed, BoxIcon::Information);
    else if (file.view)
        ViewReportFile(file.path);
}
