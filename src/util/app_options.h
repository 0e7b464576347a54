#pragma once

#include <string>
#include <string_view>

// The settings of the profile that several features ask for.

namespace Section {
inline constexpr std::string_view kProgram = "Kadz";
inline constexpr std::string_view kOptions = "Options";
inline constexpr std::string_view kReportFiles = "Report files";
inline constexpr std::string_view kGraphData = "GraphData";
inline constexpr std::string_view kView = "View";
inline constexpr std::string_view kInternational = "intl";
} // namespace Section

/// Optional features, each switched on by its letter in the profile's "xopt".
enum class ExtraOption : char {
    AlwaysAltitude = 'A',
    StationaryCheckpoints = 'C',
    ShowObjectIds = 'I',
    RefocusList = 'L',
    OverrideProtection = 'O',
    ListInactiveObjects = 'Z',
};

bool HasOption(ExtraOption option);

/// True unless the value begins with "0".
bool GetProfileBool(std::string_view section, std::string_view key, bool fallback);
float GetProfileFloat(std::string_view section, std::string_view key, float fallback);

inline constexpr std::string_view kDefaultViewEditor = "Notepad";
/// The program that shows reports, in UTF-8.
std::string GetViewEditor();
