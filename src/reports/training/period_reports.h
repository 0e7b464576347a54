#pragma once

#include "reports/frame/report_options.h"
#include "reports/frame/report_text.h"

// The selected rides, summed by the calendar.

void WriteWeekdayReport(CReportText& out, const CDiary& diary, const ReportOptions& options);
