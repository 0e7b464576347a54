#include "records/dialogs/goals/goal_panel_dlg.h"

#include "records/dialogs/goals/goal_choices.h"
#include "records/dialogs/goals/goal_dlg.h"
#include "util/text.h"

namespace {

constexpr SettingKey kFilterKey{SettingsGroup::GoalPanel, 1};
constexpr SettingKey kTypeKey{SettingsGroup::GoalPanel, 2};

/// The saved value, if it is one of the choices.
template <class Value>
Value LoadChoice(const CValueList& settings, SettingKey key, const Choices& choices, Value fallback)
{
    const int saved = settings.GetWord(key, 0);
    return std::ranges::count(choices, saved, &Choice::value) > 0 ? static_cast<Value>(saved) : fallback;
}

} // namespace

CGoalPanelDlg::CGoalPanelDlg(QWidget* parent, CDiary& diary)
    : CRecordPanelDlg(parent, "Goal control panel", diary.goals), m_diary(diary),
      m_type(LoadChoice(diary.settings, kTypeKey, GoalTypeChoices(), GoalType::BikeDistance)),
      m_filter(LoadChoice(diary.settings, kFilterKey, GoalFilterChoices(), GoalFilter::Active))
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
    return {goal.GetName(), ListItem(TextList::GoalStates, static_cast<int>(goal.GetState()))};
}

std::string CGoalPanelDlg::GetCountText() const
{
    return Printf("(%d goals)", List().GetCount());
}

bool CGoalPanelDlg::EditRecord(CGoal& goal)
{
    return CGoalDlg(this, m_diary, goal).Run();
}

bool CGoalPanelDlg::PrepareDelete(CGoal&)
{
    return AskYesNo({Msg::ConfirmDeleteSelected, "goal"}, Answer::No);
}

bool CGoalPanelDlg::OnOK()
{
    m_diary.settings.SetWord(kTypeKey, static_cast<std::uint16_t>(m_type));
    m_diary.settings.SetWord(kFilterKey, static_cast<std::uint16_t>(m_filter));
    return true;
}
