/*
 * Declares the editor for one goal, whose parts share a form that is copied to the goal at OK.
 */
#pragma once

#include "records/goals/goal_form.h"
#include "ui/dialog/dialog.h"

class CBitmapComboBox;
class CListView;

class CGoalDlg : public CDialog
{
public:
    CGoalDlg(QWidget* parent, const CDiary& diary, CGoal& goal);

private:
    bool BeforeFieldChecks() override;
    bool OnOK() override;

    Item TargetGroup();
    Item PeriodGroup();
    Item ReferencesGroup();
    Item SelectGroupGroup();

    /* Goal types whose object kind is None have an empty, disabled reference list. */
    bool HasReferences() const { return GetGoalObjectKind(m_form.type) != ObjectKind::None; }
    void FillReferences();
    void UpdateSelectionCount();
    void OnLeaveDate(const std::string& field, CDate& date, CDate (*alignToWeek)(CDate));
    void ShowWeekNumber(const std::string& field, CDate date);

    const CDiary& m_diary;
    CGoal& m_goal;
    /* Must stay above m_alignToWeeks, which is initialised from the form's type. */
    GoalForm m_form;
    const CDuration m_timeFormat;
    bool m_alignToWeeks;
    bool m_useAttributeFilters = true;
    /* Null until TargetGroup has run; likewise m_references until ReferencesGroup has. */
    CBitmapComboBox* m_marker = nullptr;
    CListView* m_references = nullptr;
};
