#include "ui/files/safe_save.h"

#include "platform/seam.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <tuple>
#include <utility>

#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Stage = CSaveError::Stage;

constexpr int kMaxLinks = 40;
/// What `mkostemp` puts in place of "XXXXXX".
constexpr std::size_t kUniquePart = 6;
/// Leaves a temporary's name room within the 255 bytes that a folder allows.
constexpr std::size_t kMaxNameInTemporary = 200;
/// Large enough that sending it on costs little, small enough that the disk gets to work early.
constexpr std::size_t kWriteBackPiece = std::size_t{8} << 20;

class CEveryStep : public CSaveSteps
{
public:
    int Before(SaveStep) override { return 0; }
};

/// False, with `errno` saying why, when a test makes the step fail.
bool MayTake(SaveStep step)
{
    static CEveryStep everyStep;
    const int error = Seam<CSaveSteps>::Or(everyStep).Before(step);
    errno = error;
    return error == 0;
}

/// A missing source counts as moved.
bool MoveBackup(const fs::path& from, const fs::path& to)
{
    return (MayTake(SaveStep::Rename) && rename(from.c_str(), to.c_str()) == 0) || errno == ENOENT;
}

fs::path FolderOf(const fs::path& path)
{
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

/// Whether the program may, with the rights that it runs with rather than those of who started it.
bool MayWrite(const fs::path& path, int access = W_OK)
{
    return faccessat(AT_FDCWD, path.c_str(), access, AT_EACCESS) == 0;
}

/// Every temporary of a file is named so, followed by `kUniquePart` characters. No other file is.
std::string TemporaryPrefix(const fs::path& file)
{
    return "." + file.filename().string().substr(0, kMaxNameInTemporary) + ".kadenzo-";
}

/// A temporary's writer holds a lock on it until the temporary is gone or in place, and a kill lets go of it.
void RemoveIfAbandoned(const fs::path& path)
{
    const int file = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return;
    struct stat status = {};
    if (fstat(file, &status) == 0 && S_ISREG(status.st_mode) && flock(file, LOCK_EX | LOCK_NB) == 0)
        unlink(path.c_str());
    close(file);
}

void RemoveTemporariesOf(const fs::path& file)
{
    const std::string prefix = TemporaryPrefix(file);
    std::error_code error;
    for (fs::directory_iterator entry(FolderOf(file), error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        const std::string name = entry->path().filename();
        if (name.size() == prefix.size() + kUniquePart && name.starts_with(prefix))
            RemoveIfAbandoned(entry->path());
    }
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
    if (MayTake(SaveStep::Link) && link(from.c_str(), to.c_str()) == 0)
        return true;
    std::error_code error;
    return MayTake(SaveStep::Write) && fs::copy_file(from, to, error) && Sync(to);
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

/// Frees the name of backup 1 at the cost of the oldest backup, or of none where one is missing. A backup that cannot
/// move is the one given up instead.
bool MoveBackupsUp(const fs::path& diary, int level)
{
    int gap = 1;
    std::error_code error;
    while (gap < level && fs::exists(fs::symlink_status(BackupPath(diary, gap), error)))
        ++gap;
    bool succeeded = true;
    for (int number = gap; number > 1; --number)
        succeeded = MoveBackup(BackupPath(diary, number - 1), BackupPath(diary, number)) && succeeded;
    return succeeded;
}

} // namespace

CReplacementFile::CReplacementFile(const fs::path& path)
    : m_target(FollowLinks(path)), m_temporary(FolderOf(m_target) / (TemporaryPrefix(m_target) + "XXXXXX"))
{
    std::error_code error;
    m_hadEarlierFile = fs::exists(m_target, error);
    if (m_hadEarlierFile && !fs::is_regular_file(m_target, error))
        throw CSaveError(Stage::Creating, EINVAL, m_hadEarlierFile);
    Require(MayWrite(m_target) || errno == ENOENT, Stage::Creating);
    RemoveTemporariesOf(m_target);
    m_file = MayTake(SaveStep::Create) ? mkostemp(m_temporary.data(), O_CLOEXEC) : -1;
    Require(m_file >= 0, Stage::Creating);
    // The lock lasts until the last of the two is closed.
    flock(m_file, LOCK_EX);
    m_lock = fcntl(m_file, F_DUPFD_CLOEXEC, 0);
}

CReplacementFile::~CReplacementFile()
{
    if (m_file >= 0)
        close(m_file);
    if (!m_temporary.empty())
        unlink(m_temporary.c_str());
    if (m_lock >= 0)
        close(m_lock);
}

void CReplacementFile::Write(ByteView contents)
{
    Append(contents);
    Close();
}

void CReplacementFile::Append(ByteView piece)
{
    while (!piece.empty()) {
        const ssize_t written = MayTake(SaveStep::Write) ? write(m_file, piece.data(), piece.size()) : -1;
        Require(written >= 0 || errno == EINTR, Stage::Writing);
        piece.remove_prefix(std::max<ssize_t>(written, 0));
        m_written += static_cast<std::size_t>(std::max<ssize_t>(written, 0));
    }
    // A long file goes to the disk while the rest of it is written, so that little is left for the sync at the end.
    // Only the sync's answer counts: this one merely starts the writing, and a failure of it loses nothing.
    if (m_written - m_writtenBack >= kWriteBackPiece) {
        sync_file_range(m_file, static_cast<off_t>(m_writtenBack), static_cast<off_t>(m_written - m_writtenBack),
                        SYNC_FILE_RANGE_WRITE);
        m_writtenBack = m_written;
    }
}

void CReplacementFile::Require(bool succeeded, Stage stage) const
{
    if (!succeeded)
        throw CSaveError(stage, errno, m_hadEarlierFile);
}

void CReplacementFile::Close()
{
    CopyPermissions(m_target, m_file);
    Require(MayTake(SaveStep::Sync) && fsync(m_file) == 0, Stage::Writing);
    Require(close(std::exchange(m_file, -1)) == 0, Stage::Writing);
}

void CReplacementFile::Commit()
{
    if (m_file >= 0)
        Close();
    Require(MayTake(SaveStep::Rename) && rename(m_temporary.c_str(), m_target.c_str()) == 0, Stage::Writing);
    m_temporary.clear();
    close(std::exchange(m_lock, -1));
    Sync(FolderOf(m_target) / "."); // not every file system can, and the file is whole either way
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
    const fs::path pending = FolderOf(diary) / (TemporaryPrefix(diary) + "backup");
    static_assert(std::string_view("backup").size() == kUniquePart, "the next save must know it as a leftover");
    fs::remove(pending, error);
    bool succeeded = LinkOrCopy(FollowLinks(diary), pending);
    if (succeeded) {
        const bool movedUp = MoveBackupsUp(diary, level);
        // Strictly, unlike the older backups: without the pending one there is no backup 1.
        succeeded = MayTake(SaveStep::Rename) && rename(pending.c_str(), newest.c_str()) == 0 && movedUp;
    }
    fs::remove(pending, error);
    return succeeded;
}

bool CanReplace(const fs::path& path)
{
    const fs::path target = FollowLinks(path);
    return (MayWrite(target) || errno == ENOENT) && MayWrite(FolderOf(target), W_OK | X_OK);
}

void RemoveLeftovers(const fs::path& path)
{
    const fs::path target = FollowLinks(path);
    RemoveTemporariesOf(target);
    if (target != path)
        RemoveTemporariesOf(path);
}
