#pragma once

#include "model/diary.h"
#include "model/entries/summary_entry.h"
#include "stats/figures.h"

/// "Bikes" to "Cyclo-computers": every `MaintObjectType` but `General`.
std::vector<std::string> ServicedKindNames();

struct LastMaintenance
{
    const CMaintEntry* service;
    CSummaryEntry riddenSince; ///< The object's rides, selected or not.
};

/// Empty when the object never got that service.
std::optional<LastMaintenance> FindLastMaintenance(const CDiary& diary, MaintObjectType kind, Id objectId, Id typeId);

/// A row for each type that applies. Without such an object the rows have only their names.
Figures LastMaintenanceFigures(const CDiary& diary, MaintObjectType kind, Id objectId);
