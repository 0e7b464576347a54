/*
 * Edits one event with its recurrence, and runs the panel that lists the events. The editor works
 * on an `EventForm` and writes to the event only when its checks have passed; `EditRecord` then
 * keeps the form's further dates in `m_repeats` for use once the record is added. In the panel
 * `m_commitment` follows the selection, and choosing another value writes it to each selected
 * event.
 */
#include "records/dialogs/events/event_dialogs.h"

#include "records/dialogs/events/coming_events_dlg.h"
#include "records/planned_date.h"
#include "ui/common/date_order_field.h"
#include "util/text.h"

namespace {

// Upper limits of the two number fields in the editor; both start at 0.
constexpr int kMostDaysBetween = 32000;
constexpr int kMostNotifyDays = 365;

} // namespace

CEventDataDlg::CEventDataDlg(QWidget* parent, const CKadzEventList& events, CKadzEvent& event)
    : CDialog(parent, "Event data"), m_events(events), m_event(event), m_form(event)
{
    SetBody(MakeBody());
    ShowDependentFields();
    OnChange({"recurrence", "notify"}, [this] { ShowDependentFields(); });
    OnLeave({"date"}, [this] { OnDateLeft(); });
    // Only a new event, whose id is still 0, can be given a recurrence. The panel adds the repeats
    // when a record is added, so for an existing event the group would have no effect.
    Enable({"series"}, event.GetId() == 0);
    EnableWhen({"until"}, [this] { return m_form.recurrence != Recurrence::None; });
}

Item CEventDataDlg::MakeBody()
{
    // The date field is made ahead of the body because the weekday label needs it.
    CLineField* title = TextField("title", m_form.title);
    CDateField* date = DateField("date", m_form.date);
    return Column{Form{{"&Title:", title},
                       {"&Date:", date, WeekdayLabel("weekday", *date)},
                       {"Not&es:", NotesField("notes", m_form.notes)}},
                  Group{"&Commitment",
                        RadioField("commitment", m_form.commitment, ChoicesOf(TextList::Commitments), Qt::Horizontal)},
                  Group{"Reminder", Row{CheckField("notify", "Not&ify user", m_form.notify),
                                        IntField("notifyDays", m_form.notifyDays, 0, kMostNotifyDays), "days before"}},
                  Group{"Recurrence",
                        Form{{"&Repeat:",
                              ChoiceField("recurrence", m_form.recurrence, ChoicesOf(DescribeRecurrences(m_form.date))),
                              "'&N':", IntField("everyDays", m_form.everyDays, 0, kMostDaysBetween)},
                             {"T&o date:", DateField("until", m_form.until)}}}
                      .Named("series"),
                  OkCancel(HelpTopic::EventsAndNotes)};
}

void CEventDataDlg::OnDateLeft()
{
    // The recurrence texts are worded from the date, so a new date needs new choices. An unset
    // date is reported only if the field holds text, that is, when the text could not be read; an
    // empty field may be left without a message.
    if (m_form.date.IsSet())
        Find<CChoiceField>("recurrence").SetChoices(ChoicesOf(DescribeRecurrences(m_form.date)));
    else if (!Find<CLineField>("date").IsEmpty())
        Refuse({"date", Msg::ErrorReadingDate});
}

void CEventDataDlg::ShowDependentFields()
{
    // The day counts are shown only where they apply: N for a recurrence of every N days, the days
    // before for an event with a reminder.
    SetShown({"everyDays"}, m_form.recurrence == Recurrence::EveryNDays);
    SetShown({"notifyDays"}, m_form.notify);
}

bool CEventDataDlg::BeforeFieldChecks()
{
    return Passes(CheckPlannedDate(m_form.date));
}

bool CEventDataDlg::OnOK()
{
    // The series is checked against the events in the list before anything is stored, so a refusal
    // leaves the event unchanged.
    if (!Passes(CheckSeries(m_form, m_events)))
        return false;
    m_form.StoreTo(m_event);
    return true;
}

CEventPanelDlg::CEventPanelDlg(QWidget* parent, CDiaryHost& host)
    : CRecordPanelDlg(parent, "Event control panel", host.GetDiary().events), m_host(host),
      m_events(host.GetDiary().events)
{
    SetBody(Column{ListWithButtons({.listLabel = "E&vents:",
                                    .columns = {{"Date", 12}, {"Title"}, {"Commitment", 14}},
                                    .selection = CListView::Selection::Multiple,
                                    .remove = "&Delete..."},
                                   {Action("Chec&k!", [this] { Check(); })}),
                   Row{Group{"Co&mmitment", ChoiceField("commitment", m_commitment, ChoicesOf(TextList::Commitments))},
                       Group{"Order", DateOrderField(m_order, Qt::Horizontal, "&Ascending", "De&scending")}},
                   CloseButton(HelpTopic::EventsAndNotes)});
    OnChange({"order"}, [this] { Refresh(); });
    OnChange({"commitment"}, [this] { ApplyCommitment(); });
    EnableWhen({"commitment"}, [this] { return List().HasSelection(); });
}

// Of several selected events only the first stays selected, so that the commitment shown is that of the selection.
void CEventPanelDlg::FillList()
{
    // Read before the refill, which sets up the rows anew. If keys 4, 7 and 9 were selected, only
    // 4 is selected again; with no selection the empty vector is passed on.
    const std::vector<int> selected = List().GetSelectedKeys();
    FillInOrder(m_order);
    List().SelectKeys(selected.empty() ? selected : std::vector{selected.front()});
}

std::string CEventPanelDlg::GetCountText() const
{
    return CountOf(m_events.size(), "defined event");
}

void CEventPanelDlg::OnSelectionChanged()
{
    // `GetSelected` is followed only where `CanEdit` allows it. In other cases the field is given
    // -1 instead of the commitment of some event.
    m_commitment = CanEdit() ? static_cast<int>(GetSelected()->GetCommitment()) : kNoCommitment;
    ShowValues({"commitment"});
}

std::unique_ptr<CKadzEvent> CEventPanelDlg::NewRecord()
{
    auto event = std::make_unique<CKadzEvent>();
    // The two values a new event starts with come from outside it: the host's current date and the
    // list's default notice.
    event->SetDate(m_host.GetCurrentDate());
    event->SetNotifyDays(m_events.GetDefaultNotifyDays());
    return event;
}

bool CEventPanelDlg::EditRecord(CKadzEvent& event)
{
    CEventDataDlg editor(this, m_events, event);
    if (!editor.Run())
        return false;
    // Each accepted edit replaces the dates, so those of an earlier event are not added to a later
    // one. A cancelled edit returns before this.
    m_repeats = editor.GetRepeats();
    return true;
}

bool CEventPanelDlg::PrepareDelete(CKadzEvent&)
{
    return AskYesNo({Msg::ConfirmDeleteSelected, "events"});
}

void CEventPanelDlg::ApplyCommitment()
{
    // One choice serves the whole selection: with three events selected, all three get the
    // commitment and are touched.
    for (const Id id : List().GetSelectedIds()) {
        CKadzEvent* event = m_events.FindById(id);
        event->SetCommitment(static_cast<Commitment>(m_commitment));
        event->Touch();
    }
    SetChanged();
    // Comes after the loop, since `FillList` cuts the selection down to its first event.
    Refresh();
}

void CEventPanelDlg::Check()
{
    // `CheckComingEvents` has already told the host of a change; this marks the panel as changed
    // too.
    if (CheckComingEvents(m_host, CDiaryHost::WhenNoneIsDue::SaySo))
        SetChanged();
}
