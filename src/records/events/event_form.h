#pragma once

#include "model/records/event.h"
#include "records/events/recurrence.h"
#include "util/message_box.h"
#include "util/table.h"

/// An event as its editor shows it.
struct EventForm
{
    explicit EventForm(const CKadzEvent& event);
    void StoreTo(CKadzEvent& event) const;
    std::vector<CDate> GetRepeats() const { return ListRepeats(date, until, recurrence, everyDays); }

    std::string title;
    CDate date;
    std::string notes;
    Commitment commitment;
    bool notify;
    int notifyDays;

    // Only a new event repeats.
    Recurrence recurrence = Recurrence::None;
    CDate until;
    int everyDays = 14;
};

/// Refuses a series that makes no sense or does not fit the list, and asks before one of several events.
Verdict CheckSeries(const EventForm& form, const CKadzEventList& events);
/// Adds a copy of the event on each of the dates, numbering them on from it.
void AddRepeats(CKadzEventList& events, const CKadzEvent& first, const std::vector<CDate>& dates);

/// Date, title and the commitment given.
Cells DescribeEvent(const CKadzEvent& event, Commitment commitment);
