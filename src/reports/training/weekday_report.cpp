/*
 * Sums the selected rides by day of the week over all years and writes a row for each of the seven
 * days, with or without rides, and a total beneath.
 */
#include "reports/training/period_reports.h"
#include "reports/training/ride_totals.h"
#include "util/string_table.h"
#include "util/week.h"

void WriteWeekdayReport(CReportText& out, const CDiary& diary, const ReportOptions&)
{
    constexpr int kWidth = 74;

    std::array<CBikeEntry, kDaysPerWeek> weekdays;
    // GetWeekday counts from 1, while the array and the list of names count from 0.
    for (const CBikeEntry* ride : diary.bikeEntries.GetSelected())
        weekdays[GetWeekday(ride->GetDate()) - 1].AddBikeEntry(*ride);

    WriteTotalsHead(out, "Weekday");
    out.Rule('-', kWidth);
    CBikeEntry total;
    for (int day = 0; day < kDaysPerWeek; ++day) {
        WriteTotalsRow(out, ListItem(TextList::Weekdays, day), RideTotals(weekdays[day], diary.setup));
        total.AddBikeEntry(weekdays[day]);
    }
    out.Rule('-', kWidth);
    WriteTotalsRow(out, "", RideTotals(total, diary.setup));
    out.Rule('=', kWidth);
    out.Line();
}
