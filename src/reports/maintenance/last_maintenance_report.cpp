/*
 * Writes one table for each bike, with a row for each maintenance type that applies to bikes.
 * Types for other objects are skipped, and no selection is asked for: the report options go
 * unused.
 */
#include "reports/maintenance/maintenance_reports.h"
#include "stats/last_maintenance.h"
#include "util/number_text.h"
#include "util/text.h"

namespace {

constexpr std::size_t kTypeNameLength = 43;
constexpr ReportColumn kColumns[] = {{46}, {10}, {10}, {12}};

void WriteLastService(CReportText& out, const CDiary& diary, const CBike& bike, const CMaintType& type)
{
    // The name is cut before the colon is added, so the label takes at most 44 of the 46 places in
    // its column and a long name keeps its colon.
    const std::string label = Cut(type.GetName(), kTypeNameLength) + ':';
    const auto last = FindLastMaintenance(diary, MaintObjectType::Bike, bike.GetId(), type.GetId());
    if (!last) {
        out.Row(kColumns, {label, "-"});
        return;
    }
    out.Row(kColumns, {label, last->service->GetDateText(),
                       Decimals(last->riddenSince.GetDistanceIn(diary.setup.GetUnit(UnitKind::Distance))),
                       FormatSeconds(last->riddenSince.GetExerciseTime(), true)});
}

} // namespace

void WriteLastMaintenanceReport(CReportText& out, const CDiary& diary, const ReportOptions&)
{
    for (const CBike& bike : diary.bikes) {
        out.Line("Bike: ", bike.GetName());
        out.Row(kColumns, {"Maintenance type", "Date", "Dst", "Time"});
        out.Rule('-');
        for (const CMaintType& type : diary.maintTypes)
            if (type.GetObjectType() == MaintObjectType::Bike)
                WriteLastService(out, diary, bike, type);
        out.Rule('=');
        out.EmptyLines(2);
    }
}
