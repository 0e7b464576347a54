/*
 * Tests the life of a diary file: creating, opening, saving, autosaving, exporting and closing it,
 * with the failures of each. Tests compare what is in the open document with what is on disk.
 * OpenChangedDiary makes the two differ by one bike, so BikesIn gives 0 as long as nothing was
 * saved and 1 afterwards. Questions and file choosers are answered by expectations, which must be
 * set before the action that brings them up. A full disk is played by a limit on file size that
 * lasts for one block.
 */
#include "app/app_test.h"
#include "app/files/diary_files.h"
#include "app/files/recent_files.h"
#include "app/frame/child_frame.h"
#include "support/file_size_limit.h"
#include "support/files.h"
#include "ui/qt_services.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QTimer>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

void Escape(Driver& ui)
{
    ui.Press(Qt::Key_Escape);
}

class Documents : public CAppTest
{
protected:
    /// A diary that saves without questions, with one unsaved bike.
    CKadzDoc& OpenChangedDiary()
    {
        // With document info present, saving does not stop to ask for it.
        CKadzDoc& doc = OpenDiary([](CDiary& diary) { diary.docInfo.emplace(); });
        // Added after the file was written and opened, so the bike exists in memory only.
        CDiaryBuilder(doc).Bike("Racer");
        doc.MarkModified();
        return doc;
    }

    CKadzDoc& NewWithoutGuide()
    {
        ExpectMessage(Msg::OfferSetupGuide, Answer::No);
        Menu("File/New");
        return Doc();
    }

    Bytes Contents(const QString& name) const { return ReadBytes(TempPath(name).toStdString()); }

    std::size_t BikesIn(const QString& name) const
    {
        CDiary diary;
        // Reads the file afresh into a diary of its own, independent of the document that is open.
        diary.Load(Contents(name));
        return diary.bikes.size();
    }

    /// Without the lock of an open diary, which has a test of its own.
    QStringList Files() const
    {
        return QDir(TempPath()).entryList(QDir::Files | QDir::Hidden).filter(QRegularExpression("^(?!\\..*\\.lock$)"));
    }
    void ExpectQuestion(Answer answer) { ExpectMessage("Save changes to DIARY.KDZ?", answer); }
    void ExpectFullDisk(const QString& name, const QString& first = {})
    {
        // The cause reads "File too large" because the tests limit the file size instead of
        // filling a disk.
        ExpectMessage(Displayed(first + "Could not write " + TempPath(name) +
                                ".\nFile too large.\n\nAn earlier file of that name is left as it was."));
    }
};

} // namespace

TEST_F(Documents, ANewDiaryIsNamedDescribedSavedAndReopened)
{
    const CKadzDoc& doc = NewWithoutGuide();
    EXPECT_EQ(doc.GetTitle(), "Kadenzo1");
    EXPECT_TRUE(doc.accountClasses.FindByName("Spare parts"));
    EXPECT_FALSE(IsEnabled("File/Save"));

    // The chosen name has no extension; the program adds ".KDZ". The name also shows that letters
    // outside ASCII survive in the path, the title and the recent files.
    desktop.ExpectPicker(TempPath("träning"));
    // Escape is for the document info that saving asks for. The diary is saved nevertheless, as
    // the next title and the later question about replacing show.
    Menu("File/Save As", Escape);
    EXPECT_EQ(doc.GetTitle(), "träning.KDZ");
    desktop.ExpectPicker(TempPath("träning"));
    ExpectMessage(Displayed(TempPath("träning.KDZ") + " already exists.\nDo you want to replace it?"), Answer::Yes);
    Menu("File/Save As", [](Driver& ui) { ui.Type("title", "My year").Click("OK"); });
    EXPECT_FALSE(doc.IsModified());
    // The second save has kept the first one's file as the backup "KD1".
    EXPECT_THAT(Files(), ElementsAre("träning.KD1", "träning.KDZ"));

    // This destroys the document behind doc, so the rest asks Doc() for the reopened one.
    Restart();
    Menu("File/1 träning.KDZ");
    EXPECT_EQ(Doc().docInfo->GetTitle(), "My year");
    // One revision for each of the two saves.
    EXPECT_EQ(Doc().stamp.GetRevision(), 2U);
}

TEST_F(Documents, TheGuideLoadsTheDefaultsAndWalksThroughItsSteps)
{
    std::vector<HelpTopic> topics;
    const auto noteAndCancel = [&topics](Driver& ui) {
        topics.push_back(ShownHelpTopic().value());
        Escape(ui);
    };
    // The whole guide runs inside the one menu call at the end, so all its dialogs and questions
    // are set up here, in the order in which they come.
    ExpectMessage(Msg::OfferSetupGuide, Answer::Yes);
    ExpectDialog([](Driver& ui) {
        ui.Choose("units", "Non-metric").Check("ratings").Check("maintTypes").Check("options").Click("OK");
    });
    const HelpTopic steps[] = {HelpTopic::GuideDateFormat, HelpTopic::GuideDocumentInfo, HelpTopic::GuidePersonalInfo,
                               HelpTopic::GuideObjects};
    // Each step notes its help topic and is then cancelled. That leads on to the next step and
    // does not end the guide.
    for (std::size_t step = 0; step < std::size(steps); ++step)
        ExpectDialog(noteAndCancel);
    // The object panel begins by asking for a bike, a trail and a training type.
    for (int object = 0; object < 3; ++object) {
        ExpectDialog(Escape);
        ExpectMessage(Msg::CancelSetupGuideObject, Answer::Yes);
    }
    desktop.ExpectPicker("/usr/bin/viewer");
    Menu("File/New");

    EXPECT_THAT(topics, testing::ElementsAreArray(steps));
    EXPECT_EQ(ShownHelpTopic(), HelpTopic::GuideDone);
    EXPECT_EQ(profile.GetString("Kadz", "ViewEditor"), "/usr/bin/viewer");
    // The defaults come from the guide's first dialog and remain although every later step was
    // cancelled.
    const CKadzDoc& doc = Doc();
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(doc.IsSetupGuideRunning());
    EXPECT_EQ(doc.setup.GetUnit(UnitKind::Width), Unit::Imperial);
    EXPECT_EQ(doc.ratings.FindByName("Good")->GetValue(), 7.0f);
    EXPECT_TRUE(doc.maintTypes.FindByName("Replace chain"));
    // The two ids must still refer to types in the list that the defaults have left.
    EXPECT_EQ(doc.maintTypes.FindById(doc.computerChangesTypeId)->GetName(), "Computer-data changes");
    EXPECT_EQ(doc.maintTypes.FindById(doc.gearingChangesTypeId)->GetName(), "Gearing-data changes");
}

TEST_F(Documents, ADefaultListThatIsMissingChangesNothingAndADamagedOneIsReported)
{
    CDiary diary;
    CDiaryBuilder(diary).Rating("Mine");
    // No such file exists yet, so the diary's own rating stays.
    LoadDefaultList(diary.ratings, TempPath("DRGS.DAT"));
    EXPECT_EQ(diary.ratings.size(), 1U);
    WriteBytes(TempPath("DRGS.DAT").toStdString(), "cut");
    ExpectMessage("Error: unkown reason.");
    // A file that is there but cannot be read does cost the old list: it ends up empty and not
    // half filled.
    LoadDefaultList(diary.ratings, TempPath("DRGS.DAT"));
    EXPECT_TRUE(diary.ratings.empty());
}

TEST_F(Documents, ABadFileGivesItsMessageAndOpensNoWindow)
{
    // One good diary stays open throughout, to show that failures touch neither its window nor its
    // place in the recent files.
    const CKadzDoc& open = OpenChangedDiary();
    const Bytes good = ReadBytes(TestDataPath("small.KDZ"));
    const QString path = TempPath("BAD.KDZ");
    ExpectMessage(Displayed("Failed to open the file.\n" + path + "\nNo such file."));
    EXPECT_FALSE(Open(path));
    ExpectMessage(Displayed("Failed to open the file.\n" + TempPath("") + "\nNot a file."));
    EXPECT_FALSE(Open(TempPath("")));

    const Message noDiary = Displayed(path + " is not a Kadenzo diary.");
    const Message zeros =
        Displayed("The document file is damaged: where its records should be, it holds only zeros.\n" + path);
    // Keeps the length and the first bytes of a good file and blanks the rest, like a file whose
    // data never reached the disk.
    const auto zeroedFrom = [&good](std::size_t from) {
        return good.substr(0, from) + Bytes(good.size() - from, '\0');
    };
    // The first byte tells the version. 0x19 and "c" (99) count as later than the program knows
    // and 0x10 as too old, while "d" (100) is no longer taken for a version. "CHike" is as long as
    // "CBike", so only the class name is wrong.
    const std::pair<Bytes, Message> cases[] = {
        {good.substr(0, good.size() / 2), "Error: unkown reason."},
        {Bytes(good).replace(good.find("CBike"), 5, "CHike"), Msg::BadClassInDocument},
        {good.substr(0, CDiary::kVersionSize) + Bytes(5000, '\0'), zeros},
        {zeroedFrom(40), zeros},
        {zeroedFrom(200), zeros},
        {"\x19" + good.substr(1), {Msg::ProgramTooOld, Displayed(path)}},
        {"c" + good.substr(1), {Msg::ProgramTooOld, Displayed(path)}},
        {"\x10" + good.substr(1), Msg::DocumentTooOld},
        {"", noDiary},
        {"\x18", noDiary},
        {"d" + good.substr(1), noDiary},
        {"\x89PNG\r\n\x1A\n" + good, noDiary},
        {"Dear diary,\r\n", noDiary},
        {ReadBytes(TestDataPath("small.DAT")), noDiary},
    };
    for (const auto& [bytes, message] : cases) {
        WriteBytes(path.toStdString(), bytes);
        ExpectMessage(message);
        EXPECT_FALSE(Open(path));
        // A failed opening must leave the file byte for byte as it was.
        EXPECT_EQ(Contents("BAD.KDZ"), bytes);
        EXPECT_THAT(QDir(TempPath()).entryList(QDir::Files | QDir::Hidden),
                    testing::UnorderedElementsAre(".DIARY.KDZ.lock", "BAD.KDZ", "DIARY.KDZ")); // no backup, no lock
    }
    EXPECT_EQ(ShownHelpTopic(), HelpTopic::OldDocuments);
    EXPECT_THAT(Frame().GetDocuments(), ElementsAre(&open));
    EXPECT_THAT(GetRecentFiles(), ElementsAre(open.GetPathName()));
}

TEST_F(Documents, AnOldDiaryOpensModifiedAndADiaryOpensAtItsSavedDate)
{
    // Opened without a window, as only the state after loading matters: an older format counts as
    // a change still to be saved.
    CKadzDoc old(*app);
    ASSERT_TRUE(old.OnOpenDocument(CopySample("small-v17.KDZ")));
    EXPECT_TRUE(old.IsModified());

    const CKadzDoc& doc = OpenDiary([](CDiary& diary) {
        // The flag and the date belong together: the diary opens at 5 March 2001 instead of at the
        // clock's date, and that is no change.
        diary.viewOptions.GetDefaultViewOption()->SetFlag(ViewFlag::SaveViewDate, true);
        diary.viewOptions.GetDefaultViewOption()->SetViewDate(CDate(5, 3, 2001));
    });
    EXPECT_EQ(doc.GetCurrentDate(), CDate(5, 3, 2001));
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(Documents, AFailedSaveLeavesTheFileTheNameAndTheChanges)
{
    const CKadzDoc& doc = OpenChangedDiary();
    // A file that cannot even be created must not become the document's new name, which the check
    // of the path below confirms.
    desktop.ExpectPicker(TempPath("no such folder/D.KDZ"));
    ExpectMessage(
        Displayed("Failed to open the file.\n" + TempPath("no such folder/D.KDZ") + "\nNo such file or directory."));
    Menu("File/Save As");
    {
        // The block ends the limit before the checks. Within it the user agrees to save, the save
        // fails, and the window must refuse to close or the bike would be lost.
        const CFileSizeLimit fullDisk(100);
        ExpectQuestion(Answer::Yes);
        ExpectFullDisk("DIARY.KDZ");
        EXPECT_FALSE(Frame().close());
    }
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), TempPath("DIARY.KDZ"));
    // Neither a backup nor a partly written file is left behind.
    EXPECT_THAT(Files(), ElementsAre("DIARY.KDZ"));
    EXPECT_EQ(BikesIn("DIARY.KDZ"), 0U);
}

TEST_F(Documents, NeitherSaveAsNorTheExportWritesOverAnotherOpenDiary)
{
    const Bytes other = CDiary().Store();
    // The export of DIARY.KDZ goes to DIARY.DAT, so the other diary bears just that name. Its
    // ending does not keep it from opening as a diary.
    const QString path = TempPath("DIARY.DAT");
    WriteBytes(path.toStdString(), other);
    Open(path);
    const CKadzDoc& doc = OpenChangedDiary();

    desktop.ExpectPicker(path);
    ExpectMessage(Displayed(path + " is open in another window.\nClose it first, or choose another name."));
    Menu("File/Save As");
    ExpectMessage(Displayed("Error opening file " + path));
    Menu("File/Export data");
    EXPECT_EQ(Contents("DIARY.DAT"), other);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(Documents, ACommandThatRunsOutOfMemoryLeavesTheChangesToBeSaved)
{
    OpenChangedDiary();
    ExpectMessage(std::string("Internal error in routine:RunUserAction\nLabel:") + std::bad_alloc().what() +
                  "\nKadenzo will try to continue!\n");
    // Perform catches what an action throws and reports it, so the program runs on with the
    // document intact and can still save it.
    Frame().Perform([] { throw std::bad_alloc(); });
    Menu("File/Save");
    EXPECT_EQ(BikesIn("DIARY.KDZ"), 1U);
}

TEST_F(Documents, OnlyClosingTheLastWindowAsksAboutChanges)
{
    OpenChangedDiary();
    Menu("Window/New Window");
    EXPECT_THAT(MenuItems("Window"), testing::IsSupersetOf({"1 DIARY.KDZ:1", "2 DIARY.KDZ:2"}));
    // Another window still shows the document, so this one closes without a question.
    EXPECT_TRUE(Frame().GetWindows().front()->close());

    ExpectQuestion(Answer::Cancel);
    // Cancel keeps the last window open; No then closes it and leaves the file without the bike.
    EXPECT_FALSE(Frame().GetWindows().front()->close());
    ExpectQuestion(Answer::No);
    Menu("File/Close");
    EXPECT_EQ(BikesIn("DIARY.KDZ"), 0U);

    // Writes DIARY.KDZ anew, again without a bike, so that the 1 below can come only from the save
    // on exit.
    OpenChangedDiary();
    ExpectQuestion(Answer::Yes);
    Menu("File/Exit");
    EXPECT_FALSE(Frame().isVisible());
    EXPECT_EQ(BikesIn("DIARY.KDZ"), 1U);
}

TEST_F(Documents, AutosaveWaitsForRestAndForDialogsAndLeavesTheDocumentModified)
{
    CKadzDoc& doc = OpenChangedDiary();
    clock.Advance(9min);
    // A new change starts the wait again: at the next check 18 minutes have passed since the first
    // change, but only 9 since this one.
    doc.MarkModified();
    clock.Advance(9min);
    Frame().CheckAutosave();
    // Completes the 10 minutes of rest, but now a dialog is open, and the autosave must wait for
    // that too.
    clock.Advance(1min);
    Menu("File/Document info", [this](Driver& ui) {
        Frame().CheckAutosave();
        Escape(ui);
    });
    EXPECT_EQ(BikesIn("DIARY.KDZ"), 0U);

    {
        const CFileSizeLimit fullDisk(100);
        ExpectFullDisk("DIARY.KDZ", "The autosave failed.\n");
        Frame().CheckAutosave();
        // Only one message is expected: after a failure the autosave does not try again at once,
        // but after another 10 minutes.
        Frame().CheckAutosave();
    }
    clock.Advance(10min);
    Frame().CheckAutosave();
    EXPECT_EQ(BikesIn("DIARY.KDZ"), 1U);
    EXPECT_THAT(Files(), ElementsAre("DIARY.KD1", "DIARY.KDZ"));
    // An autosave does not stand in for the user's own save, so closing would still ask.
    EXPECT_TRUE(doc.IsModified());

    const Bytes saved = Contents("DIARY.KDZ");
    // An hour without a new change gives no reason to write the file again.
    clock.Advance(60min);
    Frame().CheckAutosave();
    EXPECT_EQ(Contents("DIARY.KDZ"), saved);
}

TEST_F(Documents, NothingStartsOrClosesDuringAWait)
{
    OpenChangedDiary();
    clock.Advance(60min);
    bool tried = false;
    // Fires while Wait below processes events. No dialog is expected, the autosave is long due,
    // and both ways of closing must be refused.
    QTimer::singleShot(0, [&] {
        Frame().RunCommand(CommandId::DocumentInfo);
        Frame().CheckAutosave();
        EXPECT_FALSE(Frame().GetWindows().front()->close());
        EXPECT_FALSE(Frame().close());
        tried = true;
    });
    CRepaintingClock().Wait(1ms);
    // Without this the test would pass even if the timer had never fired during the wait.
    EXPECT_TRUE(tried);
    EXPECT_EQ(BikesIn("DIARY.KDZ"), 0U);
}

TEST_F(Documents, TheExportLiesBesideTheDiaryAndNeverReplacesIt)
{
    CKadzDoc& doc = NewWithoutGuide();
    // Keeps the save that comes before the export from asking for document info.
    doc.docInfo.emplace();
    // A diary without a file must be saved before it can be exported. Cancelling the file chooser
    // gives up the export as well, without a message.
    desktop.ExpectPicker(std::nullopt);
    Menu("File/Export data");
    // The diary itself is now saved as X.DAT, the very name that its export would take, so the
    // export is refused. The file still loads as a diary.
    desktop.ExpectPicker(TempPath("X.DAT"));
    ExpectMessage(Displayed("Error opening file " + TempPath("X.DAT")));
    Menu("File/Export data");
    EXPECT_EQ(BikesIn("X.DAT"), 0U);

    // A name without an ending gets one for the export: "log" gives "log.DAT" beside it.
    QFile::rename(TempPath("X.DAT"), TempPath("log"));
    ASSERT_TRUE(Open(TempPath("log")));
    ExpectMessage(Displayed("Data exported to " + TempPath("log.DAT")));
    Menu("File/Export data");
    {
        const CFileSizeLimit fullDisk(100);
        ExpectFullDisk("log.DAT");
        Menu("File/Export data");
    }
    // The failed second export has left the first one complete, and exporting never counts as a
    // change to the diary.
    EXPECT_EQ(Contents("log.DAT"), Doc().Export());
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(Documents, FilesComeFromTheCommandLineAndFromDropsAndOpenOnlyOnce)
{
    QStringList paths;
    for (const char* name : {"a b.KDZ", "c.KDZ", "d.KDZ", "e.KDZ", "f.KDZ"}) {
        paths << TempPath(name);
        WriteBytes(paths.last().toStdString(), CDiary().Store());
    }
    Restart(paths.first(4));

    QMimeData data;
    // One file is new and one is open already. Four from the command line and one from the drop
    // make five documents, and the second dropped file only brings its window to the front.
    data.setUrls({QUrl::fromLocalFile(paths[4]), QUrl::fromLocalFile(paths[0])});
    QDragEnterEvent enter({}, Qt::CopyAction, &data, Qt::LeftButton, {});
    QDropEvent drop({}, Qt::CopyAction, &data, Qt::LeftButton, {});
    // A drop is preceded by its enter event, as on a real desktop.
    QApplication::sendEvent(&Frame(), &enter);
    QApplication::sendEvent(&Frame(), &drop);
    QApplication::processEvents();
    EXPECT_EQ(Frame().GetDocuments().size(), 5U);
    EXPECT_EQ(Doc().GetTitle(), "a b.KDZ");

    Restart();
    QFile::remove(paths[3]);
    ExpectMessage(Displayed("Failed to open the file.\n" + paths[3] + "\nNo such file."));
    // The recent files are now f, e, d and c, the latest first; a b.KDZ has fallen out, and
    // dropping it while open did not bring it back. Item 2 is therefore e.KDZ, whose file is gone,
    // and the failure takes it off the list.
    Menu("File/2 e.KDZ");
    EXPECT_THAT(MenuItems("File"), ElementsAre("New", "Open", "1 f.KDZ", "2 d.KDZ", "3 c.KDZ", "Exit"));
}
