#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

inline constexpr std::string_view kProgramName = "Kadenzo";
inline constexpr std::string_view kProgramTitle = "Kadenzo 3.5.2";

/// The program's fixed lists of names and labels. Callers pick items by position, so the order in a list matters.
enum class TextList : std::uint16_t {
    ScheduleTypes = 24000,
    CalendarTextAreas = 24001,
    /// January to December, then the text for a month that is none.
    Months = 24002,
    ScheduleLabels = 24003,
    DueScheduleColumns = 24004,
    ObjectKinds = 24005,
    Commitments = 24006,
    SportTitles = 24007,
    ZoneGoals = 24008,
    ZoneAnalysisLabels = 24009,
    ZoneStatuses = 24010,
    ScheduleTypeCodes = 24011,
    /// Monday first.
    Weekdays = 24012,
    DefaultListFiles = 24013,
    LoadingSteps = 24014,
    SavingSteps = 24015,
    MaintenanceObjectTypes = 24016,
    LastMaintenanceColumns = 24017,
    BikeTypes = 24018,
    FitnessViews = 24019,
    /// "%d" stands for the year.
    AverageSpeedRanges = 24020,
    MergedReportSteps = 24021,
    AttachKinds = 24022,
    AverageSpeedViews = 24023,
    CorrelationViews = 24024,
    PeriodViews = 24025,
    Sports = 24026,
    /// "%d" stands for the year.
    TrainingTimeRanges = 24027,
    NoteTypes = 24028,
    FitnessDataTypes = 24029,
    SummaryLabels = 24030,
    CompareKinds = 24031,
    HeartRateViews = 24032,
    AttachmentInfoTitles = 24033,
    ObjectLegend = 24034,
    SwitchStates = 24035,
    PropertySwitches = 24036,
    GoalStates = 24037,
    CheckpointSummaryLabels = 24038,
    /// Unlike `ObjectKinds`, road condition comes before weather type.
    ObjectReferenceLabels = 24039,
    ReportObjectNouns = 24040,
    ExportingSteps = 24041,
    TrainingTipSteps = 26012,
    FamousCyclists = 26013,
};

/// A view of one list. The texts live as long as the program, so they may be kept after the view is gone.
class CStringTableList
{
public:
    explicit CStringTableList(TextList list);

    int GetCount() const { return static_cast<int>(m_items.size()); }
    /// Counted from 0; empty when out of range.
    std::string_view GetItem(int index) const;

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::span<const std::string_view> m_items;
};

/// Counted from 0; empty when out of range.
std::string ListItem(TextList list, int index);
/// The item of a list that is in the order of the enum.
template <class Enum>
std::string ListItem(TextList list, Enum item) requires(std::is_enum_v<Enum>)
{
    return ListItem(list, static_cast<int>(item));
}
std::vector<std::string> ListItems(TextList list);
