#pragma once

#include "reports/frame/report_options.h"
#include "reports/frame/report_text.h"

/// The bookings of the selected account classes.
void WriteAccountingReport(CReportText& out, const CDiary& diary, const ReportOptions& options);

// These three print every record, selected or not.

void WriteFitnessReport(CReportText& out, const CDiary& diary, const ReportOptions& options);
void WriteGeneralNotesReport(CReportText& out, const CDiary& diary, const ReportOptions& options);
void WriteEventReport(CReportText& out, const CDiary& diary, const ReportOptions& options);
