/*
 * Drives the program in a temporary folder to check what a save leaves on disk: the diary, its
 * numbered backups, its lock file, and the message when a step fails. The fixture adds one bike
 * per change, so the number of bikes in a file tells which state of the diary it holds. Rights and
 * failing steps are taken away and given back by the lifetime of an object, so the inner blocks of
 * a test mark where saving is hampered. Expected messages and file names are announced before the
 * menu command that asks for them, since the command runs to its end at once.
 */
#include "app/app_test.h"
#include "support/files.h"
#include "ui/files/safe_save.h"

#include <QDir>
#include <QLockFile>
#include <QSysInfo>

#include <unistd.h>

using namespace std::chrono_literals;

namespace {

/// While it lives, the program has the rights of an ordinary user, where root's would allow everything.
class COrdinaryUser
{
public:
    // The user is looked at before anything changes, so that the destructor gives back only what
    // was taken. Without root's rights at the start, the object does nothing.
    COrdinaryUser() : m_wasRoot(geteuid() == 0)
    {
        if (m_wasRoot) {
            // The group has to change first: once the effective user is no longer root, the
            // process may not take on this group.
            EXPECT_EQ(setegid(kNobody), 0);
            EXPECT_EQ(seteuid(kNobody), 0);
        }
    }
    ~COrdinaryUser()
    {
        if (m_wasRoot) {
            // Here the user comes first, as group 0 can be taken back only with root's rights.
            // Only the effective id was changed, which is why the way back is open.
            std::ignore = seteuid(0);
            std::ignore = setegid(0);
        }
    }
    // A copy would end earlier or later than its original and restore root's rights while the
    // other still counts on being without them.
    COrdinaryUser(const COrdinaryUser&) = delete;
    COrdinaryUser& operator=(const COrdinaryUser&) = delete;

private:
    static constexpr id_t kNobody = 65534;
    bool m_wasRoot;
};

/// Fails every call of one step of a save.
class CFailingStep : public CSaveSteps
{
public:
    CFailingStep(SaveStep step, int error) : m_step(step), m_error(error) {}
    // Zero lets a step go ahead, while an errno value makes it fail with that error; EROFS, for
    // example, ends up in the message as "Read-only file system".
    int Before(SaveStep step) override { return step == m_step ? m_error : 0; }

private:
    SaveStep m_step;
    int m_error;
    // Stands last, so it is built after the step and the error that Before() reads, and is
    // destroyed before them.
    Seam<CSaveSteps>::Override m_override{*this};
};

class Saving : public CAppTest
{
protected:
    /// "DIARY.KDZ" with three backups, which saves without questions; one bike unsaved.
    CKadzDoc& OpenChangedDiary()
    {
        // The file on disk is written without a bike. The bike added below is therefore the first
        // difference: a save turns 0 bikes into 1, and the file with 0 becomes the backup.
        CKadzDoc& doc = OpenDiary([](CDiary& diary) {
            diary.docInfo.emplace();
            diary.setup.SetBackupLevel(3);
        });
        Change(doc);
        return doc;
    }

    static void Change(CKadzDoc& doc)
    {
        CDiaryBuilder(doc).Bike("Bike " + std::to_string(doc.bikes.size() + 1));
        doc.MarkModified();
    }

    void Autosave()
    {
        // An hour on the test's clock is enough for an autosave to be due; the check is then
        // called directly instead of waiting for a timer.
        clock.Advance(60min);
        Frame().CheckAutosave();
    }

    /// How many bikes each of the diary and its backups holds; -1 for a file that is missing.
    std::vector<int> Bikes() const
    {
        std::vector<int> bikes;
        // Newest first, so (4, 3, 0, 99) reads as the diary with 4 bikes, then backups of ever
        // earlier states.
        for (const char* name : {"DIARY.KDZ", "DIARY.KD1", "DIARY.KD2", "DIARY.KD3"}) {
            CDiary diary;
            if (!QFileInfo::exists(TempPath(name)))
                bikes.push_back(-1);
            else if (ReadBytes(TempPath(name).toStdString()) == "older")
                bikes.push_back(99);
            else {
                // Only real diaries get here. The text "older" is no diary and could not be
                // loaded, so it is reported as 99 above.
                diary.Load(ReadBytes(TempPath(name).toStdString()));
                bikes.push_back(static_cast<int>(diary.bikes.size()));
            }
        }
        return bikes;
    }

    std::string ReadOnlyPane()
    {
        // The tests change permissions outside the program, so an empty action is run through the
        // frame before the pane is read.
        Frame().Perform([] {});
        return Driver(Frame()).Text("readOnly");
    }

    void ExpectFailure(const QString& path, const QString& reason, const QString& first = {})
    {
        // The reason comes without its full stop, which is added here. An introduction in first
        // has to bring its own line break.
        ExpectMessage(Displayed(first + "Failed to open the file.\n" + path + "\n" + reason + "."));
    }
};

using testing::ElementsAre;

} // namespace

TEST_F(Saving, AutosaveKeepsWhatTheUserOpenedOrSavedAsTheNewestBackup)
{
    constexpr int kOlder = 99;
    constexpr int kNone = -1;
    WriteBytes(TempPath("DIARY.KD1").toStdString(), "older");
    CKadzDoc& doc = OpenChangedDiary();
    Autosave();
    // The first autosave after opening moves the backups on: "older" goes from KD1 to KD2, and the
    // opened state with 0 bikes becomes KD1.
    EXPECT_THAT(Bikes(), ElementsAre(1, 0, kOlder, kNone));
    Change(doc);
    Autosave();
    Change(doc);
    Autosave();
    // The autosaves with 2 and 3 bikes replace just the diary. Had they moved the backups too, the
    // opened state would have been pushed towards the end.
    EXPECT_THAT(Bikes(), ElementsAre(3, 0, kOlder, kNone));
    // An autosave does not count as the user's save, so closing still asks. No keeps the last
    // autosaved state with 3 bikes.
    ExpectMessage("Save changes to DIARY.KDZ?", Answer::No);
    Menu("File/Close");
    EXPECT_THAT(Bikes(), ElementsAre(3, 0, kOlder, kNone));

    CKadzDoc& again = *Open(TempPath("DIARY.KDZ"));
    Change(again);
    Menu("File/Save");
    // A save from the menu moves everything on by one: 3 to KD1, 0 to KD2 and "older" to KD3.
    EXPECT_THAT(Bikes(), ElementsAre(4, 3, 0, kOlder));
    Change(again);
    Autosave();
    Change(again);
    Autosave();
    // The first autosave after that save makes its 4 bikes the newest backup and drops "older", as
    // three backups are the limit. The second one writes 6 bikes and leaves the backups alone.
    EXPECT_THAT(Bikes(), ElementsAre(6, 4, 3, 0));

    again.setup.SetOption(false, Option::BackupMode);
    Change(again);
    Autosave();
    Menu("File/Save");
    // With backups switched off, neither the autosave nor the save from the menu touches the
    // chain.
    EXPECT_THAT(Bikes(), ElementsAre(7, 4, 3, 0));
}

TEST_F(Saving, AFailedSaveSaysWhichFileAndWhyAndTheFlagPaneShowsAFileThatCannotBeWritten)
{
    const CKadzDoc& doc = OpenChangedDiary();
    const QString path = doc.GetPathName();
    EXPECT_EQ(ReadOnlyPane(), "RW");
    // The rights are given to the owner and to others alike, because files made by root are
    // reached as "other" once COrdinaryUser is in force. The folder stays writable, so the refusal
    // comes from the file itself.
    QFile::setPermissions(TempPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                          QFile::WriteOther | QFile::ExeOther);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadOther);
    QDir(TempPath()).mkdir("locked");
    // The folder can be read and entered but takes no new file, so Save As fails though D.KDZ does
    // not exist yet.
    QFile::setPermissions(TempPath("locked"), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    {
        const COrdinaryUser user;
        EXPECT_EQ(ReadOnlyPane(), "RO");
        ExpectFailure(path, "Permission denied");
        Menu("File/Save");
        EXPECT_EQ(LastBoxType().icon, BoxIcon::Stop);
        ExpectFailure(path, "Permission denied", "The autosave failed.\n");
        Autosave();

        desktop.ExpectPicker(TempPath("locked/D.KDZ"));
        ExpectFailure(TempPath("locked/D.KDZ"), "Permission denied");
        Menu("File/Save As");
    }
    EXPECT_EQ(ReadOnlyPane(), "RW");
    {
        const CFailingStep readOnlyDisk(SaveStep::Create, EROFS);
        ExpectFailure(path, "Read-only file system");
        Menu("File/Save");
    }
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), path);
    EXPECT_EQ(ReadOnlyPane(), "RW");
}

TEST_F(Saving, AFailedWriteSaysThatAnEarlierFileIsLeftOnlyWhereThereWasOne)
{
    const CKadzDoc& doc = OpenChangedDiary();
    const QString earlier = doc.GetPathName();
    const QString fresh = TempPath("NEW.KDZ");
    // Each of these steps fails in turn, once for a name without a file and once for the diary's
    // own name, where the message adds that the earlier file is kept.
    for (const SaveStep step : {SaveStep::Write, SaveStep::Sync, SaveStep::Rename}) {
        const CFailingStep fullDisk(step, ENOSPC);
        desktop.ExpectPicker(fresh);
        ExpectMessage(Displayed("Could not write " + fresh + ".\nNo space left on device."));
        Menu("File/Save As");
        ExpectMessage(Displayed("Could not write " + earlier +
                                ".\nNo space left on device.\n\nAn earlier file of that name is left as it was."));
        Menu("File/Save");
    }
    EXPECT_EQ(doc.GetPathName(), earlier);
    EXPECT_TRUE(doc.IsModified());
    // Six failed saves have left neither NEW.KDZ nor a backup DIARY.KD1 behind.
    EXPECT_THAT(QDir(TempPath()).entryList(QDir::Files), ElementsAre("DIARY.KDZ"));
}

TEST_F(Saving, ADiaryOpenInAnotherKadenzoOpensNowhereElse)
{
    const QString path = TempPath("DIARY.KDZ");
    const QString lockPath = TempPath(".DIARY.KDZ.lock");
    WriteBytes(path.toStdString(), CDiary().Store());
    // Plays the other Kadenzo by holding the lock file that belongs to the diary.
    QLockFile other(lockPath);
    ASSERT_TRUE(other.tryLock(0));
    ExpectMessage(Displayed(path + " is open in another Kadenzo.\nClose it there first."));
    EXPECT_FALSE(Open(path));
    EXPECT_TRUE(Frame().GetDocuments().empty());

    CKadzDoc& doc = *Open(CopySample("small-v17.KDZ"));
    doc.docInfo.emplace();
    desktop.ExpectPicker(path);
    ExpectMessage(Displayed(path + " is open in another Kadenzo.\nClose it there first, or choose another name."));
    Menu("File/Save As");
    EXPECT_EQ(doc.GetTitle(), "small-v17.KDZ");

    other.unlock();
    desktop.ExpectPicker(path);
    Menu("File/Save As");
    EXPECT_EQ(doc.GetTitle(), "DIARY.KDZ");
    // With a timeout of 0 the attempt fails at once, which proves that Save As took the lock of
    // the new name.
    EXPECT_FALSE(other.tryLock(0));
    EXPECT_FALSE(QFileInfo::exists(TempPath(".small-v17.KDZ.lock"))) << "only the name that it has now is locked";
    Menu("File/Close");
    EXPECT_FALSE(QFileInfo::exists(lockPath));

    // A Kadenzo that was killed leaves its lock, and what it was saving.
    WriteBytes(lockPath.toStdString(), "99999999\nkadenzo\n" + QSysInfo::machineHostName().toStdString() + "\n");
    WriteBytes(TempPath(".DIARY.KDZ.kadenzo-Ab3xY9").toStdString(), "cut short");
    // The lock names this host and a process id too high to be running, so QLockFile can tell that
    // it is stale and it is taken over.
    ASSERT_TRUE(Open(path));
    // Names with a leading dot are listed only with QDir::Hidden. The unfinished file is gone, and
    // DIARY.KD1 is the empty diary that Save As replaced.
    EXPECT_THAT(QDir(TempPath()).entryList(QDir::Files | QDir::Hidden),
                ElementsAre(".DIARY.KDZ.lock", "DIARY.KD1", "DIARY.KDZ", "small-v17.KDZ"));
}

TEST_F(Saving, AFolderThatCannotHoldALockStillOpensItsDiaries)
{
    QDir(TempPath()).mkdir("shared");
    const QString path = TempPath("shared/DIARY.KDZ");
    WriteBytes(path.toStdString(), CDiary().Store());
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
    QFile::setPermissions(TempPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther);
    // Comes after the diary has been written, since from here on an ordinary user can create
    // nothing in the folder.
    QFile::setPermissions(TempPath("shared"), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    const COrdinaryUser user;
    ASSERT_TRUE(Open(path));
    // The file's own permissions allow writing; the pane shows "RO" because of the folder.
    EXPECT_EQ(ReadOnlyPane(), "RO");
    EXPECT_THAT(QDir(TempPath("shared")).entryList(QDir::Files | QDir::Hidden), ElementsAre("DIARY.KDZ"));
}
