#include "reports/frame/report_sections.h"
#include "reports/training/entry_reports.h"
#include "util/number_text.h"
#include "util/text.h"

namespace {

constexpr int kTableWidth = 70;
constexpr ReportColumn kColumns[] = {{40, Align::Left}, {9}, {11}, {10}};

/// The rides of each piece of equipment, summed, by its id.
using UsageSums = std::unordered_map<Id, CBikeEntry>;

void WriteRide(CReportText& out, const CDiary& diary, const CBikeEntry& ride)
{
    const CSetup& setup = diary.setup;
    const Unit unit = setup.GetUnit(UnitKind::Distance);
    WriteEntryHeader(out, setup, ride);
    WriteObjectRefLine(out, diary, ride, ObjectKind::Bike);
    out.Line("Distance      : ", WithUnit(ride.GetDistanceIn(unit), setup, UnitKind::Distance, 2),
             ", ODO dst.: ", WithUnit(ride.GetOdoDistanceIn(unit), setup, UnitKind::Distance, 2));
    WriteEntryDurations(out, ride);
}

void WriteUsageSummary(CReportText& out, const CDiary& diary, const UsageSums& usage)
{
    out.EmptyLines(2);
    out.Line("Equipment usage summary:");
    out.Rule('-', kTableWidth);
    out.Row(kColumns, {"Equipment", "Count", "Time", "Distance"});
    out.Rule('-', kTableWidth);
    for (const CEquipment& piece : diary.equipment) {
        const auto found = usage.find(piece.GetId());
        if (found == usage.end())
            continue;
        const CBikeEntry& sums = found->second;
        out.Row(kColumns, {Cut(piece.GetName(), 30), sums.GetCount(), FormatSeconds(sums.GetExerciseTime(), true),
                           Decimals(sums.GetDistanceIn(diary.setup.GetUnit(UnitKind::Distance)))});
    }
    out.Rule('=', kTableWidth);
}

} // namespace

void WriteEntryEquipmentReport(CReportText& out, const CDiary& diary, const ReportOptions& options)
{
    UsageSums usage;
    int withoutEquipment = 0;
    for (const CBikeEntry* ride : SelectedInOrder(diary.bikeEntries, options.order)) {
        const auto wasUsed = [ride](const CEquipment& piece) { return piece.IsUsedBy(ride->GetId()); };
        if (!diary.equipment.FindIf(wasUsed)) {
            ++withoutEquipment;
            continue;
        }
        if (!usage.empty()) {
            out.Rule('-', kReportWidth + 1);
            out.EmptyLines(2);
        }
        WriteRide(out, diary, *ride);
        for (const CEquipment& piece : diary.equipment) {
            if (wasUsed(piece)) {
                out.Line("   - ", piece.GetName());
                usage[piece.GetId()].AddBikeEntry(*ride);
            }
        }
    }
    if (usage.empty())
        return;

    WriteUsageSummary(out, diary, usage);
    if (withoutEquipment > 0) {
        out.Line();
        out.Line("Note: ", withoutEquipment, " training enties not printed, since they do not have any");
        out.Line("information about used equipment.");
        out.Line();
    }
}
