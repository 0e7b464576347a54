#pragma once

#include "reports/dialogs/report_dlg.h"
#include "ui/diary_host.h"

/// A command of the Report menu, from its dialog to the viewer. It leaves the selection of entries as it was.
void RunReport(CDiaryHost& host, Report report);

/// Writes the header and the body to the file, under the progress window; the viewer is left to the caller. False when
/// the file could not be written, which the user has then been told.
bool WriteReportFile(CDiaryHost& host, const ReportFile& file, std::string_view title, Sport selectionOf,
                     const std::function<void(CReportText&)>& writeBody);
