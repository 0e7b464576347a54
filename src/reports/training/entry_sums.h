#pragma once

#include "reports/frame/report_options.h"
#include "reports/frame/report_text.h"

// The sums within and below a list of trainings.

/// The block that closes a list of one sport's trainings; nothing for an empty list.
void WriteReportSummary(CReportText& out, const CSetup& setup, std::span<const CEntry* const> entries);

/// Where a report has the figures of its weeks and months.
struct PeriodSumsLayout
{
    int weekTimeWidth;
    int monthLabelWidth;
    bool withDistance = false;
    bool withSpeed = false;
    /// Of the rule above each week's sums but the last.
    int weekRuleLength = kReportWidth;
};

/// Has `writeEntry` write each training, and puts the sums that the options ask for after each week and month.
void WriteWithPeriodSums(CReportText& out, const CSetup& setup, const ReportOptions& options,
                         const PeriodSumsLayout& layout, std::span<const CEntry* const> entries,
                         const std::function<void(const CEntry&)>& writeEntry);
