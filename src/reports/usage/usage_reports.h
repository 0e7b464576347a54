#pragma once

#include "reports/frame/report_options.h"
#include "reports/frame/report_text.h"

// The rides made with each part, or only their totals. Wheels and tires count the selected rides, the others all.

void WriteCycloComputerUsageReport(CReportText& out, const CDiary& diary, const ReportOptions& options);
void WriteWheelUsageReport(CReportText& out, const CDiary& diary, const ReportOptions& options);
void WriteTireUsageReport(CReportText& out, const CDiary& diary, const ReportOptions& options);

/// Refuses, with a message, when no equipment is selected.
bool CheckEquipmentSelected(CDiary& diary, const ReportOptions& options);
/// Covers the selected equipment.
void WriteEquipmentUsageReport(CReportText& out, const CDiary& diary, const ReportOptions& options);
