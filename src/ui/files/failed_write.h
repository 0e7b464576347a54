#pragma once

#include "ui/files/safe_save.h"

#include <QString>

/// Why the system refused a step, in its own words.
QString ReasonOf(const CSaveError& error);

/// What the user is told of a file that could not be written. Only where a file of that name was there before, and
/// still holds what it held, is that said as well.
QString DescribeFailedWrite(const QString& path, const QString& reason, bool earlierKept);
QString DescribeFailedWrite(const QString& path, const CSaveError& error);
