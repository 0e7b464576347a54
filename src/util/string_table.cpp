/*
 * Holds the program's fixed texts as arrays and hands them out by list and position. ItemsOf maps
 * a TextList to its array, CStringTableList wraps the result as a view, and ListItem and ListItems
 * copy texts out of that view into strings. Positions count from 0 and are the only key, so
 * inserting, removing or moving an item changes what callers get for the items behind it. A new
 * list needs an enumerator, an array and a case in ItemsOf.
 */
#include "util/string_table.h"

namespace {

constexpr std::string_view kScheduleTypes[] = {
    "Unknown", "At date", "At date, repeat", "At distance", "At distance, repeat", "At Time", "At time, Repeat"};
constexpr std::string_view kCalendarTextAreas[] = {"Header and footer", "Daynames", "Dates", "Training data"};
// Position 0 is January, so a month counted from 1 must be lowered by one. Position 12 holds the
// text for an invalid month, and a higher one gives an empty text.
constexpr std::string_view kMonths[] = {"January", "February",  "March",   "April",    "May",      "June", "July",
                                        "August",  "September", "October", "November", "December", "Error"};
constexpr std::string_view kScheduleLabels[] = {"(every N days)",
                                                "&At:", "&Every:", "&Repeat interval:", "&Increas with:"};
constexpr std::string_view kDueScheduleColumns[] = {"#",    "Date", "Name",  "Schedule type", "Maintenance type",
                                                    "Bike", "Data", "Status"};
constexpr std::string_view kObjectKinds[] = {
    "Bikes", "Trails", "Training types", "Ratings", "Weather types", "Road conditon types", "Running shoes", "Skis"};
constexpr std::string_view kCommitments[] = {"Committed", "Undecided", "Renounce", "None"};
// The five sports stand in the same order as in kSports, so one position serves both lists.
constexpr std::string_view kSportTitles[] = {"Bicycle training", "Running & jogging", "Ski training", "Swimming",
                                             "Weight lifting"};
// Runs from over to under, while kZoneStatuses runs from under to over: position 0 is "Over" here
// and "Under" there, and only the middle agrees.
constexpr std::string_view kZoneGoals[] = {"Over", "In", "Under"};
// The empty text at position 3 holds a place, which keeps "Avg. rate" at 4 and the labels behind
// it at their positions.
constexpr std::string_view kZoneAnalysisLabels[] = {"Time over", "Time within", "Time under", "",      "Avg. rate",
                                                    "Used",      "in %",        "Goal (%)",   "Status"};
constexpr std::string_view kZoneStatuses[] = {"Under", "Within", "Over"};
// Same order as kScheduleTypes, so one position gives the long and the short form. Each code is
// filled up to three characters, which lines them up in a fixed-width font.
constexpr std::string_view kScheduleTypeCodes[] = {"Unk", "Da ", "DaR", "Di ", "DiR", "Ti ", "TiR"};
constexpr std::string_view kWeekdays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
constexpr std::string_view kDefaultListFiles[] = {"DRGS.DAT", "DMTS.DAT", "ACLS.DAT"};
// The loading, saving and exporting lists each have four stages in the same order and then "Done."
// at position 4.
constexpr std::string_view kLoadingSteps[] = {"Loading header", "Loading objects", "Loading training data",
                                              "Loading other data", "Done."};
constexpr std::string_view kSavingSteps[] = {"Saving header", "Saving objects", "Saving training data",
                                             "Saving other data", "Done."};
// "General" comes first, so bikes, wheels and tires are at 1 to 3, one higher than in
// kAttachKinds.
constexpr std::string_view kMaintenanceObjectTypes[] = {"General", "Bikes", "Wheels", "Tires", "Cyclo-computers"};
constexpr std::string_view kLastMaintenanceColumns[] = {"Maintenance type", "Last done", "Dst.", "Time"};
// Position 0 stands for no type, so a value of zero reads as undefined; the real types are at 1 to
// 10.
constexpr std::string_view kBikeTypes[] = {
    "undefined",   "Racing bike",        "Time trial bike",      "Touring bike", "Mountain bike",  "Hybrid bike",
    "Recumbelent", "Tandem racing bike", "Tandem mountain bike", "MBX",          "Stationary bike"};
// Not in the order of kFitnessDataTypes: weight is at 1 here and at 2 there, and the anaerobic
// threshold the other way round.
constexpr std::string_view kFitnessViews[] = {"Resting rate", "Weight",         "Anaerobic treshold", "VO2 max",
                                              "% Body fat",   "Blood pressure", "Cholesterol level",  "Arm sizes",
                                              "Thigh sizes",  "Calf sizes",     "Chest size",         "Waist size",
                                              "Hip size"};
// Each item is a printf format that takes one int. Quarter q is at q - 1 here, but at q + 1 in
// kTrainingTimeRanges, where the monthly and weekly items come first.
constexpr std::string_view kAverageSpeedRanges[] = {"Weekly 1. quarter, %d", "Weekly 2. quarter, %d",
                                                    "Weekly 3. quarter, %d", "Weekly 4. quarter, %d",
                                                    "All weeks in %d"};
// Fitness comes first, so each sport is one higher than in kSports: cycling is at 1 here and at 0
// there. Creating the report comes last, at 6.
constexpr std::string_view kMergedReportSteps[] = {
    "Merging fitness entries",  "Merging cycling entries",        "Merging running entries", "Merging skiing entries",
    "Merging swimming entries", "Merging weight lifting entries", "Creating report"};
constexpr std::string_view kAttachKinds[] = {"bike", "wheel", "tire"};
constexpr std::string_view kAverageSpeedViews[] = {"Weekly summary", "Single training"};
constexpr std::string_view kCorrelationViews[] = {"Avg.speed vs. distance", "Avg.heart rate vs. avg.speed"};
constexpr std::string_view kPeriodViews[] = {"Distance",   "ODO distance",  "Training time",
                                             "Total time", "Acc. altitude", "No. of trainings"};
constexpr std::string_view kSports[] = {"Cycling", "Running", "Skiing", "Swimming", "Weight lifting"};
constexpr std::string_view kTrainingTimeRanges[] = {
    "Monthly %d",           "Weekly %d", "Weekly 1. quarter, %d", "Weekly 2. quarter, %d", "Weekly 3. quarter, %d",
    "Weekly 4. quarter, %d"};
constexpr std::string_view kNoteTypes[] = {"General", "Accident", "Health"};
constexpr std::string_view kFitnessDataTypes[] = {"Resting rate",   "Anarobic threshold", "Body weight",
                                                  "Maximum VO2",    "Body fat (%)",       "Body width data",
                                                  "Blood pressure", "Cholesterol"};
constexpr std::string_view kSummaryLabels[] = {
    "Summary information:",      "Number of training entries", "Exercise time",      "Elapsed time",
    "Min/Avg/Max exercise time", "Total training distance",    "Total ODO distance", "Average speed"};
constexpr std::string_view kCompareKinds[] = {"Exercise time", "Elapsed time", "Distance", "ODO Distance", "Altitude"};
constexpr std::string_view kHeartRateViews[] = {"Average rate", "Recovery rate"};
constexpr std::string_view kAttachmentInfoTitles[] = {"Bike information", "Wheel information", "Tire information"};
// The first item is the heading. The last ends in a line feed, which a caller that joins the lines
// gets as well.
constexpr std::string_view kObjectLegend[] = {"Legend codes:", "  D : Deletable", "  P : Protected", "  S : Selectable",
                                              "  E : Usable when adding new entries\n"};
// "No" and "Yes" are at 0 and 1, so a bool cast to int picks the right word; position 2 is for
// neither.
constexpr std::string_view kSwitchStates[] = {"No", "Yes", "?"};
constexpr std::string_view kPropertySwitches[] = {"altitude",   "temperature",     "HRM",
                                                  "start time", "amount of sleep", "maximum speed"};
constexpr std::string_view kGoalStates[] = {"Unknown", "Old", "Active", "New"};
constexpr std::string_view kCheckpointSummaryLabels[] = {"Min. time", "Avg. time", "Max. time", "No. of entries: "};
constexpr std::string_view kObjectReferenceLabels[] = {"Bike",           "Trail",        "Training type", "Rating",
                                                       "Road condition", "Weather type", "Shoe",          "Ski"};
constexpr std::string_view kReportObjectNouns[] = {"equipment", "wheels", "tires"};
constexpr std::string_view kExportingSteps[] = {"Exporting header", "Exporting objects", "Exporting training data",
                                                "Exporting other data", "Done."};
// Skiing has no step, so swimming is at 2 here but at 3 in kSports.
constexpr std::string_view kTrainingTipSteps[] = {"Analyzing bicycle entries.", "Analyzing running entries.",
                                                  "Analyzing swimming entries.", "Analyzing weight liftings."};
constexpr std::string_view kFamousCyclists[] = {"Fausto Coppi", "Eddy Merckx", "Jeannie Longo"};

// The arrays have static storage, so a span of one stays valid for the whole run, and its count
// follows the initialiser. The switch has no default, which lets a compiler warn of an enumerator
// without a case.
std::span<const std::string_view> ItemsOf(TextList list)
{
    switch (list) {
    case TextList::ScheduleTypes: return kScheduleTypes;
    case TextList::CalendarTextAreas: return kCalendarTextAreas;
    case TextList::Months: return kMonths;
    case TextList::ScheduleLabels: return kScheduleLabels;
    case TextList::DueScheduleColumns: return kDueScheduleColumns;
    case TextList::ObjectKinds: return kObjectKinds;
    case TextList::Commitments: return kCommitments;
    case TextList::SportTitles: return kSportTitles;
    case TextList::ZoneGoals: return kZoneGoals;
    case TextList::ZoneAnalysisLabels: return kZoneAnalysisLabels;
    case TextList::ZoneStatuses: return kZoneStatuses;
    case TextList::ScheduleTypeCodes: return kScheduleTypeCodes;
    case TextList::Weekdays: return kWeekdays;
    case TextList::DefaultListFiles: return kDefaultListFiles;
    case TextList::LoadingSteps: return kLoadingSteps;
    case TextList::SavingSteps: return kSavingSteps;
    case TextList::MaintenanceObjectTypes: return kMaintenanceObjectTypes;
    case TextList::LastMaintenanceColumns: return kLastMaintenanceColumns;
    case TextList::BikeTypes: return kBikeTypes;
    case TextList::FitnessViews: return kFitnessViews;
    case TextList::AverageSpeedRanges: return kAverageSpeedRanges;
    case TextList::MergedReportSteps: return kMergedReportSteps;
    case TextList::AttachKinds: return kAttachKinds;
    case TextList::AverageSpeedViews: return kAverageSpeedViews;
    case TextList::CorrelationViews: return kCorrelationViews;
    case TextList::PeriodViews: return kPeriodViews;
    case TextList::Sports: return kSports;
    case TextList::TrainingTimeRanges: return kTrainingTimeRanges;
    case TextList::NoteTypes: return kNoteTypes;
    case TextList::FitnessDataTypes: return kFitnessDataTypes;
    case TextList::SummaryLabels: return kSummaryLabels;
    case TextList::CompareKinds: return kCompareKinds;
    case TextList::HeartRateViews: return kHeartRateViews;
    case TextList::AttachmentInfoTitles: return kAttachmentInfoTitles;
    case TextList::ObjectLegend: return kObjectLegend;
    case TextList::SwitchStates: return kSwitchStates;
    case TextList::PropertySwitches: return kPropertySwitches;
    case TextList::GoalStates: return kGoalStates;
    case TextList::CheckpointSummaryLabels: return kCheckpointSummaryLabels;
    case TextList::ObjectReferenceLabels: return kObjectReferenceLabels;
    case TextList::ReportObjectNouns: return kReportObjectNouns;
    case TextList::ExportingSteps: return kExportingSteps;
    case TextList::TrainingTipSteps: return kTrainingTipSteps;
    case TextList::FamousCyclists: return kFamousCyclists;
    }
    // Reached for a number cast to TextList that is no enumerator; the empty span makes GetCount 0
    // and every item empty.
    return {};
}

} // namespace

CStringTableList::CStringTableList(TextList list) : m_items(ItemsOf(list)) {}

std::string_view CStringTableList::GetItem(int index) const
{
    // Tested while still an int, as the cast would turn -1 into a huge position.
    if (index < 0 || index >= GetCount())
        return {};
    return m_items[static_cast<std::size_t>(index)];
}

std::string ListItem(TextList list, int index)
{
    return std::string(CStringTableList(list).GetItem(index));
}

std::vector<std::string> ListItems(TextList list)
{
    const CStringTableList items(list);
    return {items.begin(), items.end()};
}
