#pragma once

#include <optional>
#include <string>
#include <string_view>

// Every formatter here gives "Err" for a value that is infinite or not a number.

/// With at most `decimals` decimals ("12.5"), or exactly as many for a negative count ("12.50"). 0 always shows all of
/// them, and from a hundred million on the number has an exponent.
std::string FormatNumber(double value, int decimals);
/// With one decimal, filled up to five characters: " 12.5".
std::string FormatTenths(double value);
/// `part` in per cent of `whole`, filled up to `width`: "n/a" without a whole, "Err" when negative or too wide.
std::string FormatPercent(double part, double whole, int width, int precision);
/// "1st", "12th", "23rd".
std::string FormatOrdinal(int number);
/// "1:02:03", or "2:03" below one hour.
std::string FormatSeconds(float seconds, bool forceHours = false);

/// The number that the whole text spells, blanks at its ends aside. Decimal point only; never infinite.
std::optional<double> ParseNumber(std::string_view text);
/// As `ParseNumber`, for a whole number that fits.
std::optional<int> ParseInteger(std::string_view text);
/// Reads seconds, minutes and seconds, or hours, minutes and seconds; 0 for any other text.
float ParseSeconds(std::string_view text);

/// 0 when `b` differs from `a` by at most the share `tolerance` of `a`, else 1.
int CompareFloats(double a, double b, double tolerance);
