/*
 * Writes one row of totals per year, with its shares of a reference year, and then five tables
 * that compare this year with earlier ones. The selected rides are grouped by year once, and the
 * tables work on views of those groups, which therefore have to outlive them. In a comparison,
 * this year's rides set the dates, and the running sums of the earlier years are brought forward
 * to the same day and month. The sums never go back, so the rides of a year must be in order of
 * date.
 */
#include "reports/training/period_reports.h"
#include "reports/training/ride_totals.h"
#include "util/message_box.h"
#include "util/number_text.h"
#include "util/string_table.h"
#include "util/text.h"

namespace {

using RidesByYear = std::map<int, Rides>;

/// In the order of `TextList::CompareKinds`.
enum class Measure { ExerciseTime, ElapsedTime, Distance, OdoDistance, Altitude };

constexpr std::size_t kMostComparedYears = 7;
constexpr int kCompareColumn = 10;

/// Sums a year's rides up to a day of the year that moves forward.
class CYearToDate
{
public:
    // Keeps a view of the caller's list and copies no rides, so that list must outlive the object.
    explicit CYearToDate(std::span<const CBikeEntry* const> rides) : m_remaining(rides) {}

    bool IsAtEnd() const { return m_remaining.empty(); }
    // Needs a ride that is still to be summed: ask IsAtEnd first.
    DateParts GetNextDate() const { return m_remaining.front()->GetDate().Split(); }

    /// Only the day and the month count, so 29 February ends February in any year.
    const CBikeEntry& SumUpTo(const DateParts& limit)
    {
        const auto placeInYear = [](const DateParts& date) { return std::pair(date.month, date.day); };
        // Stops at the first ride after the limit. With rides on 28 February, 10 March and 12
        // March, a limit of 10 March adds two and leaves the third for a later call. Calling again
        // with the same limit adds nothing.
        for (; !IsAtEnd() && placeInYear(GetNextDate()) <= placeInYear(limit); m_remaining = m_remaining.subspan(1))
            m_sums.AddBikeEntry(*m_remaining.front());
        // This is the running sum itself, which the next call may change.
        return m_sums;
    }

private:
    std::span<const CBikeEntry* const> m_remaining;
    CBikeEntry m_sums;
};

const Rides& RidesOf(const RidesByYear& years, int year)
{
    // A static empty list lets a year without rides be returned by reference too.
    static const Rides kNone;
    const auto found = years.find(year);
    return found != years.end() ? found->second : kNone;
}

std::string FormatMeasure(const RideTotals& totals, Measure measure)
{
    switch (measure) {
    case Measure::ExerciseTime: return FormatSeconds(totals.exerciseTime);
    case Measure::ElapsedTime: return FormatSeconds(totals.totalTime);
    case Measure::Distance: return Decimals(totals.distance, 2);
    case Measure::OdoDistance: return Decimals(totals.odoDistance);
    case Measure::Altitude: break;
    }
    return Decimals(totals.altitude);
}

void WriteShares(CReportText& out, const RideTotals& year, const RideTotals& reference)
{
    // Takes a pointer to a member, so that one lambda reads the same field from both totals.
    const auto share = [&](auto value) { return FormatPercent(year.*value, reference.*value, 5, 1); };
    out.Row(kTotalsColumns,
            {"in %", share(&RideTotals::exerciseTime), share(&RideTotals::totalTime), share(&RideTotals::distance),
             share(&RideTotals::odoDistance), share(&RideTotals::altitude), share(&RideTotals::count)});
}

/// The latest years before this one.
std::vector<int> GetComparedYears(const RidesByYear& years, int thisYear)
{
    std::vector<int> compared;
    // Steps back from the first year that is not before this one, so this year and later ones stay
    // out. Putting each year in front keeps the result ascending. Years without rides use up no
    // place: 2018, 2020 and 2021 seen from 2021 give 2018 and 2020.
    for (auto year = years.lower_bound(thisYear); year != years.begin() && compared.size() < kMostComparedYears;)
        compared.insert(compared.begin(), (--year)->first);
    return compared;
}

void WriteYearlyCompare(CReportText& out, const CSetup& setup, const RidesByYear& years, Measure measure)
{
    // The calendar decides, not the latest ride. Without rides this year the table has a heading
    // but no rows.
    const int thisYear = CDate::Today().GetYear();
    const std::vector<int> comparedYears = GetComparedYears(years, thisYear);
    const int width = 24 + kCompareColumn * static_cast<int>(comparedYears.size());
    const std::string item = ListItem(TextList::CompareKinds, measure);
    const std::string title = "Compare report: " + item + ".";

    out.EmptyLines(2);
    out.Line(title);
    out.Rule('-', static_cast<int>(title.size()));
    out.Line();
    // The 12 blanks stand over this year's cell of 10 and the " :" of 2, so the earlier years'
    // headings meet their columns.
    out.Write(Right("Date", kCompareColumn), Blanks(12));
    std::vector<CYearToDate> earlier;
    for (const int year : comparedYears) {
        out.Write(Right(year, kCompareColumn));
        earlier.emplace_back(RidesOf(years, year));
    }
    out.Line();
    out.Rule('-', width);

    // The step is hidden in cell(current), which sums up to the date of the next ride and so uses
    // up at least that ride. Two rides on one day give one row.
    for (CYearToDate current(RidesOf(years, thisYear)); !current.IsAtEnd();) {
        // Taken before any cell is written, because summing the current year moves its next date
        // on.
        const DateParts day = current.GetNextDate();
        const auto cell = [&](CYearToDate& year) {
            return Right(FormatMeasure(RideTotals(year.SumUpTo(day), setup), measure), kCompareColumn);
        };
        const std::string date = Printf("%02d-%02d-%04d", day.day, day.month, day.year);
        out.SetStatus(Printf("%s: Working with %s", item.c_str(), date.c_str()));
        out.Write(date, cell(current), " :");
        for (CYearToDate& year : earlier)
            out.Write(cell(year));
        out.Line();
    }
    out.Rule('=', width);
}

} // namespace

std::vector<int> GetSelectedYears(const CBikeEntryList& rides)
{
    // The years come out ascending, as they are the keys of a map.
    std::vector<int> years;
    for (const auto& year : SelectedRidesByYear(rides))
        years.push_back(year.first);
    return years;
}

bool CheckReferenceYear(CDiary& diary, const ReportOptions& options)
{
    const bool hasRides = SelectedRidesByYear(diary.bikeEntries).contains(options.referenceYear);
    if (!hasRides)
        ShowMessageBox(Msg::NoEntriesInReferenceYear);
    return hasRides;
}

void WriteYearlyReport(CReportText& out, const CDiary& diary, const ReportOptions& options)
{
    const RidesByYear years = SelectedRidesByYear(diary.bikeEntries);
    // If the reference year has no rides this is an empty sum; CheckReferenceYear tests for that
    // case.
    const RideTotals reference(SumOf(RidesOf(years, options.referenceYear)), diary.setup);

    WriteTotalsHead(out, "Year");
    out.Rule('-');
    for (const auto& [year, rides] : years) {
        const RideTotals totals(SumOf(rides), diary.setup);
        WriteTotalsRow(out, year, totals);
        WriteShares(out, totals, reference);
        out.Line();
    }
    out.Rule('=');
    out.Line();

    for (const Measure measure :
         {Measure::ExerciseTime, Measure::ElapsedTime, Measure::Distance, Measure::OdoDistance, Measure::Altitude})
        WriteYearlyCompare(out, diary.setup, years, measure);
    out.EmptyLines(2);
}
