#pragma once

#include "reports/report_table.h"

#include <QString>

// Where reports go unless the user says otherwise. It is all kept in the profile.

struct ReportName
{
    Report report;
    std::string_view profileKey;
    /// What the user knows the report by when naming its file.
    std::string_view label;
};

std::span<const ReportName> ReportNames();

/// Ends in a slash.
QString GetReportDirectory();
void SetReportDirectory(const QString& directory);
/// Tells the user when the path is not that of a directory.
bool CheckReportDirectory(const QString& directory);

inline constexpr char kDefaultReportFileName[] = "KADZ.TXT";

/// Relative to the report directory; empty unless the report was given a name.
QString GetGivenReportFileName(Report report);
/// The given name, or else the default.
QString GetReportFileName(Report report);
/// The file's own name is kept in capitals. An empty name brings the default back.
void SetReportFileName(Report report, const QString& name);
/// The absolute path of a file whose name may be relative to the report directory; empty for an empty name.
QString InReportDirectory(const QString& name);
