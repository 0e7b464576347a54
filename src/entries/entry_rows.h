#pragma once

#include "model/diary.h"
#include "util/table.h"

// The list of the training entry control panel.

/// The titles of the two columns that differ from sport to sport.
std::array<std::string, 2> GetEntryColumnTitles(Sport sport);

/// The date, the start time, the marks for a race result and for passing times, and the sport's two columns.
Cells DescribeEntry(const CDiary& diary, const CEntry& entry);
