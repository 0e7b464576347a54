/*
 * Writes a row for each week with selected rides, under a heading for each year, and closes with
 * totals and weekly averages. The rides are split by year first and by week within the year, and
 * each week's sums go both into its row and into a total that runs over all years. WriteAverages
 * divides that total by the number of rows written.
 */
#include "reports/frame/report_sections.h"
#include "reports/training/period_reports.h"
#include "reports/training/ride_totals.h"
#include "util/number_text.h"
#include "util/numbers.h"
#include "util/text.h"
#include "util/week.h"

namespace {

constexpr ReportColumn kColumns[] = {{16, Align::Left}, {8}, {8}, {11}, {10}, {6}, {7}, {8}};

/// By the first days of the weeks.
std::map<CDate, CBikeEntry> SumByWeek(const Rides& rides)
{
    // Keyed by date, the weeks come out in rising order whatever the order of the rides. A week
    // without rides has no entry.
    std::map<CDate, CBikeEntry> weeks;
    for (const CBikeEntry* ride : rides)
        weeks[StartOfWeek(ride->GetDate())].AddBikeEntry(*ride);
    return weeks;
}

void WriteWeek(CReportText& out, CDate firstDay, const RideTotals& totals)
{
    const DateParts first = firstDay.Split();
    const DateParts last = EndOfWeek(firstDay).Split();
    // The label fills its column of 16: week 27 from 5 to 11 July gives "  27 05.07-11.07". The
    // average distance is per ride, so 150 in 3 rides gives 50.
    out.Row(kColumns,
            {Printf("%4d %02d.%02d-%02d.%02d", GetWeekNumber(firstDay), first.day, first.month, last.day, last.month),
             Decimals(totals.distance), Decimals(totals.odoDistance), FormatSeconds(totals.exerciseTime),
             Decimals(totals.altitude), Decimals(totals.speed), Decimals(Ratio(totals.distance, totals.count)),
             totals.count});
}

// The weeks are those that had rides, so idle weeks do not lower the averages: 300 over 4 such
// weeks is 75, however long the time between them.
void WriteAverages(CReportText& out, const CSetup& setup, const RideTotals& totals, int weeks)
{
    const auto writeLine = [&](std::string_view what, float total, UnitKind kind) {
        out.Line("Total ", what, " is ", WithUnit(total, setup, kind), ", weekly average is ",
                 WithUnit(Ratio(total, weeks), setup, kind, 2), ".");
    };
    out.Line("Total of ", weeks, " weeks, and ", totals.count, " training entries.");
    writeLine("distance (dst)", totals.distance, UnitKind::Distance);
    writeLine("distance (ODO)", totals.odoDistance, UnitKind::Distance);
    writeLine("altitude", totals.altitude, UnitKind::Height);
}

} // namespace

void WriteWeeklyReport(CReportText& out, const CDiary& diary, const ReportOptions&)
{
    // Two halves, two spaces and a year of four digits make a heading of 36 + 1 + 4 + 1 + 36 = 78
    // characters.
    const std::string halfRule(36, '-');
    CBikeEntry total;
    int weeks = 0;

    out.Row(kColumns, {"Week range", "dst", "ODO", "time", "Altitude", "avs", "avd", "count"});
    for (const auto& [year, rides] : SelectedRidesByYear(diary.bikeEntries)) {
        out.Line(halfRule, " ", year, " ", halfRule);
        for (const auto& [firstDay, sums] : SumByWeek(rides)) {
            WriteWeek(out, firstDay, RideTotals(sums, diary.setup));
            total.AddBikeEntry(sums);
            // Counts rows. A week across New Year with rides on both sides has a row under each
            // year, and so counts as 2.
            ++weeks;
        }
    }
    out.Rule('-');
    out.Line();
    WriteAverages(out, diary.setup, RideTotals(total, diary.setup), weeks);
    out.Rule('=');
}
