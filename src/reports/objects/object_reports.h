#pragma once

#include "reports/frame/report_options.h"
#include "reports/frame/report_text.h"

/// The printable cycling objects, and how many of the selected rides name each.
void WriteObjectsReport(CReportText& out, const CDiary& diary, const ReportOptions& options);

// These two go sport by sport over the objects that are not disabled, and count all entries, selected or not.

void WriteTrailDataReport(CReportText& out, const CDiary& diary, const ReportOptions& options);
void WriteTrainingTypesDataReport(CReportText& out, const CDiary& diary, const ReportOptions& options);
