#pragma once

#include "platform/bytes.h"

#include <filesystem>
#include <system_error>

/// A file could not be written. What it held before is still there.
class CSaveError : public std::system_error
{
public:
    enum class Stage { Creating, Writing };

    CSaveError(Stage stage, int number, bool hadEarlierFile)
        : std::system_error(number, std::generic_category()), m_stage(stage), m_hadEarlierFile(hadEarlierFile)
    {}
    Stage GetStage() const { return m_stage; }
    /// Whether a file of that name was there before the save, which then still holds what it held.
    bool HadEarlierFile() const { return m_hadEarlierFile; }

private:
    Stage m_stage;
    bool m_hadEarlierFile;
};

/// The next version of a file, written beside it and then put in its place in one step. Whenever the program or the
/// machine stops, the name holds the old version or the new one, whole. Every step may throw `CSaveError`.
class CReplacementFile
{
public:
    /// Follows symbolic links, and refuses a file that is write-protected. Removes what earlier saves of the file that
    /// were cut short left beside it.
    explicit CReplacementFile(const std::filesystem::path& path);
    ~CReplacementFile();
    CReplacementFile(const CReplacementFile&) = delete;
    CReplacementFile& operator=(const CReplacementFile&) = delete;

    /// Writes the whole contents through to the disk, with the old version's permissions.
    void Write(ByteView contents);
    /// Adds to the contents of a file that is written as it grows, which `Commit` then writes through to the disk.
    void Append(ByteView piece);
    void Commit();

private:
    void Require(bool succeeded, CSaveError::Stage stage) const;
    /// Writes the contents through to the disk, with the old version's permissions.
    void Close();

    std::filesystem::path m_target;
    bool m_hadEarlierFile = false;
    std::string m_temporary;
    int m_file = -1;
    int m_lock = -1;
    /// Of the contents so far, and of those that have been sent on to the disk.
    std::size_t m_written = 0;
    std::size_t m_writtenBack = 0;
};

/// Whether a `CReplacementFile` may be made for the path: the file, if there is one, and its folder can be written.
bool CanReplace(const std::filesystem::path& path);

/// Removes the files that saves of this file left beside it when they were cut short, and only those. A save that
/// another program is making now keeps its own.
void RemoveLeftovers(const std::filesystem::path& path);

inline constexpr int kMaxBackupLevel = 9;

/// Makes the diary as it is on the disk backup 1 ("DIARY.KD1"), after moving the older ones up as far as `level`. The
/// diary keeps its name throughout. Only an existing ".KDZ" file gets backups. False when a step failed.
///
/// The backups move up only as far as the first one that is missing, which costs none where a rotation was cut short,
/// and after it the numbers run without a gap again.
bool RotateBackups(const std::filesystem::path& diary, int level);

/// The calls of a save to the system, which a test can make fail one by one.
enum class SaveStep { Create, Write, Sync, Link, Rename };

/// Put in force by a test with a `Seam<CSaveSteps>::Override`.
class CSaveSteps
{
public:
    virtual ~CSaveSteps() = default;
    /// The error number that the step is to fail with, or 0 for it to be taken.
    virtual int Before(SaveStep step) = 0;
};
