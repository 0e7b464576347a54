#pragma once

#include <QStringList>

// The diaries that were opened or saved last, newest first. They are kept in the profile.

QStringList GetRecentFiles();
void AddRecentFile(const QString& path);
void RemoveRecentFile(const QString& path);

/// Where a file picker for diaries starts: at the newest of them, else in the user's documents.
QString GetDiaryFolder();
