/*
 * Lists the selected rides for each wheel and each tire, or gives only their totals. Both reports
 * first group the rides by the id of the part and then walk the parts in the diary's order, so the
 * rides are not searched again for each part. A part has a heading, then either a note that it has
 * no entries or its figures and a closing rule. The cells for time and distance come from shared
 * helpers, so that rows, headings and totals keep the same columns.
 */
#include "model/equipment/carrier.h"
#include "reports/frame/report_sections.h"
#include "reports/training/ride_totals.h"
#include "reports/usage/usage_reports.h"
#include "util/date_text.h"
#include "util/number_text.h"
#include "util/text.h"

#include <array>

namespace {

constexpr int kBikeWidth = 20;

// Takes any part that has IsActive, which here means wheels and tires.
std::string_view StatusText(const auto& part)
{
    return part.IsActive() ? "Enabled" : "Disabled";
}

/// "  @Racer" for a wheel that is mounted.
std::string BikeSuffix(const CDiary& diary, const CWheel& wheel)
{
    return CarrierSuffix(diary.bikes.FindByAttachment(BikeAttachment::Wheel, wheel.GetId()));
}

std::string BikeCell(const CDiary& diary, const CBikeEntry& ride, std::string_view unknown)
{
    // Cutting comes before padding, so a long name cannot push the later columns to the right.
    return Left(Cut(diary.bikes.GetNameOf(ride.GetBikeId(), unknown), kBikeWidth), kBikeWidth);
}

/// The two columns with which every line of both tables ends.
std::string DistanceCells(const Piece& odoDistance, const Piece& distance)
{
    // The cells take 2 + 12 + 2 + 10 = 26 characters as long as the texts fit. Headings, rides and
    // totals pass through here, so a change of width reaches them together.
    return "  " + Right(odoDistance, 12) + "  " + Right(distance, 10);
}

std::string DistanceHeads()
{
    return DistanceCells("ODO distance", "Distance");
}

// The width of the time is left to the caller, because the text in front of it differs from table
// to table.
std::string RideFigures(const CBikeEntry& ride, const CSetup& setup, int timeWidth)
{
    const Unit unit = setup.GetUnit(UnitKind::Distance);
    return Right(FormatSeconds(ride.GetExerciseTime()), timeWidth) +
           DistanceCells(Decimals(ride.GetOdoDistanceIn(unit)), Decimals(ride.GetDistanceIn(unit)));
}

std::string TotalFigures(const Rides& rides, const CSetup& setup, int timeWidth)
{
    // An empty list is allowed and gives a line for an empty sum, as for the back position of a
    // tire that was only ever in front.
    const RideTotals totals(SumOf(rides), setup);
    return Right(FormatSeconds(totals.exerciseTime), timeWidth) +
           DistanceCells(Decimals(totals.odoDistance), Decimals(totals.distance));
}

void WriteUnused(CReportText& out, std::string_view noun)
{
    out.Line("No entries found for this ", noun, ".");
    out.Line();
}

void WritePartEnd(CReportText& out)
{
    out.Rule('=');
    out.EmptyLines(2);
}

void WriteWheelHead(CReportText& out, const CDiary& diary, const CWheel& wheel)
{
    out.Line();
    out.Line("Wheel name : ", wheel.GetName(), BikeSuffix(diary, wheel));
    out.Line("Created    : ", FormatDate(wheel.GetCreatedDate()));
    out.Line("Wheel type : ", wheel.GetTypeName(true));
    out.Line("Status     : ", StatusText(wheel));
}

void WriteWheelSummary(CReportText& out, const CSetup& setup, const Rides& rides)
{
    const RideTotals totals(SumOf(rides), setup);
    out.Line("Training time     : ", FormatSeconds(totals.exerciseTime));
    out.Line("Total distance    : ", WithUnit(totals.odoDistance, setup, UnitKind::Distance));
    out.Line("Training distance : ", WithUnit(totals.distance, setup, UnitKind::Distance));
}

void WriteWheelTable(CReportText& out, const CDiary& diary, const Rides& rides)
{
    constexpr int kDateWidth = 20;
    constexpr int kTimeWidth = 10;
    out.Line();
    out.Line(Left("Date", kDateWidth), Left("Bike", kBikeWidth), "  ", Right("Time", kTimeWidth), DistanceHeads());
    out.Rule('-');
    for (const CBikeEntry* ride : rides)
        out.Line(Left(FormatDate(ride->GetDate()), kDateWidth), BikeCell(diary, *ride, "(Unknown bike)"), "  ",
                 RideFigures(*ride, diary.setup, kTimeWidth));
    out.Rule('-');
    // Right-aligned over the date and the bike, 20 + 20, so the total time falls under the times
    // of the rides.
    out.Line(Right("Total:", kDateWidth + kBikeWidth), "  ", TotalFigures(rides, diary.setup, kTimeWidth));
}

bool IsAtFront(const CTire& tire, const CBikeEntry& ride)
{
    // Tells front from back only for a ride that was made with this tire: for any other ride the
    // answer is false too, which the callers read as back.
    return ride.GetTireId(WheelPosition::Front) == tire.GetId();
}

void WriteTireHead(CReportText& out, const CDiary& diary, const CTire& tire)
{
    // Null when the tire is on no wheel; the name then stands alone. Otherwise the wheel comes
    // first and after it the bike that the wheel is on.
    const CWheel* wheel = diary.wheels.FindByTireId(tire.GetId());
    out.Line();
    out.Line("Tire name : ", tire.GetName(), wheel ? CarrierSuffix(wheel) + BikeSuffix(diary, *wheel) : "");
    out.Line("Created   : ", FormatDate(tire.GetCreatedDate()));
    out.Line("Tire type : ", diary.tireTypes.FindByIdOrUnknown(tire.GetTireTypeId()).GetName());
    out.Line("Status    : ", StatusText(tire));
}

void WriteTireTable(CReportText& out, const CDiary& diary, const CTire& tire, const Rides& rides)
{
    constexpr int kDateWidth = 19;
    constexpr int kTimeWidth = 9;
    out.Line();
    out.Line("  ", Left("Date", kDateWidth), Left("Bike", kBikeWidth), "  ", Right("Time", kTimeWidth),
             DistanceHeads());
    out.Rule('-');
    for (const CBikeEntry* ride : rides)
        out.Line(IsAtFront(tire, *ride) ? "F " : "B ", Left(FormatDate(ride->GetDate()), kDateWidth),
                 BikeCell(diary, *ride, "(unknown bike)"), "  ", RideFigures(*ride, diary.setup, kTimeWidth));
    out.Rule('-');
}

void WriteTireTotals(CReportText& out, const CSetup& setup, const CTire& tire, const Rides& rides)
{
    Rides front;
    Rides back;
    // Each ride goes to one side only. If the tire were entered at both positions, the ride would
    // count as front.
    for (const CBikeEntry* ride : rides)
        (IsAtFront(tire, *ride) ? front : back).push_back(ride);
    // The widths make up for the labels: 18 + 34 and 17 + 35 both end at 52. The tire table's time
    // ends there as well, at 2 + 19 + 20 + 2 + 9.
    out.Line("Used as front tire", TotalFigures(front, setup, 34));
    out.Line("Used as back tire", TotalFigures(back, setup, 35));
}

} // namespace

void WriteWheelUsageReport(CReportText& out, const CDiary& diary, const ReportOptions& options)
{
    const Rides selected = SelectedInOrder(diary.bikeEntries, options.order);
    // The key function returns an array because a ride may belong to several groups; a wheel
    // report needs one id per position.
    const auto onWheelAt = [&selected](WheelPosition position) {
        return GroupRidesBy(selected,
                            [position](const CBikeEntry& ride) { return std::array{ride.GetWheelId(position)}; });
    };
    const std::unordered_map<Id, Rides> front = onWheelAt(WheelPosition::Front);
    const std::unordered_map<Id, Rides> back = onWheelAt(WheelPosition::Back);
    for (const CWheel& wheel : diary.wheels) {
        // The wheel's own position picks the group, so a ride that names the wheel at the other
        // position is not listed. The result is a reference, for which the two maps must stay
        // alive during the loop.
        const Rides& rides = GroupOf(PositionOf(wheel) == WheelPosition::Front ? front : back, wheel.GetId());
        WriteWheelHead(out, diary, wheel);
        if (rides.empty()) {
            WriteUnused(out, "wheel");
            // Skips the closing rule as well, since WriteUnused ends the part with a blank line.
            continue;
        }
        if (options.summary)
            WriteWheelSummary(out, diary.setup, rides);
        else
            WriteWheelTable(out, diary, rides);
        WritePartEnd(out);
    }
}

void WriteTireUsageReport(CReportText& out, const CDiary& diary, const ReportOptions& options)
{
    const std::unordered_map<Id, Rides> ridesOnTire =
        GroupRidesBy(SelectedInOrder(diary.bikeEntries, options.order), [](const CBikeEntry& ride) {
            // Two ids put a ride in two groups: with tire 3 in front and tire 7 at the back it is
            // listed under both.
            return std::array{ride.GetTireId(WheelPosition::Front), ride.GetTireId(WheelPosition::Back)};
        });
    for (const CTire& tire : diary.tires) {
        const Rides& rides = GroupOf(ridesOnTire, tire.GetId());
        WriteTireHead(out, diary, tire);
        if (rides.empty()) {
            WriteUnused(out, "tire");
            continue;
        }
        if (options.summary)
            out.Line(Right("Time", 40), DistanceHeads());
        else
            WriteTireTable(out, diary, tire, rides);
        // Follows the table as well as the summary, as the table itself has no total line.
        WriteTireTotals(out, diary.setup, tire, rides);
        WritePartEnd(out);
    }
}
