#include "records/maintenance/schedules.h"

#include "util/date_text.h"
#include "util/number_text.h"
#include "util/string_table.h"
#include "util/text.h"

namespace {

constexpr std::size_t kNameLength = 30;
constexpr std::size_t kBikeNameLength = 15;

std::string WholeTypeName(const CMaintSchedule& schedule)
{
    return ListItem(TextList::ScheduleTypes, schedule.GetScheduleType());
}

std::string ProgressText(const CMaintSchedule& schedule)
{
    switch (schedule.GetBasis()) {
    case ScheduleBasis::Date: return std::to_string(schedule.GetCheckCount());
    case ScheduleBasis::Distance:
        return FormatNumber(schedule.GetSum(), 1) + " " + GetUnitName(UnitKind::Distance, schedule.GetDistanceUnit());
    case ScheduleBasis::Time: return FormatSeconds(schedule.GetSum(), true);
    default: return {};
    }
}

std::vector<TableColumn> DueColumns()
{
    std::vector<TableColumn> columns = {{{}, Align::Right, 300},  {{}, Align::Left, 900},  {{}, Align::Left, 1200},
                                        {{}, Align::Left, 1800},  {{}, Align::Left, 2000}, {{}, Align::Left, 1600},
                                        {{}, Align::Right, 1200}, {{}, Align::Right, 1000}};
    for (int column = 0; column < std::ssize(columns); ++column)
        columns[column].title = ListItem(TextList::DueScheduleColumns, column);
    return columns;
}

void Execute(CMaintSchedule& schedule, CDate date, const CBikeEntryList& rides)
{
    const bool wasFinished = schedule.IsDone();
    schedule.MarkExecuted();
    if (!schedule.Reschedule(date, rides) && !wasFinished)
        schedule.Touch(); // purging goes by the day on which it was finished
}

} // namespace

Cells DescribeSchedule(const CDiary& diary, const CMaintSchedule& schedule)
{
    return {Cut(schedule.GetName(), kNameLength), schedule.IsProtected() ? "p" : "",
            Cut(diary.bikes.GetNameOf(schedule.GetBikeId()), kBikeNameLength), WholeTypeName(schedule)};
}

bool AreSchedulesChecked(const CSetup& setup)
{
    return setup.IsOptionSet(Option::CheckSchedulesOnLoad) || setup.IsOptionSet(Option::CheckSchedulesOnAdd) ||
           setup.IsOptionSet(Option::CheckSchedulesOnSave);
}

void ExecuteSchedulesForEntry(CDiary& diary, const CMaintEntry& entry)
{
    if (entry.GetObjectType() != MaintObjectType::Bike)
        return;
    for (CMaintSchedule& schedule : diary.schedules)
        if (schedule.GetBikeId() == entry.GetObjectId() && entry.HasTypeId(schedule.GetMaintTypeId()))
            Execute(schedule, entry.GetDate(), diary.bikeEntries);
}

DueSchedules FindDueSchedules(CDiary& diary, Id bikeId)
{
    diary.schedules.CheckAll(diary.bikeEntries);
    diary.schedules.ClearMarkedDone();
    DueSchedules due;
    for (CMaintSchedule& schedule : diary.schedules) {
        if (bikeId != 0 && schedule.GetBikeId() != bikeId)
            schedule.ClearDue();
        if (schedule.IsDue())
            due.push_back(&schedule);
    }
    return due;
}

Table TabulateDueSchedules(const CDiary& diary, const DueSchedules& due)
{
    Table table{.columns = DueColumns(), .rows = {}, .fixedColumns = 1};
    for (const CMaintSchedule* schedule : due) {
        const bool byDate = schedule->GetBasis() == ScheduleBasis::Date;
        table.rows.push_back({std::to_string(table.rows.size() + 1),
                              FormatDate(byDate ? schedule->GetDate() : schedule->GetNextDueDate()),
                              schedule->GetName(), WholeTypeName(*schedule),
                              diary.maintTypes.GetNameOf(schedule->GetMaintTypeId()),
                              diary.bikes.GetNameOf(schedule->GetBikeId()), ProgressText(*schedule),
                              schedule->IsMarkedDone() ? "Done" : "Not done"});
    }
    return table;
}

void ExecuteMarkedSchedules(CDiary& diary, const DueSchedules& due, const ScheduleLogger& log)
{
    CDate date = CDate::Today();
    for (CMaintSchedule* schedule : due) {
        if (!schedule->IsMarkedDone())
            continue;
        if (const CMaintEntry* entry = log(*schedule))
            date = entry->GetDate();
        Execute(*schedule, date, diary.bikeEntries);
    }
}
