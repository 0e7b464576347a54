/*
 * Shows how long the selected rides were over, within and under their target heart rate zones,
 * with a table for each training type. WriteHrmReport groups the rides by type, SumByZone adds up
 * those of one type by zone, and WriteZone writes a line for each sum. Types without selected
 * rides are skipped.
 */
#include "reports/training/entry_reports.h"
#include "reports/training/ride_totals.h"
#include "util/number_text.h"
#include "util/text.h"

namespace {

constexpr int kTableWidth = 68;
constexpr ReportColumn kColumns[] = {{14}, {11}, {12}, {12}, {10}, {6}, {0}};

/// One accumulator to a target zone, in the order in which the zones first occur.
std::vector<CBikeEntry> SumByZone(const Rides& rides)
{
    std::vector<CBikeEntry> zones;
    std::map<std::pair<int, int>, std::size_t> places;
    for (const CBikeEntry* ride : rides) {
        // The size of the vector is the index that a new zone is about to get; for a known zone
        // emplace keeps the old index. Zones 120-140, 140-160, 120-140 so get the places 0, 1, 0.
        const auto [place, isNew] =
            places.emplace(std::pair(ride->GetTargetZoneLow(), ride->GetTargetZoneHigh()), zones.size());
        // SetTargetZone takes the upper bound first, while the key has the lower one first.
        if (isNew)
            zones.emplace_back().SetTargetZone(ride->GetTargetZoneHigh(), ride->GetTargetZoneLow());
        zones[place->second].AddBikeEntry(*ride);
    }
    return zones;
}

void WriteZone(CReportText& out, const CBikeEntry& sums, Unit unit)
{
    out.Row(kColumns, {Printf("%6d - %3d :", sums.GetTargetZoneLow(), sums.GetTargetZoneHigh()),
                       FormatSeconds(sums.GetHrmTimeOver(), true), FormatSeconds(sums.GetHrmTimeWithin(), true),
                       FormatSeconds(sums.GetHrmTimeUnder(), true), Decimals(sums.GetDistanceIn(unit)), sums.GetCount(),
                       sums.HasHrmIrregularities() ? " *" : ""});
}

} // namespace

void WriteHrmReport(CReportText& out, const CDiary& diary, const ReportOptions&)
{
    auto ridesByType = GroupByObject(diary.bikeEntries.GetSelected(), ObjectKind::TrainingType);
    for (const CKadzObject& type : diary.trainingTypes.Reversed()) {
        // The lookup adds an empty group for a type that has no rides, which is why the map is not
        // const.
        const Rides& rides = ridesByType[type.GetId()];
        if (rides.empty())
            continue;
        out.Line(type.GetName(), ":");
        out.Line(" Target zone    Time over Time within  Time under  Distance Count");
        out.Rule('-', kTableWidth);
        for (const CBikeEntry& sums : SumByZone(rides))
            WriteZone(out, sums, diary.setup.GetUnit(UnitKind::Distance));
        out.Rule('=', kTableWidth);
        out.Line();
    }
}
