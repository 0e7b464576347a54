#pragma once

#include "model/diary.h"
#include "util/table.h"

/// How the entry's times around the target zone and its average rate compare with the goals of its training type. None
/// when the sport's options do not ask for it, or when there are no such times or goals.
std::optional<Table> CompareWithZoneGoals(const CDiary& diary, const CEntry& entry);
