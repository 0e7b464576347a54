/*
 * Gathers rides into sums and turns the sums into the figures and rows that the period reports
 * write. Rides are added up in a CBikeEntry used as an accumulator, and RideTotals reads the
 * results from it in the units of the setup.
 */
#include "reports/training/ride_totals.h"

#include "util/number_text.h"

// The map keeps the years rising, and the reports rely on this for the first and the last year. A
// year without selected rides has no key.
std::map<int, Rides> SelectedRidesByYear(const CBikeEntryList& rides)
{
    std::map<int, Rides> years;
    for (const CBikeEntry* ride : rides.GetSelected())
        years[ride->GetDate().GetYear()].push_back(ride);
    return years;
}

// No rides give an accumulator to which nothing was added.
CBikeEntry SumOf(const Rides& rides)
{
    CBikeEntry sums;
    for (const CBikeEntry* ride : rides)
        sums.AddBikeEntry(*ride);
    return sums;
}

RideTotals::RideTotals(const CBikeEntry& sums, const CSetup& setup)
    : exerciseTime(sums.GetExerciseTime()), totalTime(sums.GetTotalTime()),
      distance(sums.GetDistanceIn(setup.GetUnit(UnitKind::Distance))),
      odoDistance(sums.GetOdoDistanceSumIn(setup.GetUnit(UnitKind::Distance))),
      altitude(sums.GetAccumAltitudeIn(setup.GetUnit(UnitKind::Height))),
      speed(sums.GetAverageSpeedIn(setup.GetUnit(UnitKind::Speed))), count(sums.GetCount())
{}

void WriteTotalsHead(CReportText& out, std::string_view label)
{
    out.Row(kTotalsColumns, {label, "Training time", "Total time", "Distance", "ODO dst.", "Acc. alt.", "Count"});
}

// The values must stay in the order of WriteTotalsHead. The speed has no column in this table.
void WriteTotalsRow(CReportText& out, const Piece& label, const RideTotals& totals)
{
    out.Row(kTotalsColumns,
            {label, FormatSeconds(totals.exerciseTime), FormatSeconds(totals.totalTime), Decimals(totals.distance, 2),
             Decimals(totals.odoDistance), Decimals(totals.altitude), totals.count});
}
