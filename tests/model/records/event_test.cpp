/*
 * Checks events: the days on which they remind, how their sequence number behaves on copying, and
 * selection by commitment. Each test builds its own events and needs no clock, as the day to judge
 * is passed in.
 */
#include "model/records/event.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(Events, RemindFromTheirNotifyDaysUntilTheDayItself)
{
    const CDate day(10, 5, 2026);
    CKadzEvent event;
    event.SetDate(day);
    EXPECT_FALSE(event.IsInNotifyWindow(day - 8));
    // A new event reminds seven days ahead, so the window runs from 3 to 10 May with both ends
    // included.
    EXPECT_TRUE(event.IsInNotifyWindow(day - 7));
    EXPECT_TRUE(event.IsInNotifyWindow(day));
    EXPECT_FALSE(event.IsInNotifyWindow(day + 1));
    event.SetNotifyOn(false);
    EXPECT_FALSE(event.IsInNotifyWindow(day));
}

TEST(Events, ACopyIsTheNextOccurrenceButAnAssignmentIsNot)
{
    CKadzEvent first;
    first.SetTitle("Club run");
    first.SetCommitment(Commitment::Renounce);
    const CKadzEvent second(first);
    // Copy construction adds one to the number of its source, 1 to 2 to 3, so an accidental copy
    // would count as an occurrence. Assignment takes the number over as it is.
    CKadzEvent third(second);
    EXPECT_EQ(third.GetSequenceNumber(), 3);
    EXPECT_EQ(third.GetTitle(), "Club run");
    EXPECT_EQ(third.GetCommitmentText(), "Renounce");

    third = first;
    EXPECT_EQ(third.GetSequenceNumber(), 1);
}

TEST(Events, SelectingByCommitmentReplacesTheSelection)
{
    CKadzEventList events;
    for (const Commitment commitment : {Commitment::Committed, Commitment::Renounce, Commitment::None})
        events.Append(std::make_unique<CKadzEvent>()).SetCommitment(commitment);
    EXPECT_EQ(events.SelectByCommitment(Commitment::Renounce), 1);
    EXPECT_THAT(events.CollectSelectedIds(), ElementsAre(2));
}
