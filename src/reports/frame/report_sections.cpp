/*
 * Writes the blocks from which reports on training entries are put together, such as the date,
 * times, temperature, heart rate, race results and checkpoints. Each function appends its lines to
 * the CReportText it is given and keeps nothing between calls except the object labels, so a
 * report may choose its blocks and their order. Values are fetched in the units of the setup, and
 * several blocks write nothing when the entry has no data for them.
 */
#include "reports/frame/report_sections.h"

#include "util/date_text.h"
#include "util/duration.h"
#include "util/number_text.h"
#include "util/string_table.h"
#include "util/text.h"

namespace {

// With the ": " behind it a label takes 16 columns, the same as the labels written out by hand
// below, such as "Training date : ". Changing one without the others breaks the alignment.
constexpr int kLabelWidth = 14;
// Serves both to cut the name and to set its column, so a long name cannot push the figures aside.
constexpr int kCheckPointNameWidth = 30;

std::string FormatStartTime(const CSetup& setup, float seconds)
{
    CClockTime time(seconds);
    time.SetFields({TimeField::Hours, TimeField::Minutes}); // "hm", without reading the pattern for every entry
    time.Set24HourMode(setup.IsOptionSet(Option::Clock24Hour));
    return time.FormatWithAmPm();
}

// Both values must already be in the unit of the setup, because only its name is added here.
std::string FormatTemperatures(const CSetup& setup, float highest, float lowest)
{
    // An unknown temperature is marked by a value at the upper end, so everything below it counts
    // as known.
    const auto isKnown = [](float degrees) { return degrees < CEntry::kNoTemperature; };
    const auto format = [&](float degrees) { return isKnown(degrees) ? Decimals(degrees) : "N/A"; };
    if (!isKnown(highest) && !isKnown(lowest))
        return "N/A";
    // If the two are equal here, both are known, since the case of two unknown values has been
    // dealt with. One figure is then enough.
    if (highest == lowest)
        return WithUnit(highest, setup, UnitKind::Temperature);
    // With only the lowest known the text starts "N/A - ", while a known highest is followed by "
    // / ", even if the lowest is "N/A".
    return format(highest) + (isKnown(highest) ? " / " : " - ") + format(lowest) + " (max - min) " +
           setup.GetUnitName(UnitKind::Temperature);
}

std::string FormatLegSpeed(const TrailEnd& from, const TrailEnd& to)
{
    // The speed of one leg is its distance per hour: 5 km covered in 600 seconds give 5 * 3600 /
    // 600 = 30. A leg that takes no time, or whose times run backwards, gets "--", which also
    // avoids a division by zero.
    const double seconds = to.time - from.time;
    return seconds > 0.0 ? Decimals(static_cast<double>(to.distance - from.distance) * kSecondsPerHour / seconds)
                         : "--";
}

} // namespace

// Does not convert: the value must already be in the unit that the setup names for this kind.
std::string WithUnit(double value, const CSetup& setup, UnitKind kind, int decimals)
{
    std::string text = Decimals(value, decimals);
    text += ' ';
    text += setup.GetUnitName(kind);
    return text;
}

std::string LabelOf(ObjectKind kind)
{
    // The labels have these two the other way round.
    if (kind == ObjectKind::Weather)
        kind = ObjectKind::RoadCondition;
    else if (kind == ObjectKind::RoadCondition)
        kind = ObjectKind::Weather;
    return ListItem(TextList::ObjectReferenceLabels, kind);
}

void WriteObjectRefLine(CReportText& out, const CDiary& diary, const CEntry& entry, ObjectKind kind)
{
    // Worded once: a report may name eight objects for each of many thousand entries.
    static const auto kLabels = [] {
        std::array<std::string, kObjectKinds.size()> labels;
        // The kind itself is the index, so the values of ObjectKind must stay below the number of
        // kinds listed in kObjectKinds.
        for (const ObjectKind each : kObjectKinds)
            labels[static_cast<std::size_t>(each)] = Left(LabelOf(each), kLabelWidth) + ": ";
        return labels;
    }();
    // An entry that refers to no object of this kind, or to one that is not found, gets no line.
    if (const CKadzObject* object = diary.Objects(kind).FindById(entry.GetObjectId(kind)))
        out.Line(kLabels[static_cast<std::size_t>(kind)], object->GetName());
}

void WriteEntryHeader(CReportText& out, const CSetup& setup, const CEntry& entry)
{
    out.Write("Training date : ", GetWeekdayName(entry.GetDate()), " ", Left(FormatDate(entry.GetDate()), 20));
    // A start time of 0 counts as not given.
    if (entry.GetStartTime() > 0.0f)
        out.Write("@ ", FormatStartTime(setup, entry.GetStartTime()), " ");
    out.Line("(", FormatOrdinal(entry.GetWeekNumber()), " week)");
}

void WriteEntryDurations(CReportText& out, const CEntry& entry)
{
    out.Line("Exercise time : ", FormatSeconds(entry.GetExerciseTime()),
             "\t\tTotal time  : ", FormatSeconds(entry.GetTotalTime()));
}

void WriteEntryTimes(CReportText& out, const CEntry& entry)
{
    WriteEntryDurations(out, entry);
    if (entry.GetSleepTime() > 0.0f)
        out.Line("Am. of sleep  : ", FormatSeconds(entry.GetSleepTime()));
}

void WriteEntryTemperature(CReportText& out, const CSetup& setup, const CEntry& entry)
{
    const Unit unit = setup.GetUnit(UnitKind::Temperature);
    out.Line("Temperature   : ",
             FormatTemperatures(setup, entry.GetMaxTemperatureIn(unit), entry.GetMinTemperatureIn(unit)));
}

void WriteEntryHrmBlock(CReportText& out, const CEntry& entry)
{
    const float total = entry.GetHrmTotalTime();
    // Without a total there are no shares to work out, and writeZone divides by it. Written as a
    // negation, the test turns away NaN as well.
    if (!(total > 0.0f))
        return;
    const auto writeZone = [&](std::string_view label, float time) {
        // Each zone is given as a share of the total: 900 of 3600 seconds are 25 percent.
        out.Line(label, Right(FormatSeconds(time), 9), Right(Decimals(time * 100.0 / total), 8), "%");
    };
    out.Line();
    out.Line("Heart rate monitor data:");
    out.Line("    Target zone     : ", Right(entry.GetTargetZoneLow(), 3), " - ", Right(entry.GetTargetZoneHigh(), 3));
    out.Line("    Max. - End HRM  : ", Right(entry.GetMaxHeartRate(), 3), " - ", Right(entry.GetEndHeartRate(), 3));
    writeZone("    HRM time over   : ", entry.GetHrmTimeOver());
    writeZone("    HRM time within : ", entry.GetHrmTimeWithin());
    writeZone("    HRM time under  : ", entry.GetHrmTimeUnder());
    // A rate or recovery time of 0 means that none was recorded, so its line is dropped.
    if (entry.GetAverageRate() != 0)
        out.Line("    Average rate    : ", entry.GetAverageRate());
    if (entry.GetRecoveryTime() != 0)
        out.Line("    Recovery time   : ", entry.GetRecoveryTime(),
                 " sec,\tRecovery value : ", entry.GetRecoveryValue());
    if (entry.HasHrmIrregularities())
        out.Line("    HRM irregularities during training");
}

void WriteEntryRaceResults(CReportText& out, const CEntry& entry)
{
    const CEntryResult* result = entry.GetResult();
    if (!result)
        return;
    out.Line();
    out.Line("Race results:");
    out.Line("\tNumber of starters  : ", result->GetStarters());
    out.Line("\tNumber of finishers : ", result->GetFinishers());
    // Piece is spelled out on one side so that the text and the number have a common type in the
    // conditional.
    out.Line("\tMy position         : ", result->IsDroppedOut() ? Piece("Dropped out") : result->GetPosition());
    out.Line("\tWinning time        : ", FormatSeconds(result->GetWinningTime(), true));
}

// With an end the list gets columns for the time, the difference and the speed of each leg, and a
// closing row. Without one it holds just names, distances and altitudes.
void WriteEntryCheckpoints(CReportText& out, const CSetup& setup, std::span<const CTrailCheckPoint> checkPoints,
                           int indent, std::optional<TrailEnd> end)
{
    const int margin = indent + 4;
    const ReportColumn columns[] = {{margin}, {kCheckPointNameWidth, Align::Left}, {8}, {10}, {10}, {8}, {6}};
    out.Line();
    out.Line(Blanks(indent), "Checkpoint list:");
    if (end)
        out.Row(columns, {"", "Name", "Distance", "Altitude", "Time", "Diff.", "avs."});
    else
        out.Row(columns, {"", "Name", "Distance", "Altitude"});
    out.Write(Blanks(margin));
    // The rule spans the columns after the margin: 30 + 8 + 10 = 48, and 10 + 8 + 6 more make 72
    // with times. It has to follow any change to the widths above.
    out.Rule('-', end ? 72 : 48);

    // Holds the last checkpoint that has a time. One without a time is printed but passed over, so
    // the next leg reaches back across it: after 10 km at 1200 s and an untimed point, 20 km at
    // 2400 s gives a difference of 1200 s and a speed of 30.
    TrailEnd previous;
    for (const CTrailCheckPoint& point : checkPoints) {
        const TrailEnd here{point.GetDistanceIn(setup.GetUnit(UnitKind::Distance)), point.GetTime()};
        const std::string name = Cut(point.GetName(), kCheckPointNameWidth);
        const std::string distance = Decimals(here.distance);
        const std::string altitude = Decimals(point.GetAltitudeIn(setup.GetUnit(UnitKind::Height)));
        if (!end) {
            out.Row(columns, {"", name, distance, altitude});
        } else if (here.time == 0.0f) {
            out.Row(columns, {"", name, distance, altitude, "N/A"});
        } else {
            out.Row(columns, {"", name, distance, altitude, FormatSeconds(here.time),
                              FormatSeconds(here.time - previous.time), FormatLegSpeed(previous, here)});
            previous = here;
        }
    }
    // The last leg runs from the last timed checkpoint to the end of the trail. If the end is not
    // later than that checkpoint, both the difference and the speed are "--". An end without a
    // distance gets no row, though the columns for times stay.
    if (end && end->distance > 0.0f)
        out.Row(columns, {"", "** End of trail", Decimals(end->distance), "--", FormatSeconds(end->time),
                          end->time > previous.time ? FormatSeconds(end->time - previous.time) : "--",
                          FormatLegSpeed(previous, *end)});
}
