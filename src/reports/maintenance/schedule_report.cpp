/*
 * Lists maintenance schedules as a table, followed by a legend of the type codes. The choice is
 * made first, as lines that join a schedule to its type and bike, so that an empty choice ends the
 * report before any heading is written. The contents option decides whether the last column shows
 * the interval or the state of the schedule.
 */
#include "reports/frame/report_sections.h"
#include "reports/maintenance/maintenance_reports.h"
#include "util/date_style.h"
#include "util/number_text.h"
#include "util/text.h"

namespace {

using NameForm = CMaintSchedule::NameForm;

// The last column has no width of its own, so its text is written unpadded. The names are cut one
// character short of their columns, such as 12 in 13, which keeps a blank after each.
constexpr ReportColumn kColumns[] = {{10, Align::Left}, {5, Align::Left},  {13, Align::Left},
                                     {23, Align::Left}, {17, Align::Left}, {0}};

// The pointers lead into the diary's own lists and are never null, as ChooseSchedules drops a
// schedule whose type or bike is not found.
struct ScheduleLine
{
    const CMaintSchedule* schedule;
    const CMaintType* type;
    const CBike* bike;
};

std::vector<ScheduleLine> ChooseSchedules(const CDiary& diary, DateOrder order)
{
    std::vector<ScheduleLine> lines;
    for (const CMaintSchedule* schedule : AllInOrder(diary.schedules, order)) {
        const CMaintType* type = diary.maintTypes.FindById(schedule->GetMaintTypeId());
        const CBike* bike = diary.bikes.FindById(schedule->GetBikeId());
        if (type && type->IsSelected() && bike && bike->IsSelected())
            lines.push_back({schedule, type, bike});
    }
    return lines;
}

std::string IntervalText(const CMaintSchedule& schedule, const CSetup& setup)
{
    // A schedule by date leaves the interval empty; its date stands in the first column.
    switch (schedule.GetBasis()) {
    case ScheduleBasis::Date: return {};
    case ScheduleBasis::Distance:
        return WithUnit(schedule.GetDistanceInterval(setup.GetUnit(UnitKind::Distance)), setup, UnitKind::Distance);
    case ScheduleBasis::Time: return FormatSeconds(schedule.GetTimeInterval(), true);
    default: return "Unknown type";
    }
}

std::string LastColumnText(const CMaintSchedule& schedule, const CSetup& setup, ScheduleContents contents)
{
    if (contents == ScheduleContents::Data)
        return IntervalText(schedule, setup) + (schedule.IsMarkedDone() ? "Done!" : "");
    // Done is asked before due, so a schedule that is both shows "Done" and not "Not done".
    if (schedule.IsMarkedDone() || schedule.IsDone())
        return "Done";
    return schedule.IsDue() ? "Not done" : "Pending";
}

void WriteTypeCodes(CReportText& out, ScheduleContents contents)
{
    using enum ScheduleType;
    const auto aligned = contents == ScheduleContents::Data ? Right : Left;
    out.Line("Type codes:");
    for (const ScheduleType type : {AtDate, AtDateRepeating, AtDistance, AtDistanceRepeating, AtTime, AtTimeRepeating})
        out.Line("  ", aligned(CMaintSchedule::TypeName(type, NameForm::Short), 4), " = ",
                 aligned(CMaintSchedule::TypeName(type), 16));
}

} // namespace

// The writer takes the diary as const and does not call CheckAll itself, so this has to run first
// if the report is to show up-to-date states.
bool CheckSchedulesForReport(CDiary& diary, const ReportOptions&)
{
    diary.schedules.CheckAll(diary.bikeEntries);
    return true;
}

void WriteScheduleMaintenanceReport(CReportText& out, const CDiary& diary, const ReportOptions& options)
{
    out.SetStatus("Analysing...");
    const std::vector<ScheduleLine> lines = ChooseSchedules(diary, options.order);
    out.SetStatus("Writing result...");
    if (lines.empty())
        return;

    const ScheduleContents contents = options.scheduleContents;
    out.Row(kColumns,
            {"Date", "Type", "Name", "Maint. type", "Bike", contents == ScheduleContents::Status ? "Status" : ""});
    out.Rule('-');
    for (const auto& [schedule, type, bike] : lines)
        out.Row(kColumns,
                {schedule->GetDate().Format(DateStyle().GetDateFormat()), schedule->GetTypeName(NameForm::Short),
                 Cut(schedule->GetName(), 12), Cut(type->GetName(), 22), Cut(bike->GetName(), 16),
                 ' ' + LastColumnText(*schedule, diary.setup, contents)});
    out.Rule('-');
    out.Line(CountOf(lines.size(), "scheduled mainteance record"), " written.");
    out.Line();
    WriteTypeCodes(out, contents);
    out.Rule('=');
}
