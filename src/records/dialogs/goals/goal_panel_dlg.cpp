/*
 * Shows the goals of one type that pass a filter and edits them one at a time. Both choices are
 * read from the diary's settings at the start, refresh the list when changed, and go back to the
 * settings in OnOK.
 */
#include "records/dialogs/goals/goal_panel_dlg.h"

#include "model/settings/saved_choice.h"
#include "records/dialogs/goals/goal_choices.h"
#include "records/dialogs/goals/goal_dlg.h"
#include "util/text.h"

namespace {

// The numbers identify the saved values, so changing one loses the choice stored under it.
constexpr SettingKey kFilterKey{SettingsGroup::GoalPanel, 1};
constexpr SettingKey kTypeKey{SettingsGroup::GoalPanel, 2};

} // namespace

// The first and last entries of kGoalTypes serve as limits for the saved type, so they have to be
// the lowest and highest values.
CGoalPanelDlg::CGoalPanelDlg(QWidget* parent, CDiary& diary)
    : CRecordPanelDlg(parent, "Goal control panel", diary.goals), m_diary(diary),
      m_type(LoadWithin(diary.settings, kTypeKey, kGoalTypes.front(), kGoalTypes.back(), GoalType::BikeDistance)),
      m_filter(LoadWithin(diary.settings, kFilterKey, GoalFilter::Old, GoalFilter::All, GoalFilter::Active))
{
    SetBody(Column{
        Form{{"Goal &type:", ChoiceField("type", m_type, GoalTypeChoices())}},
        ListWithButtons({.listLabel = "&Goal list:", .columns = {{}, {"", 9}}, .copy = "Co&py...", .remove = "Delete"}),
        Group{"Show", RadioField("filter", m_filter, GoalFilterChoices(), Qt::Horizontal)},
        CloseButton(HelpTopic::Goals)});
    SetText("Close", "Cl&ose");
    OnChange({"type", "filter"}, [this] { Refresh(); });
}

bool CGoalPanelDlg::IsListed(const CGoal& goal) const
{
    return goal.GetGoalType() == m_type && PassesFilter(goal, m_filter);
}

Cells CGoalPanelDlg::Describe(const CGoal& goal) const
{
    return {goal.GetName(), ListItem(TextList::GoalStates, goal.GetState())};
}

std::string CGoalPanelDlg::GetCountText() const
{
    // Counts the listed rows, not all goals of the diary.
    return Printf("(%d goals)", List().GetCount());
}

bool CGoalPanelDlg::EditRecord(CGoal& goal)
{
    return CGoalDlg(this, m_diary, goal).Run();
}

bool CGoalPanelDlg::PrepareDelete(CGoal&)
{
    // No is preselected, so that confirming in haste does not delete a goal.
    return AskYesNo({Msg::ConfirmDeleteSelected, "goal"}, Answer::No);
}

bool CGoalPanelDlg::OnOK()
{
    m_diary.settings.SetWord(kTypeKey, static_cast<std::uint16_t>(m_type));
    m_diary.settings.SetWord(kFilterKey, static_cast<std::uint16_t>(m_filter));
    return true;
}
