/*
 * Collects the events to remind the user of, and later writes the answers back. In between, the
 * answers are held apart from the events, to which the entries point, so the events must stay in
 * existence until StoreAnswers has run.
 */
#include "records/events/coming_events.h"

std::vector<ComingEvent> FindComingEvents(CKadzEventList& events)
{
    const CDate today = CDate::Today();
    std::vector<ComingEvent> coming;
    for (CKadzEvent& event : events)
        if (event.IsInNotifyWindow(today) && event.GetCommitment() != Commitment::Renounce)
            coming.push_back({&event, event.GetCommitment(), event.IsNotifyOn()});
    return coming;
}

bool StoreAnswers(const std::vector<ComingEvent>& coming)
{
    bool changed = false;
    for (const ComingEvent& answer : coming) {
        // Skipped so that unchanged events are not touched and the result reports real changes.
        if (!answer.IsModified())
            continue;
        answer.event->SetCommitment(answer.commitment);
        answer.event->SetNotifyOn(answer.notify);
        answer.event->Touch();
        changed = true;
    }
    return changed;
}
