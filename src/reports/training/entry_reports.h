#pragma once

#include "reports/frame/report_options.h"
#include "reports/frame/report_text.h"

// The reports that go through the selected trainings one by one.

/// Everything about each training. This and the short report are for any sport but weight training.
void WriteEntryFullReport(CReportText& out, const CDiary& diary, const ReportOptions& options, Sport sport);
/// A line to a training.
void WriteEntryShortReport(CReportText& out, const CDiary& diary, const ReportOptions& options, Sport sport);
void WriteWeightTrainingReport(CReportText& out, const CDiary& diary, const ReportOptions& options);

/// The notes of the rides.
void WriteBikeEntryTextReport(CReportText& out, const CDiary& diary, const ReportOptions& options);
/// The results of all sports, trail by trail.
void WriteRaceReport(CReportText& out, const CDiary& diary, const ReportOptions& options);
/// What each ride used, and how much each piece was used.
void WriteEntryEquipmentReport(CReportText& out, const CDiary& diary, const ReportOptions& options);
/// The passing times of the rides, trail by trail.
void WriteCheckpointReport(CReportText& out, const CDiary& diary, const ReportOptions& options);
/// The rides' times in the zones, by training type and target zone.
void WriteHrmReport(CReportText& out, const CDiary& diary, const ReportOptions& options);

/// All trainings, selected or not, with the fitness records between them.
void WriteTrainingFitnessReport(CReportText& out, const CDiary& diary, const ReportOptions& options);
