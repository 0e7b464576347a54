/*
 * Holds a QLockFile beside the diary, tried once without waiting, where only a lock held elsewhere
 * makes LockDiary return null and any other failure still yields a lock object, which holds
 * nothing.
 */
#include "app/files/diary_lock.h"

#include "ui/desktop.h"
#include "util/message_box.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace {

/// One lock for every name by which the diary is reached.
QString LockPath(const QString& diaryPath)
{
    const QFileInfo diary(diaryPath);
    // Empty for a file that does not exist yet, whose absolute path then names the lock: /a/x.KDZ
    // gives /a/.x.KDZ.lock.
    const QString canonical = diary.canonicalFilePath();
    const QFileInfo real(canonical.isEmpty() ? diary.absoluteFilePath() : canonical);
    return real.dir().filePath("." + real.fileName() + ".lock");
}

} // namespace

CDiaryLock::CDiaryLock(const QString& diaryPath) : m_file(std::make_unique<QLockFile>(LockPath(diaryPath)))
{
    if (m_file->tryLock(0))
        return;
    m_heldElsewhere = m_file->error() == QLockFile::LockFailedError;
    m_file.reset();
}

CDiaryLock::~CDiaryLock() = default;

std::unique_ptr<CDiaryLock> LockDiary(const QString& path)
{
    auto lock = std::make_unique<CDiaryLock>(path);
    if (!lock->IsHeldElsewhere())
        return lock;
    ShowMessageBox(Displayed(path + " is open in another Kadenzo.\nClose it there first."), BoxIcon::Stop);
    return nullptr;
}
