#pragma once

#include "model/diary.h"

#include <QString>

inline constexpr char kDiaryFileFilter[] = "Kadenzo Files (*.KDZ)";

/// Reads a file, as it stands, into a newly constructed diary, under the progress window. When that fails it tells the
/// user why, and the diary is only fit to be destroyed.
bool LoadDiaryFile(CDiary& diary, const QString& path);
