/*
 * Shows the coming events and takes a commitment and a notify choice for each. `ShowSelected`
 * copies the chosen entry of `m_coming` into `m_shown`, which the fields edit, and `TakeAnswer`
 * copies it back. The events themselves are written by `StoreAnswers` on OK, and
 * `CheckComingEvents` then tells the host.
 */
#include "records/dialogs/events/coming_events_dlg.h"

#include "records/events/event_form.h"

// `m_shown` is taken from the member `m_coming`, as the parameter has been moved from by then.
// `front()` on an empty vector is undefined, hence the need for at least one event.
CComingEventsDlg::CComingEventsDlg(QWidget* parent, std::vector<ComingEvent> coming)
    : CDialog(parent, "Comming events to remember"), m_coming(std::move(coming)),
      m_list(ListView("list", {{"Date", 12}, {"Title"}, {"Commitment", 14}})->Lines(6)), m_shown(m_coming.front())
{
    SetBody(Column{Labelled("&Events:", m_list), Labelled("&Notes:", NotesView("notes", m_notes)),
                   Group{"&Commitment", RadioField("commitment", m_shown.commitment, ChoicesOf(TextList::Commitments),
                                                   Qt::Horizontal)},
                   CheckField("notify", "N&otify", m_shown.notify), OkCancel(HelpTopic::EventsAndNotes)});
    FillList();
    m_list->Select(0);
    ShowSelected();
    OnChange({"list"}, [this] { ShowSelected(); });
    OnChange({"commitment", "notify"}, [this] { TakeAnswer(); });
    EnableWhen({"commitment", "notify"}, [this] { return m_list->HasSelection(); });
}

void CComingEventsDlg::FillList()
{
    std::vector<ListRow> rows;
    for (const ComingEvent& coming : m_coming)
        rows.push_back({static_cast<int>(rows.size()), DescribeEvent(*coming.event, coming.commitment)});
    m_list->SetRows(std::move(rows));
}

void CComingEventsDlg::ShowSelected()
{
    // With nothing selected, `m_current` and the fields keep the last event.
    if (!m_list->HasSelection())
        return;
    m_current = m_list->GetSelectedKeys().front();
    m_shown = m_coming[m_current];
    m_notes = m_shown.event->GetNotes();
    ShowValues();
}

void CComingEventsDlg::TakeAnswer()
{
    // The rows are rebuilt because they show the commitment held in `m_coming`.
    m_coming[m_current] = m_shown;
    FillList();
}

bool CComingEventsDlg::OnOK()
{
    if (StoreAnswers(m_coming))
        SetChanged();
    return true;
}

bool CComingEventsDlg::OnCancel()
{
    // Only a cancel that would lose answers asks first; with none modified the dialog closes at
    // once.
    const auto modified = std::ranges::count_if(m_coming, &ComingEvent::IsModified);
    return modified == 0 || AskYesNo({Msg::CancelModifiedEvents, std::to_string(modified)}, Answer::No);
}

bool CheckComingEvents(CDiaryHost& host, CDiaryHost::WhenNoneIsDue whenNone)
{
    std::vector<ComingEvent> coming = FindComingEvents(host.GetDiary().events);
    // Keeps an empty vector from reaching the dialog. Whether the user hears of it is up to the
    // caller.
    if (coming.empty()) {
        if (whenNone == CDiaryHost::WhenNoneIsDue::SaySo)
            ShowMessageBox(Msg::NoComingEvents, BoxIcon::None);
        return false;
    }

    CComingEventsDlg reminder(nullptr, std::move(coming));
    reminder.Run();
    if (reminder.HasChanged())
        host.MarkModified();
    return reminder.HasChanged();
}
