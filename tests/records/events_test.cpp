/*
 * Checks how a recurring event is spread over its dates, first through the plain functions and
 * then through the event panel, and which events the reminder brings up. The panel test is one
 * running story: its row numbers depend on the edits and the sort order before them. The reminder
 * test queues the script for the dialog first, since CheckComingEvents returns only when the
 * dialog is closed.
 */
#include "records/dialogs/events/coming_events_dlg.h"
#include "records/dialogs/events/event_dialogs.h"
#include "support/ui/feature_test.h"

using testing::ElementsAre;

namespace {

using Events = CFeatureTest;

} // namespace

TEST_F(Events, RepeatsAreWorkedOutFromTheFirstDate)
{
    using enum Recurrence;
    struct Case
    {
        Recurrence recurrence;
        CDate first;
        CDate until;
        std::string text;
        std::vector<CDate> repeats;
    };
    // The first date is not among the repeats, while until itself still counts. A month without a
    // 31st or a fifth Friday is skipped, and so is a year without a fifth Saturday in March. 29
    // February is not skipped but moves to 1 March in ordinary years.
    const Case cases[] = {
        {None, {1, 1, 2027}, {9, 1, 2027}, "No", {}},
        {Weekly, {4, 1, 2027}, {18, 1, 2027}, "Every Monday", {{11, 1, 2027}, {18, 1, 2027}}},
        {EveryNDays, {1, 1, 2027}, {20, 1, 2027}, "Every 'N...' days", {{11, 1, 2027}}},
        {MonthlyByDay, {31, 1, 2027}, {31, 5, 2027}, "Every 31st of month", {{31, 3, 2027}, {31, 5, 2027}}},
        {MonthlyByWeekday, {29, 1, 2027}, {1, 8, 2027}, "Every 5th Friday of month", {{30, 4, 2027}, {30, 7, 2027}}},
        {YearlyByDay,
         {29, 2, 2024},
         {1, 6, 2028},
         "Every February 29th",
         {{1, 3, 2025}, {1, 3, 2026}, {1, 3, 2027}, {29, 2, 2028}}},
        {YearlyByWeekday, {29, 3, 2025}, {1, 6, 2030}, "Every 5th Saturday of March", {{31, 3, 2029}, {30, 3, 2030}}}};
    for (const Case& c : cases) {
        // The texts are looked up by the enum's value, so their order must follow that of
        // Recurrence.
        EXPECT_EQ(DescribeRecurrences(c.first)[static_cast<int>(c.recurrence)], c.text);
        // The 10 is the step for EveryNDays: from 1 January it gives the 11th, and the 21st lies
        // past until.
        EXPECT_EQ(ListRepeats(c.first, c.until, c.recurrence, 10), c.repeats) << c.text;
    }
}

TEST_F(Events, ASeriesIsCheckedCountedAndNumbered)
{
    CEventPanelDlg panel(nullptr, host);
    Drive(panel, [&](Driver& ui) {
        ui.Click("Create", [&](Driver& editor) {
            editor.Type("title", "Club tour").Type("date", "4.1.2027").Type("notes", "Meet at the bridge");
            ExpectMessage(Msg::ToDateBeforeDate);
            // The until field opens only once a recurrence is chosen.
            editor.ExpectDisabled({"until"}).Choose("recurrence", "Every 'N...' days").Click("OK");
            ExpectMessage({Msg::MustBeAboveZero, "N"});
            editor.Type("until", "1.1.2300").Type("everyDays", "0").Click("OK");
            // From 4 January 2027 to 1 January 2300 it is 99,708 days, and both ends count. The
            // series is refused as a whole and the editor stays open.
            ExpectMessage("This makes 99709 event records,\nbut the list has room for only 65535 more.");
            editor.Type("everyDays", "1").Click("OK").ExpectFocus("until");
            // The Mondays are 4, 11, 18 and 25 January and 1 February, with the first date
            // included in the count.
            ExpectMessage({Msg::ConfirmAddEvents, "5", "s"}, Answer::Yes);
            editor.Type("until", "1.2.2027").Choose("recurrence", "Every Monday").Click("OK");
        });
        ui.ExpectText("count", "5 defined events").ExpectText("commitment", "Undecided");
        ASSERT_EQ(diary.events.back().GetSequenceNumber(), 5);

        ExpectMessage(Msg::DateInPast, Answer::Yes);
        // The newest is on top, so row 0 is number 5, on 1 February. Its new date puts it in front
        // of the others, but it keeps its number.
        ui.PickRow("list", 0).Click("Edit", [](Driver& editor) {
            editor.ExpectDisabled({"recurrence"}).Type("date", "1.12.2026").Click("OK");
        });
        // Rows 1 to 3 are now 4, 11 and 18 January. The commitment is blank while several are
        // selected, and a choice goes to all three.
        ui.Choose("order", "Ascending").PickRow("list", 1).PickRow("list", 3, Qt::ShiftModifier);
        ui.ExpectText("commitment", "").Choose("commitment", "Renounce").Screenshot("events");
        EXPECT_THAT(ui.SelectedItems("list"), ElementsAre(ui.Rows("list").at(1).at(0))) << "the first one alone";
        ui.ExpectText("commitment", "Renounce").ExpectEnabled({"Edit", "Copy"});
        ExpectMessage({Msg::ConfirmDeleteSelected, "events"}, Answer::Yes);
        // These are 18 and 25 January. One of the three renounced events goes with them, which
        // leaves two.
        ui.PickRow("list", 3).PickRow("list", 4, Qt::ShiftModifier).Click("Delete").Click("Close");
    });
    EXPECT_TRUE(panel.HasChanged());
    EXPECT_EQ(diary.events.size(), 3u);
    EXPECT_EQ(diary.events.front().GetSequenceNumber(), 5);
    EXPECT_EQ(diary.events.SelectByCommitment(Commitment::Renounce), 2);
}

TEST_F(Events, TheReminderListsTheNearOnesAndStoresOnlyAtOK)
{
    const CDate today = CDate::Today();
    // Two of the five are due, the race and the doctor: today and the seventh day count, while
    // yesterday, the eighth day and a renounced event do not.
    build.Event(today - 1, "Past");
    const CKadzEvent& race = build.Event(today, "Cyclo-cross race");
    build.Event(today + 2, "Renounced").SetCommitment(Commitment::Renounce);
    build.Event(today + 7, "Doctor").SetNotes("Bring the log");
    build.Event(today + 8, "Far");

    ExpectDialog([&](Driver& ui) {
        EXPECT_EQ(ui.Rows("list").size(), 2u);
        ui.Choose("commitment", "Renounce").Pick("list", "Doctor").ExpectText("notes", "Bring the log");
        // Two events are changed by now, one in its commitment and one in its notification. No
        // keeps the dialog open, and the diary still has the old values.
        ExpectMessage({Msg::CancelModifiedEvents, "2"}, Answer::No);
        ui.Check("notify", false).Click("Cancel");
        EXPECT_EQ(race.GetCommitment(), Commitment::Undecided);
        ui.Click("OK");
    });
    EXPECT_TRUE(CheckComingEvents(host, CDiaryHost::WhenNoneIsDue::SayNothing));
    EXPECT_TRUE(host.modified);

    // One event is now renounced and the other no longer notifies, so the same dates give nothing
    // to show.
    ExpectMessage(Msg::NoComingEvents);
    EXPECT_FALSE(CheckComingEvents(host, CDiaryHost::WhenNoneIsDue::SaySo));
}
