/*
 * Keeps diary paths in the profile under File1 to File4, where each change reads the list, edits
 * it and writes all four slots back.
 */
#include "app/files/recent_files.h"

#include "platform/profile.h"

#include <QDir>
#include <QStandardPaths>

namespace {

constexpr std::string_view kSection = "Recent File List";
constexpr int kRecentFileCount = 4;

std::string KeyOf(int index)
{
    return "File" + std::to_string(index + 1);
}

void Store(const QStringList& paths)
{
    // Past the end of the list, value gives an empty string, which blanks slots left by a longer
    // list; a fifth path is dropped.
    for (int index = 0; index < kRecentFileCount; ++index)
        Profile().WriteString(kSection, KeyOf(index), paths.value(index).toStdString());
}

} // namespace

QStringList GetRecentFiles()
{
    QStringList paths;
    for (int index = 0; index < kRecentFileCount; ++index)
        paths << QString::fromStdString(Profile().GetString(kSection, KeyOf(index)));
    paths.removeAll(QString());
    return paths;
}

void AddRecentFile(const QString& path)
{
    QStringList paths = QStringList(path) + GetRecentFiles();
    // The first of equal paths stays, so adding C to A, B, C gives C, A, B.
    paths.removeDuplicates();
    Store(paths);
}

void RemoveRecentFile(const QString& path)
{
    QStringList paths = GetRecentFiles();
    paths.removeAll(path);
    Store(paths);
}

QString GetDiaryFolder()
{
    // A path whose folder is gone is passed over for the next.
    for (const QString& path : GetRecentFiles())
        if (const QDir folder = QFileInfo(path).dir(); folder.exists())
            return folder.path();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}
