#include "app/files/safe_save.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <tuple>
#include <utility>

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Stage = CSaveError::Stage;

constexpr int kMaxLinks = 40;

void Require(bool succeeded, Stage stage)
{
    if (!succeeded)
        throw CSaveError(stage, errno);
}

/// Unlike `fs::canonical`, this also follows a link to a file that does not exist yet.
fs::path FollowLinks(fs::path path)
{
    std::error_code error;
    for (int links = 0; links < kMaxLinks && fs::is_symlink(path, error); ++links)
        path = path.parent_path() / fs::read_symlink(path, error);
    return path;
}

mode_t ModeOfNewFiles()
{
    const mode_t mask = umask(0);
    umask(mask);
    return DEFFILEMODE & ~mask;
}

/// Failures are of no consequence: some file systems know neither owners nor permissions.
void CopyPermissions(const fs::path& from, int file)
{
    struct stat old = {};
    const bool exists = stat(from.c_str(), &old) == 0;
    if (exists && fchown(file, old.st_uid, old.st_gid) != 0)
        std::ignore = fchown(file, static_cast<uid_t>(-1), old.st_gid);
    fchmod(file, exists ? old.st_mode & ALLPERMS : ModeOfNewFiles());
}

/// Writes a file, or a folder's names, through to the disk.
bool Sync(const fs::path& path)
{
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    const bool synced = fsync(file) == 0;
    close(file);
    return synced;
}

bool HasDiaryExtension(const fs::path& path)
{
    return strcasecmp(path.extension().c_str(), ".KDZ") == 0;
}

fs::path BackupPath(const fs::path& diary, int number)
{
    std::string path = diary;
    path.back() = static_cast<char>('0' + number);
    return path;
}

bool LinkOrCopy(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    fs::create_hard_link(from, to, error);
    return !error || (fs::copy_file(from, to, error) && Sync(to));
}

/// Whether the backup is a file in its own right that holds what the diary holds.
bool IsBackupOf(const fs::path& backup, const fs::path& diary)
{
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(backup, error)))
        return false;
    std::ifstream first(backup, std::ios::binary);
    std::ifstream second(diary, std::ios::binary);
    using Reader = std::istream_iterator<char>;
    return first && second &&
           std::equal(Reader(first >> std::noskipws), Reader(), Reader(second >> std::noskipws), Reader());
}

/// Frees the name of backup 1, at the cost of the oldest backup.
bool MoveBackupsUp(const fs::path& diary, int level)
{
    std::error_code error;
    fs::remove(BackupPath(diary, level), error);
    bool succeeded = !error;
    for (int number = level; number > 1; --number) {
        fs::rename(BackupPath(diary, number - 1), BackupPath(diary, number), error);
        succeeded = succeeded && (!error || error == std::errc::no_such_file_or_directory);
    }
    return succeeded;
}

} // namespace

CReplacementFile::CReplacementFile(const fs::path& path)
    : m_target(FollowLinks(path)), m_temporary(m_target.parent_path() / ".kadenzo-XXXXXX")
{
    std::error_code error;
    if (fs::exists(m_target, error) && !fs::is_regular_file(m_target, error))
        throw CSaveError(Stage::Creating, EINVAL);
    Require(access(m_target.c_str(), W_OK) == 0 || errno == ENOENT, Stage::Creating);
    m_file = mkostemp(m_temporary.data(), O_CLOEXEC);
    Require(m_file >= 0, Stage::Creating);
}

CReplacementFile::~CReplacementFile()
{
    if (m_file >= 0)
        close(m_file);
    if (!m_temporary.empty())
        unlink(m_temporary.c_str());
}

void CReplacementFile::Write(ByteView contents)
{
    while (!contents.empty()) {
        const ssize_t written = write(m_file, contents.data(), contents.size());
        Require(written >= 0 || errno == EINTR, Stage::Writing);
        contents.remove_prefix(std::max<ssize_t>(written, 0));
    }
    CopyPermissions(m_target, m_file);
    Require(fsync(m_file) == 0, Stage::Writing);
    Require(close(std::exchange(m_file, -1)) == 0, Stage::Writing);
}

void CReplacementFile::Commit()
{
    Require(rename(m_temporary.c_str(), m_target.c_str()) == 0, Stage::Writing);
    m_temporary.clear();
    Sync(m_target.parent_path() / "."); // not every file system can, and the file is whole either way
}

bool RotateBackups(const fs::path& diary, int level)
{
    level = std::min(level, kMaxBackupLevel);
    std::error_code error;
    if (level <= 0 || !HasDiaryExtension(diary) || !fs::exists(diary, error))
        return true;
    // A save that stopped short of replacing the diary has rotated already; its retries must not use up the backups.
    const fs::path newest = BackupPath(diary, 1);
    if (IsBackupOf(newest, diary))
        return true;

    // No backup is given up before the new one is whole: a copy, where the disk knows no links, may run out of room.
    const fs::path pending = diary.parent_path() / ("." + newest.filename().string() + ".new");
    fs::remove(pending, error);
    bool succeeded = LinkOrCopy(FollowLinks(diary), pending);
    if (succeeded) {
        const bool movedUp = MoveBackupsUp(diary, level);
        fs::rename(pending, newest, error);
        succeeded = movedUp && !error;
    }
    fs::remove(pending, error);
    return succeeded;
}
