/*
 * Lists the selected rides with the equipment that each one used, then sums up the use of each
 * piece. A single pass does both: a ride that is printed is also added to the sums of its pieces,
 * from which the summary is written. Rides without equipment are only counted, for a closing note.
 */
#include "reports/frame/report_sections.h"
#include "reports/training/entry_reports.h"
#include "util/number_text.h"
#include "util/text.h"

namespace {

constexpr int kTableWidth = 70;
constexpr std::size_t kNameLength = 30;
// 40 + 9 + 11 + 10 makes the 70 of `kTableWidth`.
constexpr ReportColumn kColumns[] = {{40, Align::Left}, {9}, {11}, {10}};

struct UsageSum
{
    const CEquipment* piece;
    // Serves as a running total, empty until a ride is added; pieces still empty at the end are
    // left out of the summary.
    CBikeEntry rides;
};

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

void WriteUsageSummary(CReportText& out, const CSetup& setup, std::span<const UsageSum> usage)
{
    out.EmptyLines(2);
    out.Line("Equipment usage summary:");
    out.Rule('-', kTableWidth);
    out.Row(kColumns, {"Equipment", "Count", "Time", "Distance"});
    out.Rule('-', kTableWidth);
    for (const auto& [piece, rides] : usage)
        if (!rides.IsEmpty())
            out.Row(kColumns,
                    {Cut(piece->GetName(), kNameLength), rides.GetCount(), FormatSeconds(rides.GetExerciseTime(), true),
                     Decimals(rides.GetDistanceIn(setup.GetUnit(UnitKind::Distance)))});
    out.Rule('=', kTableWidth);
}

} // namespace

void WriteEntryEquipmentReport(CReportText& out, const CDiary& diary, const ReportOptions& options)
{
    std::vector<UsageSum> usage;
    // The list is filled before the rides are read and must not grow during that loop, which holds
    // iterators into it.
    for (const CEquipment& piece : diary.equipment)
        usage.push_back({&piece, {}});

    int written = 0;
    int withoutEquipment = 0;
    for (const CBikeEntry* ride : SelectedInOrder(diary.bikeEntries, options.order)) {
        const auto wasUsed = [ride](const UsageSum& sum) { return sum.piece->IsUsedBy(ride->GetId()); };
        auto used = std::ranges::find_if(usage, wasUsed);
        if (used == usage.end()) {
            ++withoutEquipment;
            continue;
        }
        if (written++ > 0) {
            out.Rule('-', kReportWidth + 1);
            out.EmptyLines(2);
        }
        WriteRide(out, diary, *ride);
        // Goes on from the first piece found. A ride of 50 km with two pieces adds 50 km to both,
        // so the distances in the summary can exceed what was ridden.
        for (; used != usage.end(); used = std::find_if(used + 1, usage.end(), wasUsed)) {
            out.Line("   - ", used->piece->GetName());
            used->rides.AddBikeEntry(*ride);
        }
    }
    // Without a printed ride the body stays empty, with neither summary nor note.
    if (written == 0)
        return;

    WriteUsageSummary(out, diary.setup, usage);
    if (withoutEquipment > 0) {
        out.Line();
        out.Line("Note: ", withoutEquipment, " training enties not printed, since they do not have any");
        out.Line("information about used equipment.");
        out.Line();
    }
}
