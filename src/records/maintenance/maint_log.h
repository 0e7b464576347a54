#pragma once

#include "model/diary.h"
#include "util/table.h"

/// Date, object and first maintenance type.
Cells DescribeMaintEntry(const CDiary& diary, const CMaintEntry& entry);

/// The entry that says that the schedule was carried out on that day, not yet in the log.
std::unique_ptr<CMaintEntry> NewEntryForSchedule(const CMaintSchedule& schedule, CDate date);

/// Logs that a bike's or a wheel's gearing or a cyclo-computer's data was changed today, if the diary's options and the
/// profile's "AutoEventMode" ask for that.
void AddAutomaticMaintenanceEntry(CDiary& diary, MaintObjectType objectType, Id objectId);
