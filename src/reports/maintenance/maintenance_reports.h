#pragma once

#include "reports/frame/report_options.h"
#include "reports/frame/report_text.h"

/// The log entries of a period that have a selected type and a selected object.
void WriteMaintenanceReport(CReportText& out, const CDiary& diary, const ReportOptions& options);
/// For every bike, when it last got each service and how much it has been ridden since.
void WriteLastMaintenanceReport(CReportText& out, const CDiary& diary, const ReportOptions& options);

/// Works out which schedules are due, for the report to tell.
bool CheckSchedulesForReport(CDiary& diary, const ReportOptions& options);
/// The schedules that have a selected type and a selected bike.
void WriteScheduleMaintenanceReport(CReportText& out, const CDiary& diary, const ReportOptions& options);
