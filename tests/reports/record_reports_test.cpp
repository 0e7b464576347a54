/*
 * Compares the printed bodies of the accounting, fitness, notes and event reports with expected
 * text, spaces and rulers included. A test fills the diary through `build`, then passes a report
 * kind and, where needed, options to Body and compares the string that comes back. The raw strings
 * open with a line break, so the result must begin with one too. Several records are deselected
 * first, to show where a report goes by that selection and where it does not.
 */
#include "reports/report_test.h"

using RecordReports = CReportTest;

TEST_F(RecordReports, AccountsGoByDateOrByClass)
{
    // The entry is deselected and printed all the same. Its text is cut to the column: 20
    // characters here, 40 in the list by class, which has no class column.
    build.Account(CDate(1, 3, 2026), "Parts", 120.5f, "A chain, a cassette, two chainwheels and a bell")
        .SetSelected(false);
    build.Account(CDate(2, 3, 2026), "Parts", -20, "Refund");
    build.Account(CDate(3, 3, 2026), "Fees", 35, "Licence").SetSelected(false);
    // No class has the id 99, so the name column shows a placeholder, itself cut to 18 characters.
    build.Account(CDate(4, 3, 2026), "Parts", 1, "Lost").SetClassId(99);
    build.Account(CDate(5, 3, 2026), "Travel", 500);
    // Deselecting the class is what drops the 500.00: the total is 120.50 - 20.00 + 35.00 + 1.00 =
    // 136.50.
    build.AccountClass("Travel").SetSelected(false);

    EXPECT_EQ(Body(Report::Accounting), R"(
------------------------------------------------------------------------------
1    01. March 2026      Parts               A chain, a cassette,      120.50
2    02. March 2026      Parts               Refund                    -20.00
3    03. March 2026      Fees                Licence                    35.00
4    04. March 2026      [unknown account c  Lost                        1.00
------------------------------------------------------------------------------
                                                          Total:       136.50
==============================================================================
)");
    EXPECT_EQ(Body(Report::Accounting, {.order = DateOrder::Descending, .sortByClass = true}), R"(


Account class : "Parts"

------------------------------------------------------------------------------
1    02. March 2026      Refund                                        -20.00
2    01. March 2026      A chain, a cassette, two chainwheels and      120.50
------------------------------------------------------------------------------
                                                          Total:       100.50
==============================================================================
)");
}

TEST_F(RecordReports, FitnessAveragesEachValueOverTheRecordsThatHoldIt)
{
    CFitness& first = build.Fitness(CDate(1, 3, 2026), 70);
    first.SetRestingRate(50);
    first.SetVO2Max(4.25f);
    first.SetDiastolic(80);
    first.SetSystolic(120);
    // A zero counts as not measured. The weight therefore averages 70.0 / 1 and not 70.0 / 2,
    // while the resting rate, held by both records, is (50 + 51) / 2, printed as 50. AT has no
    // value at all and gives 0.
    CFitness& second = build.Fitness(CDate(2, 3, 2026), 0);
    second.SetRestingRate(51);
    second.SetNote("A cold.");

    EXPECT_EQ(Body(Report::Fitness, {.printNotes = true}), R"(
Date       R. rate      AT     VO2  Weight  Blood pressure
----------------------------------------------------------------------
01.03 26        50       0   4.250    70.0        80 - 120
02.03 26        51       0   0.000     0.0         0 -   0
Notes:
    A cold.
----------------------------------------------------------------------
Number of fitness entries : 2
Average resting rate      : 50
Average AT                : 0
Average VO2 max           : 4.250
Average weight            : 70.0 kg
Average blood preassure   :  80 - 120
======================================================================
)");
    // Without printNotes the ruler follows the last row directly, although the second record has a
    // note.
    EXPECT_THAT(Body(Report::Fitness), testing::HasSubstr("0 -   0\n" + std::string(70, '-') + "\nNumber of"));
}

TEST_F(RecordReports, NotesAndEventsArePrintedSelectedOrNot)
{
    build.Note(CDate(1, 3, 2026), "Fell on ice.").SetType(NoteType::Accident);
    // A type value without a name prints as Unknown, and an empty note leaves out its text line.
    build.Note(CDate(2, 3, 2026), "").SetType(static_cast<NoteType>(7));
    diary.notes.SetAllSelected(false);
    EXPECT_EQ(Body(Report::GeneralNotes), R"(
Date: 01. March 2026   Type: Accident

  Fell on ice.
------------------------------------------------------------------------------

Date: 02. March 2026   Type: Unknown

------------------------------------------------------------------------------

)");
    // The test sets neither deadline nor status; the expected deadline is seven days before the
    // event.
    build.Event(CDate(10, 3, 2026), "Spring classic").SetNotes("Start at nine.");
    diary.events.SetAllSelected(false);
    EXPECT_EQ(Body(Report::Event), R"(
Event    : Spring classic  #1
Date     : 10. March 2026
Deadline : 03. March 2026
Status   : Undecided

  Start at nine.
------------------------------------------------------------------------------

)");
}
