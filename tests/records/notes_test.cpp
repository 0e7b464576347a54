/*
 * Exercises the dialog for general notes: sorting, editing, copying and deleting. Unlike dialogs
 * that open an editor, this one edits in its own fields, so one script goes through browsing and
 * editing in turn. Afterwards the tests look at the diary and at HasChanged(), which must stay
 * false if all edits were cancelled.
 */
#include "records/dialogs/events/general_notes_dlg.h"
#include "support/ui/feature_test.h"

using testing::ElementsAre;

namespace {

// The notes are built in date order, with two of them left at the default type so that sorting by
// type has a tie to settle.
class Notes : public CFeatureTest
{
protected:
    Notes()
    {
        build.Note(CDate(1, 3, 2026), "Flu\r\nTen days off").SetType(NoteType::Health);
        build.Note(CDate(2, 4, 2026), "Joined the club");
        build.Note(CDate(3, 5, 2026), "Fell on gravel").SetType(NoteType::Accident);
        build.Note(CDate(4, 6, 2026), "Moved house");
    }

    // The text is in the last column. The list shows its first line, so "Flu\r\nTen days off"
    // appears as "Flu".
    static std::vector<std::string> Texts(const Driver& ui)
    {
        std::vector<std::string> texts;
        for (const Cells& row : ui.Rows("list"))
            texts.push_back(row.back());
        return texts;
    }
};

} // namespace

TEST_F(Notes, TheOrderIsKeptOnlyOnRequest)
{
    // The first round changes the order without saving it, so the second must open with the old
    // one. The second saves, which the dialog after the loop shows.
    for (const bool save : {false, true}) {
        Drive(CGeneralNotesDlg(nullptr, host), [save](Driver& ui) {
            EXPECT_THAT(Texts(ui), ElementsAre("Flu", "Joined the club", "Fell on gravel", "Moved house"));
            ui.Choose("sort", "Type").Choose("order", "Descending").Check("saveSettings", save).Click("Close");
        });
    }
    Drive(CGeneralNotesDlg(nullptr, host), [](Driver& ui) {
        // Descending turns the whole order round, ties included: Moved house now stands before
        // Joined the club.
        EXPECT_THAT(Texts(ui), ElementsAre("Fell on gravel", "Moved house", "Joined the club", "Flu"));
        ui.Pick("list", "Flu").Screenshot("notes-browsing").Press(Qt::Key_Escape);
    });
}

TEST_F(Notes, ARefusedEditThatIsCancelledLeavesTheNote)
{
    CGeneralNotesDlg dialog(nullptr, host);
    Drive(dialog, [&](Driver& ui) {
        ui.DoubleClick("list", "Flu").ExpectFocus("date").ExpectDisabled({"list", "Create", "sort"});
        ExpectMessage(Msg::NoTextGiven, Answer::No);
        // The date is changed as well before the empty text is refused, so Cancel has to take back
        // both. Answering No leads back to the text field.
        ui.Screenshot("notes-editing").Type("date", "1.9.2026").Type("text", "").Click("OK").ExpectFocus("text");
        ui.Click("Cancel").ExpectDisabled({"Edit", "Cancel", "text"}).Click("Create").Click("Cancel").Click("Close");
    });
    EXPECT_FALSE(dialog.HasChanged());
    EXPECT_EQ(diary.notes.size(), 4u);
    EXPECT_EQ(diary.notes.front().GetDate(), CDate(1, 3, 2026));
}

TEST_F(Notes, AreEditedCopiedAndDeletedInPlace)
{
    CGeneralNotesDlg dialog(nullptr, host);
    Drive(dialog, [&](Driver& ui) {
        ExpectMessage(Msg::ErrorReadingDate);
        // Enter on an empty date is refused, while on a valid one it saves the edit, which is why
        // Copy can follow without OK.
        ui.DoubleClick("list", "Flu").Type("date", "").Keys("\n").Type("date", "1.9.2026").Keys("\n");
        ui.Click("Copy").Type("date", "1.1.2026").Type("text", "Cold").Click("OK");
        ExpectMessage({Msg::ConfirmDeleteSelected, "general note"}, Answer::Yes);
        ui.Pick("list", "Moved house").Click("Delete").ExpectDisabled({"Copy", "Edit", "Delete"});
        // Flu moved to 1 September and is now last, while its copy, dated 1 January, comes first.
        EXPECT_THAT(Texts(ui), ElementsAre("Cold", "Joined the club", "Fell on gravel", "Flu"));
        ui.Click("Close");
    });
    EXPECT_TRUE(dialog.HasChanged());
    EXPECT_EQ(diary.notes.front().GetType(), NoteType::Health);
}
