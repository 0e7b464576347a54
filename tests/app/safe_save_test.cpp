/*
 * Checks on real files how a diary is replaced and how its numbered backups move up.
 * CReplacementFile takes the new contents, RotateBackups shifts the old ones, and Commit puts the
 * new file in place. The tests compare the whole folder afterwards, also after failures such as a
 * blocked backup, a full disk, a failed rename or a killed process.
 */
#include "app/files/safe_save.h"

#include "app/file_size_limit.h"
#include "support/files.h"

#include <QStorageInfo>
#include <QTemporaryDir>

#include <gmock/gmock.h>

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

    Files Folder() const
    {
        Files files;
        // A symbolic link is listed with the contents of its target, so a diary behind a link
        // appears under both names.
        for (const fs::directory_entry& entry : fs::directory_iterator(Path()))
            files[entry.path().filename()] = entry.is_directory() ? "folder" : ReadBytes(entry);
        return files;
    }

    /// Whether the backups were made.
    bool Save(const std::string& name, int level, ByteView contents = "new") const
    {
        // The order matters: new contents are written before a backup moves, and the old diary is
        // replaced last. A failed backup is only reported and does not keep Commit from running.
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

} // namespace

TEST_F(SafeSave, RotatesOnlyTheDiarysOwnBackups)
{
    struct Case
    {
        std::string name;
        int level;
        Files before;
        Files after;
    };
    // The level is the highest backup number in use: at 3, the old KD3 drops out and KD4 is left
    // alone. A diary equal to its KD1 is not rotated again, but "0 " differs from "0" and is.
    // Level 42 works like 9, so KD8 moves to KD9. A name that does not end in KDZ gets no backups,
    // which still counts as success.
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
         {{"D.KDZ", "0 "}, {"D.KD1", "0"}, {".D.KD1.new", "cut"}},
         {{"D.KDZ", "new"}, {"D.KD1", "0 "}, {"D.KD2", "0"}}},
        {"D.KDZ", 0, {{"D.KDZ", "0"}}, {{"D.KDZ", "new"}}},
        {"D.KDZ",
         42,
         {{"D.KDZ", "0"}, {"D.KD8", "8"}, {"D.KD9", "9"}},
         {{"D.KDZ", "new"}, {"D.KD1", "0"}, {"D.KD9", "8"}}},
        {"d.kdz", 1, {{"d.kdz", "0"}, {"d.kd1", "1"}}, {{"d.kdz", "new"}, {"d.kd1", "0"}}},
        {"D.KDZ.old", 1, {{"D.KDZ.old", "0"}, {"D.KD1", "1"}}, {{"D.KDZ.old", "new"}, {"D.KD1", "1"}}},
    };
    for (const Case& test : cases) {
        // The cases share one folder, so it is emptied first. Folder() returns a copy, which makes
        // it possible to delete while looping.
        for (const auto& [name, contents] : Folder())
            fs::remove(Path(name));
        Given(test.before);
        EXPECT_TRUE(Save(test.name, test.level));
        EXPECT_EQ(Folder(), test.after) << test.name << " at level " << test.level;
    }
}

TEST_F(SafeSave, FollowsALinkAndKeepsThePermissions)
{
    constexpr auto kPermissions = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    Given({{"real", "old"}});
    fs::permissions(Path("real"), kPermissions);
    fs::create_symlink("real", Path("D.KDZ"));
    Save("D.KDZ", 1);
    EXPECT_TRUE(fs::is_symlink(Path("D.KDZ")));
    // The file behind the link was replaced, while the backup takes its name and place from the
    // link.
    EXPECT_EQ(Folder(), (Files{{"real", "new"}, {"D.KDZ", "new"}, {"D.KD1", "old"}}));
    EXPECT_EQ(fs::status(Path("real")).permissions(), kPermissions);
}

TEST_F(SafeSave, SavesEvenWhenTheBackupFails)
{
    Given({{"D.KDZ", "old"}});
    // A directory with something in it occupies the name of the backup.
    fs::create_directories(Path("D.KD1/in the way"));
    EXPECT_FALSE(Save("D.KDZ", 1));
    EXPECT_EQ(ReadBytes(Path("D.KDZ")), "new");
}

TEST_F(SafeSave, ABackupThatFindsNoRoomCostsNoOlderOne)
{
    const QTemporaryDir otherDisk("/dev/shm/kadenzo-XXXXXX");
    // The backup is copied only if the diary lies on another file system, so without one there is
    // nothing to test.
    if (!otherDisk.isValid() || QStorageInfo(otherDisk.path()) == QStorageInfo(Path().c_str()))
        GTEST_SKIP() << "only a diary on another disk is copied";
    const fs::path real = otherDisk.filePath("real").toStdString();
    WriteBytes(real, "a long diary");
    fs::create_symlink(real, Path("D.KDZ"));
    Given({{"D.KD1", "1"}});
    {
        // "a long diary" has 12 bytes, so the copy breaks off at 4. The older KD1 must survive
        // this. The limit ends with the block, and the next save succeeds.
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
        // Made only after the new contents are written, the directory lets everything succeed up
        // to the rename in Commit.
        fs::create_directory(Path("D.KDZ"));
        EXPECT_THROW(file.Commit(), CSaveError);
    }
    EXPECT_EQ(Folder(), (Files{{"D.KDZ", "folder"}}));
}

TEST_F(SafeSaveDeathTest, RefusesAWriteProtectedFile)
{
    Given({{"D.KDZ", "old"}});
    // The ordinary user may create files in the folder, so a refusal can come only from the
    // diary's own protection.
    fs::permissions(Path(), fs::perms::all);
    fs::permissions(Path("D.KDZ"), fs::perms::owner_read);
    const auto saveAsOrdinaryUser = [this] {
        constexpr uid_t kNobody = 65534;
        // Root would be able to write in spite of the permissions. Where the tests do not run as
        // root the call fails, which does no harm. It happens in the child process, so the parent
        // keeps its user.
        std::ignore = setuid(kNobody);
        try {
            Save("D.KDZ", 1);
        } catch (const CSaveError&) {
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
        const CFileSizeLimit limit(2);
        // The limit is 2 bytes and "new" has 3, so writing raises SIGXFSZ. Turning it into SIGKILL
        // ends the process with no chance to clean up.
        std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
        Save("D.KDZ", 2);
    };
    const auto dieBeforeReplacing = [this] {
        CReplacementFile file(Path("D.KDZ"));
        file.Write("new");
        RotateBackups(Path("D.KDZ"), 2);
        raise(SIGKILL);
    };
    EXPECT_EXIT(dieWhileWriting(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EXIT(dieBeforeReplacing(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(ReadBytes(Path("D.KDZ")), "old");

    // The second child died after rotating, with "old" in both the diary and KD1. As these are
    // equal, the retry does not rotate again and "older" stays in KD2.
    Save("D.KDZ", 2);
    // A superset is enough, because the killed processes may have left temporary files behind.
    EXPECT_THAT(Folder(), testing::IsSupersetOf(Files{{"D.KDZ", "new"}, {"D.KD1", "old"}, {"D.KD2", "older"}}));
}
