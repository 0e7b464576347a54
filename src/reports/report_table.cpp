/*
 * Ties the id of each report to what is needed to offer and write it: a title, the possible
 * selection, the options in the dialog, the function for the body and, for some, a step that comes
 * first. `GetReportKind` searches the table by id, and `MakeReportBody` calls the function found
 * there with a fresh text buffer. It does not run the step that comes first; whoever starts a
 * report must do so beforehand and stop if it refuses. A new report needs an enumerator, a body
 * with the common signature and a row here.
 */
#include "reports/report_table.h"

#include "reports/maintenance/maintenance_reports.h"
#include "reports/objects/object_reports.h"
#include "reports/records/record_reports.h"
#include "reports/training/entry_reports.h"
#include "reports/training/period_reports.h"
#include "reports/usage/usage_reports.h"

namespace {

using Kind = ReportSubject::Kind;

// Rows that name one of these limit the selection to the trainings of one sport. A row with `{}`
// instead leaves the kind at `Nothing` and the sport at `None`.
constexpr ReportSubject kRides{Kind::Entries, Sport::Bicycle};
constexpr ReportSubject kRuns{Kind::Entries, Sport::Running};
constexpr ReportSubject kSkiTours{Kind::Entries, Sport::Ski};
constexpr ReportSubject kSwims{Kind::Entries, Sport::Swimming};
constexpr ReportSubject kWeightTrainings{Kind::Entries, Sport::Weight};

// Designated initializers must keep the order of the fields in `ReportOffers`; a field that is not
// named stays false.
constexpr ReportOffers kOrder{.dateOrder = true};
constexpr ReportOffers kOrderAndSums{.periodSums = true, .dateOrder = true};
constexpr ReportOffers kOrderAndSummary{.summary = true, .dateOrder = true};

// The table holds plain function pointers with three parameters, so the sport is a template
// argument here instead of a fourth parameter. `FullReport<Sport::Ski>` is thus a function of its
// own. A lambda that captured the sport would not convert to such a pointer.
template <Sport sport>
void FullReport(CReportText& out, const CDiary& diary, const ReportOptions& options)
{
    WriteEntryFullReport(out, diary, options, sport);
}

template <Sport sport>
void ShortReport(CReportText& out, const CDiary& diary, const ReportOptions& options)
{
    WriteEntryShortReport(out, diary, options, sport);
}

// Rows are found by id, so they need not follow the order of the enum. Titles are no key:
// "Maintenance report" and "Equipment usage report" each stand for two ids. Where the last field
// is left out, `prepare` is null and has to be tested before a call.
constexpr ReportKind kReportKinds[] = {
    // Training
    {Report::Summary, "Summary report", kRides, {}, WriteSummaryReport},
    {Report::Yearly, "Yearly report", kRides, {}, WriteYearlyReport, CheckReferenceYear},
    {Report::Monthly, "Monthly report", kRides, {}, WriteMonthlyReport},
    {Report::Weekly, "Weekly report", kRides, {}, WriteWeeklyReport},
    {Report::Weekday, "Weekday cycling report", kRides, {}, WriteWeekdayReport},
    {Report::BikeEntryFull, "Full training entry report", kRides, kOrder, FullReport<Sport::Bicycle>},
    {Report::BikeEntryShort, "Short training Entry report", kRides, kOrderAndSums, ShortReport<Sport::Bicycle>},
    {Report::BikeEntryText, "Training description text report", kRides, kOrder, WriteBikeEntryTextReport},
    {Report::Race, "Race report", {Kind::EntriesOfAllSports}, {}, WriteRaceReport},
    {Report::EntryEquipment, "Equipment usage report", kRides, kOrder, WriteEntryEquipmentReport},
    {Report::Checkpoint, "Checkpoint report", kRides, kOrder, WriteCheckpointReport},
    {Report::RunningEntryFull, "Full running training report", kRuns, kOrder, FullReport<Sport::Running>},
    {Report::RunningEntryShort, "Short running training report", kRuns, kOrderAndSums, ShortReport<Sport::Running>},
    {Report::SkiingEntryFull, "Full skiing training report", kSkiTours, kOrder, FullReport<Sport::Ski>},
    {Report::SkiingEntryShort, "Short skiing training report", kSkiTours, kOrderAndSums, ShortReport<Sport::Ski>},
    {Report::SwimmingEntryFull, "Full swimming training report", kSwims, kOrder, FullReport<Sport::Swimming>},
    {Report::SwimmingEntryShort, "Short swimming training report", kSwims, kOrderAndSums, ShortReport<Sport::Swimming>},
    {Report::WeightTraining, "Weight training report", kWeightTrainings, kOrderAndSums, WriteWeightTrainingReport},
    {Report::TrainingFitness, "Training/fitness report", {}, {}, WriteTrainingFitnessReport},
    {Report::Hrm, "Heart Rate Monitor data report", kRides, {}, WriteHrmReport},

    // Maintenance
    {Report::Maintenance, "Maintenance report", {}, {}, WriteMaintenanceReport},
    {Report::LastMaintenance, "Last maintenance report", {}, {}, WriteLastMaintenanceReport},
    {Report::ScheduleMaintenance,
     "Maintenance report",
     {},
     {},
     WriteScheduleMaintenanceReport,
     CheckSchedulesForReport},

    // Objects
    {Report::Objects, "Objects report", {}, {.summary = true, .printNotes = true}, WriteObjectsReport},
    {Report::TrailData, "Trail report", {}, {}, WriteTrailDataReport},
    {Report::TrainingTypesData, "Training type report", {}, {}, WriteTrainingTypesDataReport},

    // Usage
    {Report::CycloComputerUsage, "Cyclo-computer usage report", {}, kOrderAndSummary, WriteCycloComputerUsageReport},
    {Report::EquipmentUsage,
     "Equipment usage report",
     {Kind::Equipment},
     {.summary = true},
     WriteEquipmentUsageReport,
     CheckEquipmentSelected},
    {Report::TireUsage, "Tire usage report", kRides, kOrderAndSummary, WriteTireUsageReport},
    {Report::WheelUsage, "Wheel usage report", kRides, kOrderAndSummary, WriteWheelUsageReport},

    // Accounts
    {Report::Accounting, "Account report", {}, {}, WriteAccountingReport},

    // Personal records
    {Report::Fitness, "Fitness data report", {}, {.printNotes = true}, WriteFitnessReport},
    {Report::Event, "Events report", {}, {}, WriteEventReport},
    {Report::GeneralNotes, "General note report", {}, {}, WriteGeneralNotesReport},
};

} // namespace

// The span refers to a constant with static lifetime, so a caller may keep it.
std::span<const ReportKind> ReportKinds()
{
    return kReportKinds;
}

const ReportKind& GetReportKind(Report report)
{
    // On an array, `find` returns a plain pointer; it equals `std::end` when no row has the id, as
    // for `Report::GoalAnalysis`.
    const auto* kind = std::ranges::find(kReportKinds, report, &ReportKind::id);
    if (kind == std::end(kReportKinds))
        throw std::invalid_argument("not a command of the Report menu");
    return *kind;
}

std::string MakeReportBody(Report report, const CDiary& diary, const ReportOptions& options)
{
    CReportText out;
    // An unknown id throws here, before a body has written anything.
    GetReportKind(report).body(out, diary, options);
    return std::move(out).TakeText();
}
