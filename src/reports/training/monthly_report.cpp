/*
 * Sums the selected rides by month, in a table for each year that has rides and, with more than
 * one such year, a last table over all years. Each ride is added to its month in two arrays, one
 * for its year and one that lives through the whole loop. WriteMonthlyTable then writes the months
 * of a range and a total beneath them.
 */
#include "reports/training/period_reports.h"
#include "reports/training/ride_totals.h"
#include "util/date_text.h"
#include "util/number_text.h"
#include "util/text.h"

namespace {

constexpr int kJanuary = 1;
constexpr int kDecember = 12;
constexpr ReportColumn kColumns[] = {{10, Align::Left}, {10}, {11}, {9}, {10}, {10}, {10}, {7}};

using MonthSums = std::array<CBikeEntry, kDecember>;

// Both ends belong to the range. The default is the whole year, as the table for all years uses
// it.
struct MonthRange
{
    int first = kJanuary;
    int last = kDecember;
};

int MonthOf(const CBikeEntry& ride)
{
    // A missing date has no month.
    return std::clamp(ride.GetDate().GetMonth(), kJanuary, kDecember);
}

void AddByMonth(MonthSums& months, const Rides& rides)
{
    // MonthOf keeps the month within 1 to 12, so the index stays within 0 to 11.
    for (const CBikeEntry* ride : rides)
        months[MonthOf(*ride) - kJanuary].AddBikeEntry(*ride);
}

void WriteRow(CReportText& out, std::string_view label, const RideTotals& totals)
{
    out.Row(kColumns,
            {label, FormatSeconds(totals.exerciseTime), FormatSeconds(totals.totalTime), Decimals(totals.distance),
             Decimals(totals.odoDistance), Decimals(totals.speed), Decimals(totals.altitude), totals.count});
}

void WriteTitle(CReportText& out, std::string_view title)
{
    out.Line(title);
    out.Rule('-', static_cast<int>(title.size()));
    out.Line();
}

void WriteMonthlyTable(CReportText& out, const CSetup& setup, const MonthSums& months, MonthRange range,
                       std::string_view totalLabel)
{
    out.Row(kColumns, {"Month", "R. time", "E. time", "Dst.", "Tot.dst.", "Avg.speed", "Alt.", "count"});
    out.Rule('-');
    CBikeEntry total;
    for (int month = range.first; month <= range.last; ++month) {
        WriteRow(out, GetMonthName(month), RideTotals(months[month - kJanuary], setup));
        // The total has just the months of the range. Its row is worked out from the summed
        // accumulator, not from the figures of the rows above.
        total.AddBikeEntry(months[month - kJanuary]);
    }
    out.Rule('-');
    WriteRow(out, totalLabel, RideTotals(total, setup));
    out.Rule('=');
}

} // namespace

void WriteMonthlyReport(CReportText& out, const CDiary& diary, const ReportOptions&)
{
    const auto years = SelectedRidesByYear(diary.bikeEntries);
    MonthSums allYears;
    for (const auto& [year, rides] : years) {
        MonthSums months;
        AddByMonth(months, rides);
        AddByMonth(allYears, rides);

        MonthRange range;
        // The first year starts at the month of its first ride and the last year ends at that of
        // its last one. Rides from March 2021 to May 2023 give March to December, a full 2022, and
        // January to May. This counts on the list being in date order, since a month outside the
        // range is missing from the total too.
        if (year == years.begin()->first)
            range.first = MonthOf(*rides.front());
        else
            out.EmptyLines(2);
        if (year == years.rbegin()->first)
            range.last = MonthOf(*rides.back());
        WriteTitle(out, Printf("Monthly report for year %d.", year));
        WriteMonthlyTable(out, diary.setup, months, range, Printf("%d:", year));
    }
    // With a single year this table would only repeat the sums above.
    if (years.size() > 1) {
        out.EmptyLines(2);
        WriteTitle(out, "Montly report for all years.");
        WriteMonthlyTable(out, diary.setup, allYears, {}, "");
    }
}
