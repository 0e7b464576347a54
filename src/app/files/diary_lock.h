#pragma once

#include <QString>

#include <memory>

class QLockFile;

/// Tells every other Kadenzo on this machine that a diary is open here, for as long as it lives. A lock that a program
/// left behind when it stopped is taken over.
class CDiaryLock
{
public:
    explicit CDiaryLock(const QString& diaryPath);
    ~CDiaryLock();
    CDiaryLock(const CDiaryLock&) = delete;
    CDiaryLock& operator=(const CDiaryLock&) = delete;

    /// Whether another running Kadenzo has the diary open. Where the folder cannot hold a lock, nobody has.
    bool IsHeldElsewhere() const { return m_heldElsewhere; }

private:
    std::unique_ptr<QLockFile> m_file;
    bool m_heldElsewhere = false;
};

/// Locks the diary for an open document, after telling the user when another Kadenzo has it open. Null then.
std::unique_ptr<CDiaryLock> LockDiary(const QString& path);
