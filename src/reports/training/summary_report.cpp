/*
 * Sums the selected rides by bike, training type, trail and rating, in a block of tables for each
 * year and a last block for all years. WriteSummaryReport splits the rides by year,
 * WriteYearBlocks also fills short pauses with blocks for idle years, and WriteBlock writes a
 * banner and then a table for each kind of object. The optional year travels down through these
 * calls and decides both the labels and which rows without rides appear.
 */
#include "reports/frame/report_sections.h"
#include "reports/training/period_reports.h"
#include "reports/training/ride_totals.h"
#include "util/number_text.h"
#include "util/text.h"

namespace {

constexpr int kNameWidth = 37;
constexpr int kBannerWidth = 79;
constexpr ReportColumn kColumns[] = {{kNameWidth, Align::Left}, {11}, {9}, {9}, {6}, {6}};
/// A longer pause comes of a wrong date, and does not get a block for each of its years.
constexpr int kLongestPauseInYears = 100;

/// None stands for all years.
using Year = std::optional<int>;

/// Ratings by their value, the others by name.
std::vector<const CKadzObject*> ObjectsInTableOrder(const CDiary& diary, ObjectKind kind)
{
    std::vector<const CKadzObject*> objects;
    if (kind == ObjectKind::Rating)
        std::ranges::copy(diary.ratings.SortedByValue(), std::back_inserter(objects));
    else
        for (const CKadzObject& object : diary.Objects(kind))
            objects.push_back(&object);
    // The reports sum rides only, so objects of other sports get no row.
    std::erase_if(objects, [](const CKadzObject* object) { return object->GetSport() != Sport::Bicycle; });
    return objects;
}

void WriteRow(CReportText& out, std::string_view label, const RideTotals& totals)
{
    out.Row(kColumns, {label, FormatSeconds(totals.exerciseTime), Decimals(totals.distance),
                       Decimals(totals.odoDistance), Decimals(totals.speed), totals.count});
}

void WriteSummaryTable(CReportText& out, const CDiary& diary, ObjectKind kind, Year year, const Rides& rides)
{
    if (diary.Objects(kind).empty())
        return;
    // Not const, as looking up an object without rides below adds an empty group.
    auto ridesByObject = GroupByObject(rides, kind);

    out.Line();
    out.Row(kColumns, {LabelOf(kind), "", "", "Total", "Avg."});
    out.Row(kColumns, {"", "Time", "Dst", "dst", "speed", "Count"});
    out.Rule('-');
    CBikeEntry total;
    for (const CKadzObject* object : ObjectsInTableOrder(diary, kind)) {
        const CBikeEntry sums = SumOf(ridesByObject[object->GetId()]);
        // A year's table also shows an object without rides if it was created by then: one made in
        // 2019 has a row of zeros in 2020, but none in 2018. The table for all years leaves out
        // objects without rides.
        if (!sums.IsEmpty() || (year && object->GetCreatedDate().GetYear() <= *year))
            WriteRow(out, Cut(object->GetName(), kNameWidth), RideTotals(sums, diary.setup));
        // Adds up by object, so a ride whose object is not in this table is missing from its
        // total. The tables of one block can therefore differ in their totals.
        total.AddBikeEntry(sums);
    }
    out.Rule('-');
    WriteRow(out, Right(year ? Printf("Total (%d) :", *year) : "Grand total :", kNameWidth),
             RideTotals(total, diary.setup));
    out.Rule('=');
    out.Line();
}

void WriteBlock(CReportText& out, const CDiary& diary, Year year, const Rides& rides)
{
    // Built up in place: g++ 12 at -O2 -g takes the chain of temporaries for a copy out of bounds.
    std::string title(24, '*');
    title += " Summary report for ";
    title += year ? Printf("year %d ", *year) : "all years ";
    out.EmptyLines(2);
    out.Rule('*', kBannerWidth);
    out.Write(title);
    // Fills the title's line to the width of the banner. With "year 2021 " the title has 24 + 20 +
    // 10 = 54 characters, which leaves 25 stars.
    out.Rule('*', kBannerWidth - static_cast<int>(title.size()));
    out.Rule('*', kBannerWidth);
    for (const ObjectKind kind : {ObjectKind::Bike, ObjectKind::TrainingType, ObjectKind::Trail, ObjectKind::Rating})
        WriteSummaryTable(out, diary, kind, year, rides);
}

void WriteYearBlocks(CReportText& out, const CDiary& diary, const std::map<int, Rides>& years)
{
    // Needs at least one year, which the caller has checked. Starting from the first year itself
    // means that no idle years are written before it.
    int previous = years.begin()->first;
    for (const auto& [year, rides] : years) {
        // Rides in 2018 and 2021 but none between give blocks for 2019 and 2020, each with an
        // empty list of rides. A difference of exactly 100 years is still filled.
        if (year - previous <= kLongestPauseInYears)
            for (int idleYear = previous + 1; idleYear < year; ++idleYear)
                WriteBlock(out, diary, idleYear, {});
        WriteBlock(out, diary, year, rides);
        previous = year;
    }
}

} // namespace

void WriteSummaryReport(CReportText& out, const CDiary& diary, const ReportOptions&)
{
    const auto years = SelectedRidesByYear(diary.bikeEntries);
    // A single year gets no block of its own, just the one for all years, which has the same
    // rides.
    if (years.size() > 1)
        WriteYearBlocks(out, diary, years);
    if (!years.empty())
        WriteBlock(out, diary, std::nullopt, diary.bikeEntries.GetSelected());
}
