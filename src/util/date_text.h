#pragma once

#include "util/date.h"

#include <optional>

// Dates as the user reads and types them: by the picture of `DateStyle()`.

/// The parts of a date that a text deals with.
enum class DateFields { Day = 1, Month = 2, DayMonth = 3, Year = 4, DayYear = 5, MonthYear = 6, All = 7 };

enum class NameLength { Full, Abbreviated };

/// "Error" for a month outside 1 to 12.
std::string GetMonthName(int month, NameLength length = NameLength::Full);
/// Empty for a missing date.
std::string GetWeekdayName(CDate date);
/// 0 for a month outside 1 to 12.
int DaysInMonth(int month, int year);

/// Empty for a missing date. The picture's separators stay where fields are left out.
std::string FormatDate(CDate date, DateFields fields = DateFields::All);
/// "Invalid date" when there is no such day.
std::string FormatDateParts(int year, int month, int day, DateFields fields = DateFields::All);
/// Like `FormatDate`, but says more where `ParseDate` would otherwise read another date: 1945 keeps its century.
std::string FormatDateForField(CDate date, DateFields fields = DateFields::All, CDate rest = CDate::Today());

/// Reads a day of the years 1901 to 9999. The parts come in the picture's order, a month as its number or the start of
/// its name. Parts outside `fields` are those of `rest`, unless all three were typed.
std::optional<CDate> ParseDate(std::string_view text, DateFields fields = DateFields::All, CDate rest = CDate::Today());
