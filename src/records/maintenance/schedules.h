#pragma once

#include "model/diary.h"
#include "util/table.h"

/// Name, protection, bike and schedule type.
Cells DescribeSchedule(const CDiary& diary, const CMaintSchedule& schedule);
/// Whether any of the options has the schedules checked without the user's asking.
bool AreSchedulesChecked(const CSetup& setup);

/// Counts the maintenance in a new log entry as an execution of the bike's schedules for it, due or not.
void ExecuteSchedulesForEntry(CDiary& diary, const CMaintEntry& entry);

using DueSchedules = std::vector<CMaintSchedule*>;

/// Checks every schedule, and returns those that are due for the bike, or with 0 for any. None is marked as done.
DueSchedules FindDueSchedules(CDiary& diary, Id bikeId);

inline constexpr int kDueStatusColumn = 7;
Table TabulateDueSchedules(const CDiary& diary, const DueSchedules& due);

/// Logs that a schedule was carried out, and returns the entry; null when none was made.
using ScheduleLogger = std::function<const CMaintEntry*(const CMaintSchedule&)>;
/// Executes those that are marked as done. Each starts afresh from the date last logged, before any from today.
void ExecuteMarkedSchedules(CDiary& diary, const DueSchedules& due, const ScheduleLogger& log);
