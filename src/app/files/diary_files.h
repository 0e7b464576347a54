#pragma once

#include "ui/diary_host.h"

#include <QString>

// A diary's files on the disk. Each function tells the user itself what went wrong.

inline constexpr char kDiaryFileFilter[] = "Kadenzo Files (*.KDZ)";
inline constexpr char kAnyFileFilter[] = "All files (*.*)";

/// Reads a file, as it stands, into a newly constructed diary, under the progress window. After a failure the diary is
/// only fit to be destroyed.
bool LoadDiaryFile(CDiary& diary, const QString& path);

enum class SaveMode {
    Normal,
    Autosave,       ///< Without progress window; a failure is told as the autosave's.
    AutosaveInPlace ///< As `Autosave`, and without backups.
};

/// After a failure the file is as it was.
bool SaveDiaryFile(CDiary& diary, const QString& path, SaveMode mode);
/// Whether a save to the path can succeed as far as the permissions go.
bool CanSaveDiaryFile(const QString& path);

/// Writes the export beside the diary's file, under its name with the extension ".DAT", but never over an open diary.
void ExportDiaryFile(CDiaryHost& host, const QString& diaryPath);

/// In the order of `TextList::DefaultListFiles`.
enum class DefaultList { Ratings, MaintTypes, AccountClasses };

/// The file that comes with the program.
QString GetDefaultListPath(DefaultList list);
/// Replaces the list's records with the file's. A missing file changes nothing, and goes without a message.
void LoadDefaultList(CBaseList& list, const QString& path);

/// Whether both paths lead to one existing file.
bool IsSameFile(const QString& a, const QString& b);
