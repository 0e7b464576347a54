/*
 * Moves an event between its record and its editor, and turns a recurrence into separate event
 * records. CheckSeries has to pass before AddRepeats is given the dates, because AddRepeats itself
 * checks neither their number nor the room in the list.
 */
#include "records/events/event_form.h"

#include "util/string_table.h"
#include "util/text.h"

#include <limits>

EventForm::EventForm(const CKadzEvent& event)
    : title(event.GetTitle()), date(event.GetDate()), notes(event.GetNotes()), commitment(event.GetCommitment()),
      notify(event.IsNotifyOn()), notifyDays(event.GetNotifyDays()), until(date)
{}

// Leaves out the recurrence fields, which the event does not keep.
void EventForm::StoreTo(CKadzEvent& event) const
{
    event.SetTitle(title);
    event.SetDate(date);
    event.SetNotes(notes);
    event.SetCommitment(commitment);
    event.SetNotifyOn(notify);
    event.SetNotifyDays(notifyDays);
}

Verdict CheckSeries(const EventForm& form, const CKadzEventList& events)
{
    if (form.recurrence == Recurrence::None)
        return {};
    if (form.date > form.until)
        return Refusal{"until", Msg::ToDateBeforeDate};
    if (form.recurrence == Recurrence::EveryNDays && form.everyDays <= 0)
        return Refusal{"everyDays", Message(Msg::MustBeAboveZero, "N")};

    // The first event is counted along with its repeats.
    const std::size_t count = form.GetRepeats().size() + 1;
    // Ids are what runs out. With the last id 10 below the highest possible one, 10 events fit and
    // a series of 11 is refused.
    const std::size_t room = std::numeric_limits<Id>::max() - events.GetLastId();
    if (count > room)
        return Refusal{"until",
                       Printf("This makes %zu event records,\nbut the list has room for only %zu more.", count, room)};
    if (count > 1 && !AskYesNo({Msg::ConfirmAddEvents, std::to_string(count), "s"}))
        return Refusal{"until", std::nullopt};
    return {};
}

void AddRepeats(CKadzEventList& events, const CKadzEvent& first, const std::vector<CDate>& dates)
{
    std::vector<std::unique_ptr<CKadzEvent>> repeats;
    for (const CDate date : dates) {
        // Copied from the previous repeat rather than from the first event, so that the numbering
        // runs on through the series.
        repeats.push_back(std::make_unique<CKadzEvent>(repeats.empty() ? first : *repeats.back()));
        repeats.back()->SetDate(date);
    }
    if (!repeats.empty())
        events.AddAllSorted(std::move(repeats));
}

// Takes the commitment separately, so that an answer not yet stored in the event can be shown.
Cells DescribeEvent(const CKadzEvent& event, Commitment commitment)
{
    constexpr std::size_t kTitleLength = 35;
    return {event.GetDateText(), Cut(event.GetTitle(), kTitleLength), ListItem(TextList::Commitments, commitment)};
}
