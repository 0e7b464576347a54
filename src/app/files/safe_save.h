#pragma once

#include "platform/bytes.h"

#include <filesystem>
#include <system_error>

/// A file could not be written. What it held before is still there.
class CSaveError : public std::system_error
{
public:
    enum class Stage { Creating, Writing };

    CSaveError(Stage stage, int number) : std::system_error(number, std::generic_category()), m_stage(stage) {}
    Stage GetStage() const { return m_stage; }

private:
    Stage m_stage;
};

/// The next version of a file, written beside it and then put in its place in one step. Whenever the program or the
/// machine stops, the name holds the old version or the new one, whole. Every step may throw `CSaveError`.
class CReplacementFile
{
public:
    /// Follows symbolic links, and refuses a file that is write-protected.
    explicit CReplacementFile(const std::filesystem::path& path);
    ~CReplacementFile();
    CReplacementFile(const CReplacementFile&) = delete;
    CReplacementFile& operator=(const CReplacementFile&) = delete;

    /// Writes the whole contents through to the disk, with the old version's permissions.
    void Write(ByteView contents);
    void Commit();

private:
    std::filesystem::path m_target;
    std::string m_temporary;
    int m_file = -1;
};

inline constexpr int kMaxBackupLevel = 9;

/// Makes the diary as it is on the disk backup 1 ("DIARY.KD1"), after moving the older ones up as far as `level`. The
/// diary keeps its name throughout. Only an existing ".KDZ" file gets backups. False when a step failed.
bool RotateBackups(const std::filesystem::path& diary, int level);
