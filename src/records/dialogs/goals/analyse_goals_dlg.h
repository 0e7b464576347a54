#pragma once

#include "records/goals/goal_form.h"
#include "records/goals/goal_report.h"
#include "reports/dialogs/report_dlg.h"
#include "ui/diary_host.h"

class CListView;

/// At OK it marks the goals to analyse as selected.
class CAnalyseGoalsDlg : public CReportDlg
{
public:
    CAnalyseGoalsDlg(QWidget* parent, CDiaryHost& host);

    GoalReportOptions GetGoalOptions() const;

private:
    bool OnOK() override;

    CGoalList& m_goals;
    CListView* m_types;
    GoalFilter m_filter = GoalFilter::Active;
};

/// The command, from its dialog to the viewer. It leaves the selection of entries as it was.
void RunGoalAnalysis(CDiaryHost& host);
