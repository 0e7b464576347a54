/*
 * Edits maintenance schedules: a panel lists them and can check or purge them, and a dialog edits
 * one. The panel brings a schedule's due state up to date before it opens the editor, which shows
 * that progress beside the fields. The editor works on a ScheduleForm and stores it into the
 * schedule when OK passes the checks. The chosen schedule type steers the rest of the editor:
 * which fields are enabled, what they are labelled and which unit is shown.
 */
#include "records/dialogs/maintenance/schedule_dialogs.h"

#include "records/dialogs/maintenance/maint_type_dialogs.h"
#include "records/maintenance/schedules.h"
#include "util/text.h"

namespace {

constexpr int kMostRepeats = 32000;
constexpr int kIntervalWidth = 8;

/// The items of `TextList::ScheduleLabels`.
enum class ScheduleLabel { At = 1, Every, RepeatInterval, Increase };

std::string TextOf(ScheduleLabel label)
{
    return ListItem(TextList::ScheduleLabels, label);
}

Choices ScheduleTypes()
{
    Choices choices = ChoicesOf(TextList::ScheduleTypes);
    choices.erase(choices.begin()); // "Unknown"
    return choices;
}

} // namespace

CMaintScheduleDlg::CMaintScheduleDlg(QWidget* parent, CDiary& diary, CMaintSchedule& schedule)
    : CDialog(parent, "Edit schedule maintenance"), m_diary(diary), m_schedule(schedule), m_form(schedule)
{
    SetBody(Column{MakeJobGroup(), MakeTimingGroup(), MakeProgressGroup(),
                   CheckField("protected", "&Protected against purging", m_form.isProtected),
                   OkCancel(HelpTopic::Maintenance)});
    // These three look up their controls by name, so they must come after SetBody has created
    // them.
    FillBikes();
    FillMaintTypes();
    FollowType();

    OnChange({"showAllBikes"}, [this] { FillBikes(); });
    OnChange({"type"}, [this] { FollowType(); });
    // Tidied on leaving the field rather than while typing, and then shown again, so that the user
    // sees the text the form now holds.
    OnLeave({"interval"}, [this] {
        m_form.TidyInterval();
        ShowValues({"interval"});
    });
    // A name made up of blanks counts as empty.
    EnableWhen({"OK"}, [this] { return !Trim(m_form.name).empty(); });
    // A single fixed date needs no interval; the other types do.
    EnableWhen({"interval"}, [this] { return m_form.type != ScheduleType::AtDate; });
    EnableWhen({"repeatCount"}, [this] { return IsRepeatingType(m_form.type); });
    EnableWhen({"increase"},
               [this] { return IsRepeatingType(m_form.type) && m_form.type != ScheduleType::AtDateRepeating; });
}

Item CMaintScheduleDlg::MakeJobGroup()
{
    return Group{"What", Form{{"&Name:", TextField("name", m_form.name)},
                              {"&Bike:", ChoiceField("bike", m_form.bikeId),
                               CheckField("showAllBikes", "Show a&ll bikes", m_showAllBikes)},
                              {"&Maintenance type:", ChoiceField("maintType", m_form.maintTypeId),
                               Button("Ne&w type...", [this] { EditTypes(); })}}};
}

Item CMaintScheduleDlg::MakeTimingGroup()
{
    CChoiceField* type = ChoiceField("type", m_form.type, ScheduleTypes());
    // Created ahead of the group because the weekday label is tied to this very field.
    CDateField* date = DateField("date", m_form.date);
    CLineField* interval = NumberTextField("interval", m_form.interval, kIntervalWidth);
    return Group{"When", Form{{"&Schedule type:", type},
                              {"&Date:", date, WeekdayLabel("weekday", *date)},
                              {TextOf(ScheduleLabel::At), interval, Label("unit")},
                              {TextOf(ScheduleLabel::RepeatInterval),
                               FloatField("increase", m_form.increase, 0.0f, 100.0f), "%"},
                              {"Repeat &count:", IntField("repeatCount", m_form.repeatCount, 0, kMostRepeats)}}};
}

// Reads the stored schedule, not the form, so the figures do not move while the user edits. Gives
// a null item when there is nothing to tell, as for a schedule that was not yet executed and does
// not repeat.
Item CMaintScheduleDlg::MakeProgressGroup() const
{
    std::vector<Form::Line> lines;
    if (m_schedule.GetExecuteCount() > 0)
        lines.push_back({"Execute count:", Label("executeCount", std::to_string(m_schedule.GetExecuteCount()))});
    // Both lines depend on the next execution being known, hence the test for an empty text.
    if (const ScheduleProgress progress = GetScheduleProgress(m_schedule);
        m_schedule.IsRepeating() && !progress.nextAt.empty()) {
        const std::string unit = GetIntervalUnitName(m_schedule.GetScheduleType(), m_schedule.GetDistanceUnit());
        lines.push_back({"Next at:", Label("nextAt", progress.nextAt), unit});
        lines.push_back({"Missing:", Label("missing", progress.missing), unit});
    }
    return lines.empty() ? Item(nullptr) : Group{"Progress", Form(lines)};
}

void CMaintScheduleDlg::FillBikes()
{
    // Disabled bikes are left out unless asked for, except the one chosen in the form and the one
    // the schedule was stored with. If the user ticks "Show all bikes", picks a disabled bike and
    // clears the tick again, that bike stays in the list and remains chosen.
    Find<CChoiceField>("bike").SetChoices(NamesOf(m_diary.bikes, [this](const CBike& bike) {
        return m_showAllBikes || !bike.TestAttribute(AttributeFlag::Disabled) || bike.GetId() == m_form.bikeId ||
               bike.GetId() == m_schedule.GetBikeId();
    }));
}

void CMaintScheduleDlg::FillMaintTypes()
{
    // Schedules belong to bikes, so types for other objects are not offered.
    const auto isForBikes = [](const CMaintType& type) { return type.GetObjectType() == MaintObjectType::Bike; };
    Find<CChoiceField>("maintType").SetChoices(NamesOf(m_diary.maintTypes, isForBikes));
}

// Adapts the interval, its unit and the labels to the chosen type. A repeating type has its
// interval labelled Every, a single one At.
void CMaintScheduleDlg::FollowType()
{
    const bool byDate = GetScheduleBasis(m_form.type) == ScheduleBasis::Date;
    // Comes before ShowValues, since it may change the interval that is then displayed.
    m_form.FollowType(m_schedule);
    ShowValues({"interval"});
    SetText("unit", GetIntervalUnitName(m_form.type, m_schedule.GetDistanceUnit()));
    SetLabelOf("interval", TextOf(IsRepeatingType(m_form.type) ? ScheduleLabel::Every : ScheduleLabel::At));
    SetLabelOf("increase", TextOf(byDate ? ScheduleLabel::RepeatInterval : ScheduleLabel::Increase));
}

void CMaintScheduleDlg::EditTypes()
{
    RunNested(CMaintTypesDlg(this, m_diary));
    // The nested dialog may have added, renamed or deleted types, so the choices are collected
    // afresh.
    FillMaintTypes();
    FocusControl("maintType");
}

bool CMaintScheduleDlg::OnOK()
{
    // A refused interval ends here, before anything reaches the schedule.
    if (!Passes(CheckScheduleInterval(m_form)))
        return false;
    m_form.StoreTo(m_schedule);
    return true;
}

CMaintSchedulePanelDlg::CMaintSchedulePanelDlg(QWidget* parent, CDiaryHost& host)
    : CRecordPanelDlg(parent, "Scheduling maintenance control panel", host.GetDiary().schedules), m_host(host),
      m_diary(host.GetDiary())
{
    SetBody(Column{ListWithButtons({.listLabel = "&Schedules:",
                                    .columns = {{"Name"}, {"Protected", 9, Align::Centre}, {"Bike", 18}, {"Type", 20}}},
                                   {Action("Chec&k!", [this] { Check(); }), Action("&Purge", [this] { Purge(); })}),
                   CloseButton(HelpTopic::Maintenance)});
    // "Check!" is the caption "Chec&k!" without its ampersand; the rule finds the button by that
    // name.
    EnableWhen({"Check!", "Purge"}, [this] { return !m_diary.schedules.empty(); });
}

Cells CMaintSchedulePanelDlg::Describe(const CMaintSchedule& schedule) const
{
    return DescribeSchedule(m_diary, schedule);
}

std::unique_ptr<CMaintSchedule> CMaintSchedulePanelDlg::NewRecord()
{
    auto schedule = std::make_unique<CMaintSchedule>();
    // The editor takes its interval unit from the schedule, so the unit has to be set before the
    // editor opens.
    schedule->SetDistanceUnit(m_diary.setup.GetUnit(UnitKind::Distance));
    return schedule;
}

bool CMaintSchedulePanelDlg::EditRecord(CMaintSchedule& schedule)
{
    // Comes before the editor is built, because its constructor reads the progress for display.
    schedule.CheckDue(m_diary.bikeEntries);
    CMaintScheduleDlg editor(this, m_diary, schedule);
    if (!RunNested(editor))
        return false;
    // Asked after OK alone. Answering no keeps the schedule done, and the other edits stand either
    // way.
    if (schedule.IsDone() && AskYesNo(Msg::MarkScheduleUndone))
        schedule.SetDone(false);
    return true;
}

void CMaintSchedulePanelDlg::OnRecordAdded(CMaintSchedule&)
{
    // The new schedule is already in the list, so a size of 1 means it is the first. Adding a
    // second one brings no further message.
    if (m_diary.schedules.size() == 1 && !AreSchedulesChecked(m_diary.setup))
        ShowMessageBox(Msg::ScheduleCheckingNotEnabled);
}

bool CMaintSchedulePanelDlg::PrepareDelete(CMaintSchedule&)
{
    return AskYesNo({Msg::ConfirmDeleteSelected, "schedule maintenances"});
}

void CMaintSchedulePanelDlg::Check()
{
    // The id 0 stands for all bikes. The user asked for this check, so a message is wanted even
    // when nothing is due.
    if (m_host.CheckScheduledMaintenance(0, CDiaryHost::WhenNoneIsDue::SaySo, CDate::Today()))
        SetChanged();
}

void CMaintSchedulePanelDlg::Purge()
{
    if (m_diary.schedules.Purge() > 0) {
        // The selected schedule may be among those purged, so the selection is dropped before the
        // change is announced.
        List().ClearSelection();
        SetChanged();
    }
}

bool CMaintSchedulePanelDlg::OnOK()
{
    // A reminder that does not hold up closing: the result is true in either case.
    if (!m_diary.schedules.empty() && !AreSchedulesChecked(m_diary.setup))
        ShowMessageBox(Msg::SchedulesNotChecked, BoxIcon::None);
    return true;
}
