#pragma once

#include "util/date.h"

#include <vector>

/// How an event repeats. The weekday, day and month meant are those of its first date.
enum class Recurrence { None, Weekly, EveryNDays, MonthlyByDay, MonthlyByWeekday, YearlyByDay, YearlyByWeekday };

/// By `Recurrence`: "No", "Every Monday", "Every 'N...' days", "Every 3rd of month" and so on.
std::vector<std::string> DescribeRecurrences(CDate first);

/// The occurrences after `first`, up to and including `until`. A month or a year that lacks the day is skipped, but in
/// a common year 1 March stands in for a yearly 29 February. `days` is the N of `EveryNDays`.
std::vector<CDate> ListRepeats(CDate first, CDate until, Recurrence recurrence, int days);
