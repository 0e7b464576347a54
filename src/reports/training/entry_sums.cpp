/*
 * Sums up trainings in two ways: as a block of totals for a whole report, and as week and month
 * lines between the entries of a list. Both gather the entries in `CSummaryEntry` objects and
 * print them in the units of the setup. The first adds up everything before it writes, while the
 * second writes each entry through a callback and then decides whether a period ends there. For
 * that the entries must come sorted by date, in either direction, since only neighbours are
 * compared.
 */
#include "reports/training/entry_sums.h"

#include "model/entries/summary_entry.h"
#include "reports/frame/report_sections.h"
#include "reports/training/time_spread.h"
#include "util/date_text.h"
#include "util/number_text.h"
#include "util/string_table.h"
#include "util/text.h"
#include "util/week.h"

namespace {

/// In the order of `TextList::SummaryLabels`.
enum class SummaryItem { Title, Count, ExerciseTime, ElapsedTime, TimeSpread, Distance, OdoDistance, Speed };

std::string TextOf(SummaryItem item)
{
    return ListItem(TextList::SummaryLabels, item);
}

void WriteSummaryLine(CReportText& out, std::string_view label, const Piece& value)
{
    out.Line(Blanks(4), Left(label, 28), " : ", value);
}

void WriteEnduranceSummary(CReportText& out, const CSetup& setup, const CSummaryEntry& sums, const CTimeSpread& times)
{
    const Unit unit = setup.GetUnit(UnitKind::Distance);
    WriteSummaryLine(out, TextOf(SummaryItem::ElapsedTime), FormatSeconds(sums.GetTotalTime()));
    if (!times.IsEmpty()) {
        // The caller has already returned if the sums are empty, so there are entries to divide
        // by.
        const auto average = static_cast<float>(Ratio(sums.GetExerciseTime(), sums.GetCount()));
        WriteSummaryLine(out, TextOf(SummaryItem::TimeSpread),
                         FormatSeconds(times.GetShortestTime()) + " / " + FormatSeconds(average) + " / " +
                             FormatSeconds(times.GetLongestTime()));
    }
    WriteSummaryLine(out, TextOf(SummaryItem::Distance), WithUnit(sums.GetDistanceIn(unit), setup, UnitKind::Distance));
    // Without a single bicycle ride, the lines for the odometer distance and the speed are left
    // out.
    if (sums.GetSportCount(Sport::Bicycle) == 0)
        return;
    WriteSummaryLine(out, TextOf(SummaryItem::OdoDistance),
                     WithUnit(sums.GetOdoDistanceIn(unit), setup, UnitKind::Distance));
    WriteSummaryLine(out, TextOf(SummaryItem::Speed),
                     WithUnit(sums.GetAverageSpeedIn(setup.GetUnit(UnitKind::Speed)), setup, UnitKind::Speed));
}

bool AreInOneMonth(CDate a, CDate b)
{
    return a.GetMonth() == b.GetMonth() && a.GetYear() == b.GetYear();
}

/// Ends the line of a week or a month.
void WritePeriodFigures(CReportText& out, const CSetup& setup, const PeriodSumsLayout& layout,
                        const CSummaryEntry& sums, int timeWidth)
{
    out.Write(Right(FormatSeconds(sums.GetExerciseTime()), timeWidth));
    if (layout.withDistance)
        out.Write(Right(Decimals(sums.GetDistanceIn(setup.GetUnit(UnitKind::Distance))), 7));
    // A speed of 0 is not printed; as this is the last column, nothing shifts when it is missing.
    if (const float speed = sums.GetAverageSpeedIn(setup.GetUnit(UnitKind::Speed)); layout.withSpeed && speed > 0.0f)
        out.Write(Right(Decimals(speed), 5));
    out.Line();
}

} // namespace

void WriteReportSummary(CReportText& out, const CSetup& setup, std::span<const CEntry* const> entries)
{
    CSummaryEntry sums;
    CTimeSpread times;
    for (const CEntry* entry : entries) {
        sums.AddEntry(*entry);
        times.Add(entry->GetExerciseTime());
    }
    if (sums.IsEmpty())
        return;

    out.Rule('-');
    out.Line(TextOf(SummaryItem::Title));
    WriteSummaryLine(out, TextOf(SummaryItem::Count), sums.GetCount());
    WriteSummaryLine(out, TextOf(SummaryItem::ExerciseTime), FormatSeconds(sums.GetExerciseTime()));
    // One weight training among the entries is enough for the short form, without distances or
    // time spread.
    if (sums.GetSportCount(Sport::Weight) > 0)
        WriteSummaryLine(out, "Total time", FormatSeconds(sums.GetTotalTime()));
    else
        WriteEnduranceSummary(out, setup, sums, times);
    out.Rule('=');
}

void WriteWithPeriodSums(CReportText& out, const CSetup& setup, const ReportOptions& options,
                         const PeriodSumsLayout& layout, std::span<const CEntry* const> entries,
                         const std::function<void(const CEntry&)>& writeEntry)
{
    CSummaryEntry week;
    CSummaryEntry month;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        writeEntry(*entries[i]);
        week.AddEntry(*entries[i]);
        month.AddEntry(*entries[i]);

        const CDate date = entries[i]->GetDate();
        const bool isLast = i + 1 == entries.size();
        // The last entry stands in for its missing successor; `isLast` ends the periods in any
        // case.
        const CDate next = isLast ? date : entries[i + 1]->GetDate();
        // Compares the starts of the weeks and not their numbers, so week 10 of one year followed
        // by week 10 of the next is still a break. Weeks and months end independently: between 30
        // June and 1 July of the same week the month line is written, while the week goes on
        // adding up.
        const bool endsWeek = options.weeklySums && (isLast || StartOfWeek(date) != StartOfWeek(next));
        const bool endsMonth = options.monthlySums && (isLast || !AreInOneMonth(date, next));
        if (!endsWeek && !endsMonth)
            continue;

        // The layout's shorter rule is for the end of a week within the list; a month that ends
        // alone and the end of the list get the full width.
        out.Rule('-', endsWeek && !isLast ? layout.weekRuleLength : kReportWidth);
        if (endsWeek) {
            // A week across New Year goes by the year of the training that opened it.
            out.Write(Printf("Week%3d/%4d:", GetWeekNumber(date), week.GetDate().GetYear()));
            WritePeriodFigures(out, setup, layout, week, layout.weekTimeWidth);
            // Has to come after the line, which still reads the totals and the date; without it
            // the next week would start with the old sums.
            week.ResetTotals();
        }
        if (endsMonth) {
            out.Write(Left(GetMonthName(date.GetMonth()) + Printf(" %d:", date.GetYear()), layout.monthLabelWidth));
            // A week label such as "Week  7/2024:" takes 13 characters. The times of weeks and
            // months line up only if 13 + `weekTimeWidth` equals `monthLabelWidth` + 9.
            WritePeriodFigures(out, setup, layout, month, 9);
            month.ResetTotals();
        }
        if (!isLast)
            out.Line();
    }
}
