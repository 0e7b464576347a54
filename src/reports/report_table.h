#pragma once

#include "reports/frame/report_options.h"
#include "reports/frame/report_text.h"

enum class Report {
    Summary,
    Monthly,
    Weekly,
    BikeEntryFull,
    BikeEntryShort,
    BikeEntryText,
    Hrm,
    Maintenance,
    WheelUsage,
    TireUsage,
    Objects,
    GoalAnalysis,
    Accounting,
    Fitness,
    Yearly,
    Weekday,
    RunningEntryShort,
    SkiingEntryShort,
    SwimmingEntryShort,
    ScheduleMaintenance,
    TrainingFitness,
    EquipmentUsage,
    TrailData,
    TrainingTypesData,
    WeightTraining,
    GeneralNotes,
    Event,
    Race,
    EntryEquipment,
    Checkpoint,
    RunningEntryFull,
    SkiingEntryFull,
    SwimmingEntryFull,
    LastMaintenance,
    CycloComputerUsage,
};

/// What the user may select for one report.
struct ReportSubject
{
    enum class Kind { Nothing, Entries, EntriesOfAllSports, Equipment };

    Kind kind = Kind::Nothing;
    /// For `Entries`. The header tells which of them are selected.
    Sport sport = Sport::None;
};

/// The options that the report file dialog shows.
struct ReportOffers
{
    bool summary = false;
    bool printNotes = false;
    bool periodSums = false;
    bool dateOrder = false;
};

/// A command of the Report menu.
struct ReportKind
{
    Report id;
    std::string_view title;
    ReportSubject subject;
    ReportOffers offers;
    /// Writes all that follows the header. It copes with any diary and any options.
    void (*body)(CReportText& out, const CDiary& diary, const ReportOptions& options);
    /// Runs before the file is touched: it may bring the diary's figures up to date, or refuse with a message.
    bool (*prepare)(CDiary& diary, const ReportOptions& options) = nullptr;
};

/// Every report but the goal analysis, which belongs to the goals.
std::span<const ReportKind> ReportKinds();
/// Throws `std::invalid_argument` for a report that is not among them.
const ReportKind& GetReportKind(Report report);

/// The text of a report below its header.
std::string MakeReportBody(Report report, const CDiary& diary, const ReportOptions& options = {});
