/*
 * Edits a training type: what it trains, its heart-rate values and a goal for the time over,
 * within and under the target zone. The default monitor decides which heart-rate fields are
 * enabled, and the zone times summed from the diary feed the suggested goal. OnSuggest() works on
 * m_form and then refreshes the fields, while the object itself changes only on OK.
 */
#include "objects/dialogs/editors/training_dlg.h"

#include "objects/dialogs/advisor/heart_rate_advisor_dlg.h"

namespace {

constexpr int kNameLength = 40;
constexpr int kMaxZoneRate = 220;
constexpr float kMaxAverageRate = 200.0f;
constexpr int kMaxRecoveryTime = 1000;

QWidget* PercentField(const std::string& name, float& percent)
{
    return FloatField(name, percent, 0.0f, 100.0f)->Width(6);
}

Grid::Line GoalLine(const char* label, const std::string& name, Range<float>& range)
{
    // The name "over" makes the fields overMin and overMax; OnSuggest() addresses them by these
    // names, so both places must agree.
    return {label, PercentField(name + "Min", range.min), PercentField(name + "Max", range.max)};
}

} // namespace

CTrainingInfoDlg::CTrainingInfoDlg(QWidget* parent, CDiary& diary, CTraining& type)
    : CObjectEditorDlg(parent, TitleWithSport("Training type information", type), type, "training type"),
      m_diary(diary), m_type(type), m_monitor(diary.monitors.GetDefaultMonitor()), m_form(type),
      m_zoneTimes(SumZoneTimes(diary, type))
{
    // Dereferences m_diary.personal, so the button may work only while that has a value; the
    // Enable() call for HRM Advisor below sees to it.
    const auto advise = [this] { CHeartRateAdvisorDlg(this, *m_diary.personal, m_diary.settings).Run(); };
    SetBody(Column{Form{NameLine(kNameLength), CreatedLine()},
                   Group{"What it trains", Row{"&Speed:", PercentField("speed", m_form.speed), "%", Stretch(),
                                               "&Endurance:", PercentField("endurance", m_form.endurance), "%",
                                               Stretch(), "P&ower:", PercentField("power", m_form.power), "%"}},
                   HeartRateGroup(), Description(3, "Des&cription:"), Foot({Button("HRM Advisor", advise)})});

    Enable({"HRM Advisor"}, diary.personal.has_value());
    // Without a default monitor m_monitor is null and the whole group is greyed; the lines below
    // test it first to avoid calling through null.
    Enable({"heartRate"}, m_monitor != nullptr);
    Enable({"highZone", "lowZone", "zoneGoal"}, m_monitor && m_monitor->HasTargetZone());
    Enable({"recoveryTime"}, m_monitor && m_monitor->HasRecoveryTimer());
    Enable({"averageRate", "deviation"}, m_monitor && m_monitor->HasAverageRate());
    // With no recorded zone time there is nothing to base a suggestion on.
    Enable({"Suggest"}, m_zoneTimes.GetTotal() > 0.0);
    EnableWhen({"goalShares"}, [this] { return !m_form.goalDisabled; });
}

Item CTrainingInfoDlg::HeartRateGroup()
{
    const Form values{
        {"H&igh target zone:", IntField("highZone", m_form.highZone, 0, kMaxZoneRate)->Width(6), "bpm"},
        {"&Low target zone:", IntField("lowZone", m_form.lowZone, 0, kMaxZoneRate)->Width(6), "bpm"},
        {"&Recovery time:", IntField("recoveryTime", m_form.recoveryTime, 0, kMaxRecoveryTime)->Width(6), "sec."},
        {"&Average rate:", FloatField("averageRate", m_form.averageRate, 0.0f, kMaxAverageRate)->Width(6), "bpm"},
        {"De&viation:", PercentField("deviation", m_form.deviation), "%"}};
    return Group{"Heart rate monitor", Row{Column{values}, Gap(), ZoneGoalFields()}}.Named("heartRate");
}

Item CTrainingInfoDlg::ZoneGoalFields()
{
    return Panel("zoneGoal", Column{CheckField("goalDisabled", "Disable target &zone goal", m_form.goalDisabled),
                                    Panel("goalShares", Grid{{nullptr, Hint({}, "Min. %"), Hint({}, "Max. %")},
                                                             GoalLine("Ti&me over:", "over", m_form.goal.over),
                                                             GoalLine("Time wit&hin:", "within", m_form.goal.within),
                                                             GoalLine("Time un&der:", "under", m_form.goal.under),
                                                             {Button("S&uggest", [this] { OnSuggest(); })}})});
}

void CTrainingInfoDlg::OnSuggest()
{
    // The suggestion reads m_form, so it goes no further if the field checks fail.
    if (!CheckFields())
        return;
    // This only informs: with speed, endurance or power at zero the suggestion is still worked
    // out.
    if (m_form.speed <= 0.0f || m_form.endurance <= 0.0f || m_form.power <= 0.0f)
        ShowMessageBox(Msg::SuggestionValuesZero, BoxIcon::Information);
    m_form.goal = SuggestZoneGoal(m_form, m_zoneTimes);
    ShowValues({"overMin", "overMax", "withinMin", "withinMax", "underMin", "underMax"});
    // Must follow ShowValues(), which would write the suggested minimums over these two texts;
    // withinMin keeps its suggested value.
    SetText("overMin", "0.");
    SetText("underMin", "0.");
}
