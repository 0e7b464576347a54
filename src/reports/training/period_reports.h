#pragma once

#include "reports/frame/report_options.h"
#include "reports/frame/report_text.h"

// The selected rides, summed by the calendar.

/// The years that have selected rides, rising.
std::vector<int> GetSelectedYears(const CBikeEntryList& rides);
/// Tells the user when the reference year has no selected ride.
bool CheckReferenceYear(CDiary& diary, const ReportOptions& options);

void WriteYearlyReport(CReportText& out, const CDiary& diary, const ReportOptions& options);
void WriteMonthlyReport(CReportText& out, const CDiary& diary, const ReportOptions& options);
void WriteWeeklyReport(CReportText& out, const CDiary& diary, const ReportOptions& options);
void WriteWeekdayReport(CReportText& out, const CDiary& diary, const ReportOptions& options);
/// Each year's sums by bike, training type, trail and rating.
void WriteSummaryReport(CReportText& out, const CDiary& diary, const ReportOptions& options);
