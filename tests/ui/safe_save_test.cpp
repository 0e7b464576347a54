/*
 * Tests the saving of a diary with numbered backups, on real files in a temporary folder. A save
 * writes a replacement file, rotates the backups while the old diary is still in place, and
 * commits last; the folder is then compared as a map from names to contents. Failures come from a
 * hook that fails or kills at the n-th step, from a limit on file size, and from obstacles in the
 * folder. Tests that kill or exit do so in a forked child, which works in the same folder as its
 * parent.
 */
#include "ui/files/safe_save.h"

#include "platform/seam.h"
#include "support/file_size_limit.h"
#include "support/files.h"

#include <QStorageInfo>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <optional>
#include <set>

#include <fcntl.h>
#include <sys/file.h>

namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, std::string>;

class SafeSave : public testing::Test
{
protected:
    fs::path Path(const std::string& name = {}) const { return fs::path(m_folder.path().toStdString()) / name; }

    void Given(const Files& files) const
    {
        for (const auto& [name, contents] : files)
            WriteBytes(Path(name), contents);
    }

    // Folder() has read all names before the first removal, so nothing is deleted from a directory
    // while it is being iterated.
    void Reset(const Files& files) const
    {
        for (const auto& [name, contents] : Folder())
            fs::remove_all(Path(name));
        Given(files);
    }

    Files Folder() const
    {
        Files files;
        // Symbolic links are followed here, so a link is listed with the contents of its target.
        for (const fs::directory_entry& entry : fs::directory_iterator(Path()))
            files[entry.path().filename()] = entry.is_directory() ? "folder" : ReadBytes(entry);
        return files;
    }

    /// Whether the backups were made.
    bool Save(const std::string& name, int level, ByteView contents = "new") const
    {
        // The order matters: the new contents are written before a backup is touched, so a failed
        // write costs none, and the diary is replaced last. A rotation that fails only returns
        // false, and the diary is still committed.
        CReplacementFile file(Path(name));
        file.Write(contents);
        const bool backedUp = RotateBackups(Path(name), level);
        file.Commit();
        return backedUp;
    }

private:
    QTemporaryDir m_folder;
};

/// By its name this suite runs first, while there are no threads to upset a fork.
using SafeSaveDeathTest = SafeSave;

/// Fails the save's call to the system of that number, counted from 1, or ends the program there.
class CFailingCall : public CSaveSteps
{
public:
    // Error numbers are positive, so -1 cannot be taken for one.
    static constexpr int kKill = -1;

    CFailingCall(int call, int error) : m_call(call), m_error(error) {}

    // Returning 0 lets the step go ahead, and an error number makes it fail with that error. Only
    // the chosen call is hit, so later steps of the same object's lifetime run normally.
    int Before(SaveStep) override
    {
        if (++m_calls != m_call)
            return 0;
        // SIGKILL cannot be caught, so no destructor gets to tidy up.
        if (m_error == kKill)
            raise(SIGKILL);
        return m_error;
    }

    /// Whether the save came as far as that call.
    bool Reached() const { return m_calls >= m_call; }

private:
    int m_call;
    int m_error;
    int m_calls = 0;
    // Declared last, so that the counters are set before this object starts to receive calls, and
    // it stops receiving them before they go.
    Seam<CSaveSteps>::Override m_override{*this};
};

// The contents tell the age, from "0" for the diary to "3" for the oldest backup, so a test can
// see which version went where.
const Files kGenerations = {{"D.KDZ", "0"}, {"D.KD1", "1"}, {"D.KD2", "2"}, {"D.KD3", "3"}};

/// The versions that the files hold, whatever their names.
std::set<std::string> Versions(const Files& files)
{
    // A version that stands under two names counts once.
    std::set<std::string> versions;
    for (const auto& [name, contents] : files)
        versions.insert(contents);
    return versions;
}

std::set<std::string> Names(const Files& files)
{
    std::set<std::string> names;
    for (const auto& [name, contents] : files)
        names.insert(name);
    return names;
}

} // namespace

TEST_F(SafeSave, RotatesOnlyTheDiarysOwnBackups)
{
    // Holds the folder before and after one save of "new" under that name and level.
    struct Case
    {
        std::string name;
        int level;
        Files before;
        Files after;
    };
    // The level is the highest backup in use. At level 3, "0" moves to D.KD1, "1" to D.KD2 and "2"
    // to D.KD3, "3" is dropped, and D.KD4 stays as it is. Level 0 makes no backup, and 42 stops at
    // D.KD9. A diary equal to its first backup is not rotated again, whereas "0 " differs from "0"
    // by one byte and is. A gap takes up the shift, so the older backups behind it stay.
    const Case cases[] = {
        {"D.KDZ", 3, {}, {{"D.KDZ", "new"}}},
        {"D.KDZ", 3, {{"D.KDZ", "0"}}, {{"D.KDZ", "new"}, {"D.KD1", "0"}}},
        {"D.KDZ",
         3,
         {{"D.KDZ", "0"}, {"D.KD1", "1"}, {"D.KD2", "2"}, {"D.KD3", "3"}, {"D.KD4", "4"}},
         {{"D.KDZ", "new"}, {"D.KD1", "0"}, {"D.KD2", "1"}, {"D.KD3", "2"}, {"D.KD4", "4"}}},
        {"D.KDZ",
         2,
         {{"D.KDZ", "0"}, {"D.KD1", "0"}, {"D.KD2", "1"}}, // a retry on a disk without links
         {{"D.KDZ", "new"}, {"D.KD1", "0"}, {"D.KD2", "1"}}},
        {"D.KDZ",
         2,
         {{"D.KDZ", "0 "}, {"D.KD1", "0"}, {".D.KDZ.kadenzo-backup", "cut"}, {".D.KDZ.kadenzo-Ab3xY9", "cut"}},
         {{"D.KDZ", "new"}, {"D.KD1", "0 "}, {"D.KD2", "0"}}},
        {"D.KDZ", 0, {{"D.KDZ", "0"}}, {{"D.KDZ", "new"}}},
        {"D.KDZ", // a backup that is missing costs no other
         3,
         {{"D.KDZ", "0"}, {"D.KD2", "2"}, {"D.KD3", "3"}},
         {{"D.KDZ", "new"}, {"D.KD1", "0"}, {"D.KD2", "2"}, {"D.KD3", "3"}}},
        {"D.KDZ",
         3,
         {{"D.KDZ", "0"}, {"D.KD1", "1"}, {"D.KD3", "3"}},
         {{"D.KDZ", "new"}, {"D.KD1", "0"}, {"D.KD2", "1"}, {"D.KD3", "3"}}},
        {"D.KDZ",
         42,
         {{"D.KDZ", "0"},
          {"D.KD1", "1"},
          {"D.KD2", "2"},
          {"D.KD3", "3"},
          {"D.KD4", "4"},
          {"D.KD5", "5"},
          {"D.KD6", "6"},
          {"D.KD7", "7"},
          {"D.KD8", "8"},
          {"D.KD9", "9"}},
         {{"D.KDZ", "new"},
          {"D.KD1", "0"},
          {"D.KD2", "1"},
          {"D.KD3", "2"},
          {"D.KD4", "3"},
          {"D.KD5", "4"},
          {"D.KD6", "5"},
          {"D.KD7", "6"},
          {"D.KD8", "7"},
          {"D.KD9", "8"}}},
        {"d.kdz", 1, {{"d.kdz", "0"}, {"d.kd1", "1"}}, {{"d.kdz", "new"}, {"d.kd1", "0"}}},
        {"D.KDZ.old", 1, {{"D.KDZ.old", "0"}, {"D.KD1", "1"}}, {{"D.KDZ.old", "new"}, {"D.KD1", "1"}}},
    };
    for (const Case& test : cases) {
        Reset(test.before);
        // True is also expected where no backup is due, as at level 0 or for a name such as
        // D.KDZ.old.
        EXPECT_TRUE(Save(test.name, test.level));
        EXPECT_EQ(Folder(), test.after) << test.name << " at level " << test.level;
    }
}

TEST_F(SafeSave, FollowsALinkAndKeepsThePermissions)
{
    // Mode 0640 differs from 0600 and 0644, which new files commonly get, so permissions that were
    // not carried over would show.
    constexpr auto kPermissions = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    Given({{"real", "old"}});
    fs::permissions(Path("real"), kPermissions);
    fs::create_symlink("real", Path("D.KDZ"));
    Save("D.KDZ", 1);
    EXPECT_TRUE(fs::is_symlink(Path("D.KDZ")));
    // D.KDZ reads "new" through the link. The backup takes the link's name and place, not those of
    // the real file.
    EXPECT_EQ(Folder(), (Files{{"real", "new"}, {"D.KDZ", "new"}, {"D.KD1", "old"}}));
    EXPECT_EQ(fs::status(Path("real")).permissions(), kPermissions);
}

TEST_F(SafeSave, SavesEvenWhenTheBackupFails)
{
    Given({{"D.KDZ", "old"}});
    // A folder with something in it cannot be replaced by renaming a file over it, so the rotation
    // has to fail.
    fs::create_directories(Path("D.KD1/in the way"));
    EXPECT_FALSE(Save("D.KDZ", 1));
    EXPECT_EQ(ReadBytes(Path("D.KDZ")), "new");
}

TEST_F(SafeSave, ABackupThatFindsNoRoomCostsNoOlderOne)
{
    const QTemporaryDir otherDisk("/dev/shm/kadenzo-XXXXXX");
    if (!otherDisk.isValid() || QStorageInfo(otherDisk.path()) == QStorageInfo(Path().c_str()))
        GTEST_SKIP() << "only a diary on another disk is copied";
    const fs::path real = otherDisk.filePath("real").toStdString();
    WriteBytes(real, "a long diary");
    // Neither a hard link nor a rename can cross file systems, so the backup beside this link has
    // to be a copy.
    fs::create_symlink(real, Path("D.KDZ"));
    Given({{"D.KD1", "1"}});
    {
        // The diary has twelve bytes, so the copy is cut short. The limit ends with the block, and
        // the save after it succeeds.
        const CFileSizeLimit fullDisk(4);
        EXPECT_FALSE(RotateBackups(Path("D.KDZ"), 1));
    }
    EXPECT_EQ(Folder(), (Files{{"D.KDZ", "a long diary"}, {"D.KD1", "1"}}));
    EXPECT_TRUE(Save("D.KDZ", 1));
    EXPECT_EQ(Folder(), (Files{{"D.KDZ", "new"}, {"D.KD1", "a long diary"}}));
}

TEST_F(SafeSave, AFailedRenameIsReportedAndLeavesNoLitter)
{
    {
        CReplacementFile file(Path("D.KDZ"));
        file.Write("new");
        // The folder appears only after the replacement was written, so it is the final rename
        // that fails: a file cannot be renamed over a folder.
        fs::create_directory(Path("D.KDZ"));
        EXPECT_THROW(file.Commit(), CSaveError);
    }
    EXPECT_EQ(Folder(), (Files{{"D.KDZ", "folder"}}));
}

TEST_F(SafeSaveDeathTest, RefusesAWriteProtectedFile)
{
    Given({{"D.KDZ", "old"}});
    // The folder is opened to everyone so that the refusal comes from the file's own protection
    // and not from the folder's.
    fs::permissions(Path(), fs::perms::all);
    fs::permissions(Path("D.KDZ"), fs::perms::owner_read);
    const auto saveAsOrdinaryUser = [this] {
        constexpr uid_t kNobody = 65534;
        // Root would pass the permission check, so the child gives up its rights. For any other
        // user the call fails, which does no harm, as that user is an ordinary one already.
        std::ignore = setuid(kNobody);
        try {
            Save("D.KDZ", 1);
        } catch (const CSaveError&) {
            // Exits without running destructors, which would delete the folder that the parent
            // still needs. If the save succeeds, the lambda returns and the death test fails.
            _exit(0);
        }
    };
    EXPECT_EXIT(saveAsOrdinaryUser(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(Folder(), (Files{{"D.KDZ", "old"}}));
}

TEST_F(SafeSaveDeathTest, BeingKilledLeavesTheDiaryWholeAndRetriesKeepTheBackups)
{
    Given({{"D.KDZ", "old"}, {"D.KD1", "older"}});
    const auto dieWhileWriting = [this] {
        // The three bytes of "new" exceed the limit of two. The system then sends SIGXFSZ, which
        // the handler turns into a kill in the middle of the write.
        const CFileSizeLimit limit(2);
        std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
        Save("D.KDZ", 2);
    };
    // Spells out the steps of Save to die after the rotation but before the commit.
    const auto dieBeforeReplacing = [this] {
        CReplacementFile file(Path("D.KDZ"));
        file.Write("new");
        RotateBackups(Path("D.KDZ"), 2);
        raise(SIGKILL);
    };
    EXPECT_EXIT(dieWhileWriting(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EXIT(dieBeforeReplacing(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(ReadBytes(Path("D.KDZ")), "old");

    // The killed run may already have left "old" as D.KD1 and "older" as D.KD2. Rotating "old" in
    // once more would push "older" out at level 2.
    Save("D.KDZ", 2);
    EXPECT_THAT(Folder(), testing::IsSupersetOf(Files{{"D.KDZ", "new"}, {"D.KD1", "old"}, {"D.KD2", "older"}}));
}

TEST_F(SafeSave, EachStepThatFailsLeavesTheDiaryAndItsBackups)
{
    const std::set<std::string> kept = {"D.KDZ", "D.KD1", "D.KD2", "D.KD3"};
    int call = 1;
    // Moves the failure one step on in each round, until a save finishes without reaching it.
    for (;; ++call) {
        Reset(kGenerations);
        CFailingCall failing(call, EIO);
        // Stays empty if the save threw, and otherwise tells whether the backups were made.
        std::optional<bool> backedUp;
        try {
            backedUp = Save("D.KDZ", 3);
        } catch (const CSaveError& error) {
            EXPECT_EQ(error.code(), std::errc::io_error);
        }
        if (!failing.Reached())
            break;
        const Files after = Folder();
        EXPECT_THAT(Names(after), testing::IsSubsetOf(kept)) << "failing call " << call;
        if (!backedUp) {
            EXPECT_EQ(after.at("D.KDZ"), "0") << call;
            // Only "3", the oldest, may be lost, since a full rotation drops it anyway.
            EXPECT_THAT(Versions(after), testing::IsSupersetOf({"0", "1", "2"})) << call;
        } else if (*backedUp) { // a disk without links copies instead
            EXPECT_EQ(after, (Files{{"D.KDZ", "new"}, {"D.KD1", "0"}, {"D.KD2", "1"}, {"D.KD3", "2"}})) << call;
        } else {
            // The user is told that the diary is saved but one more version than the oldest is not kept.
            EXPECT_EQ(after.at("D.KDZ"), "new") << call;
            EXPECT_GE(Versions(after).size(), 3U) << call;
        }
        // Whichever diary the failed save left, "0" or "new", has to become the first backup of
        // the next save.
        const Bytes diary = after.at("D.KDZ");
        Save("D.KDZ", 3, "next");
        EXPECT_EQ(Names(Folder()), kept) << call;
        EXPECT_EQ(ReadBytes(Path("D.KD1")), diary) << call;
    }
    // Open, write, sync, link, three renames of backups, the rename of the diary.
    EXPECT_EQ(call, 9);
}

TEST_F(SafeSaveDeathTest, AKillAtAnyStepCostsNoMoreThanTheOldestBackup)
{
    // Covers the eight steps counted in the test above. The hook runs before its step, so even a
    // kill at 8 comes before the diary's rename and leaves "0" in place.
    for (int call = 1; call <= 8; ++call) {
        Reset(kGenerations);
        const auto dieThere = [this, call] {
            CFailingCall killing(call, CFailingCall::kKill);
            Save("D.KDZ", 3);
            // Reached only if the save ended without the kill, which then fails the expectation.
            _exit(0);
        };
        EXPECT_EXIT(dieThere(), testing::KilledBySignal(SIGKILL), "") << call;
        EXPECT_EQ(ReadBytes(Path("D.KDZ")), "0") << call;
        EXPECT_THAT(Versions(Folder()), testing::IsSupersetOf({"0", "1", "2"})) << call;

        Save("D.KDZ", 3);
        EXPECT_EQ(Folder(), (Files{{"D.KDZ", "new"}, {"D.KD1", "0"}, {"D.KD2", "1"}, {"D.KD3", "2"}})) << call;
    }
}

TEST_F(SafeSave, RemovesTheLeftoversOfItsOwnFileAndNoOthers)
{
    // All but the diary are near misses: another diary's name, no diary's name, seven characters
    // at the end where a temporary has six, and a file locked by its writer.
    const Files others = {{"D.KDZ", "0"},
                          {".E.KDZ.kadenzo-Ab3xY9", "another diary's"},
                          {".kadenzo-Ab3xY9", "nobody knows whose"},
                          {".D.KDZ.kadenzo-Ab3xY9z", "not a temporary's name"},
                          {".D.KDZ.kadenzo-InUse1", "being written"}};
    Files leftovers = others;
    leftovers.insert({{".D.KDZ.kadenzo-Ab3xY9", "cut"}, {".D.KDZ.kadenzo-backup", "0"}});
    Given(leftovers);
    // Its name fits a temporary, so only its being a folder can spare it.
    fs::create_directory(Path(".D.KDZ.kadenzo-Folder"));
    // The lock belongs to this opening of the file, so it holds against another opening even in
    // the same process. The descriptor stays open to the end, since closing it would release the
    // lock.
    const int writer = open(Path(".D.KDZ.kadenzo-InUse1").c_str(), O_RDONLY);
    ASSERT_EQ(flock(writer, LOCK_EX), 0);

    RemoveLeftovers(Path("D.KDZ"));
    Files expected = others;
    expected[".D.KDZ.kadenzo-Folder"] = "folder";
    EXPECT_EQ(Folder(), expected);

    // Puts the leftovers back to check that a save clears them away by itself.
    Given(leftovers);
    Save("D.KDZ", 0);
    expected["D.KDZ"] = "new";
    EXPECT_EQ(Folder(), expected);
    close(writer);
}
