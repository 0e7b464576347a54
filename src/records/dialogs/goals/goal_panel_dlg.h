/*
 * Declares the goal list dialog, whose type and filter decide which goals of the diary are listed.
 */
#pragma once

#include "records/goals/goal_form.h"
#include "ui/lists/list_panel.h"

class CGoalPanelDlg : public CRecordPanelDlg<CGoalList>
{
public:
    CGoalPanelDlg(QWidget* parent, CDiary& diary);

private:
    bool IsListed(const CGoal& goal) const override;
    Cells Describe(const CGoal& goal) const override;
    std::string GetCountText() const override;
    /* A new goal gets the type chosen at that moment, so it belongs to the list on view. */
    std::unique_ptr<CGoal> NewRecord() override { return NewGoal(m_type, m_diary.setup); }
    bool EditRecord(CGoal& goal) override;
    bool PrepareDelete(CGoal& goal) override;
    bool OnOK() override;

    CDiary& m_diary;
    GoalType m_type;
    GoalFilter m_filter;
};
