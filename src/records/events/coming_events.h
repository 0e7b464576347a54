#pragma once

#include "model/records/event.h"

/// An event that the user is reminded of, with the answers given so far.
struct ComingEvent
{
    bool IsModified() const { return commitment != event->GetCommitment() || notify != event->IsNotifyOn(); }

    CKadzEvent* event;
    Commitment commitment;
    bool notify;
};

/// The events that are near enough today for their reminder, except those renounced.
std::vector<ComingEvent> FindComingEvents(CKadzEventList& events);
/// True when that changed an event.
bool StoreAnswers(const std::vector<ComingEvent>& coming);
