/*
 * Writes one sport's selected trainings in full, each as a block of labelled lines.
 * WriteEntryFullReport takes the entries in the order that the options ask for, hands each to
 * WriteEntry and closes the list with the summary. The parts append to the same CReportText, so
 * the order of the calls is the layout of the block. What only a ride has is reached by a cast to
 * CBikeEntry in WriteMeasurements.
 */
#include "reports/frame/report_sections.h"
#include "reports/training/entry_reports.h"
#include "reports/training/entry_sums.h"

namespace {

// WriteEntry goes through this list for an entry of any sport, so the order here is the order in
// which the object lines are asked for.
constexpr std::array kObjectLines = {ObjectKind::Bike,          ObjectKind::Shoe,         ObjectKind::Ski,
                                     ObjectKind::Trail,         ObjectKind::TrainingType, ObjectKind::Rating,
                                     ObjectKind::RoadCondition, ObjectKind::Weather};

void WriteSpeeds(CReportText& out, const CSetup& setup, const CBikeEntry& ride)
{
    const Unit unit = setup.GetUnit(UnitKind::Speed);
    out.Write("Average speed : ", WithUnit(ride.GetAverageSpeedIn(unit), setup, UnitKind::Speed));
    // The line is still open, so the maximum joins the average on it. A maximum of 0 is left out
    // instead of being written as a figure.
    if (const float maximum = ride.GetMaxSpeedIn(unit); maximum > 0.0f)
        out.Write("\tMaximum speed : ", WithUnit(maximum, setup, UnitKind::Speed));
    out.Line();
}

/// The readings are those of the cyclo-computer, and so are not converted.
void WriteOdo(CReportText& out, const CSetup& setup, const CBikeEntry& ride)
{
    const float before = ride.GetOdo(OdoReading::Before);
    const float after = ride.GetOdo(OdoReading::After);
    // One positive reading is enough for the line: 0 before and 120.5 after are both written. Only
    // when neither is above 0 does the line fall away.
    if (before <= 0.0f && after <= 0.0f)
        return;
    out.Write("ODO values    : ", Decimals(before), ", ", Decimals(after));
    // The difference comes from the entry in the unit of the setup, not from subtracting the two
    // readings just written.
    if (const float distance = ride.GetOdoDistanceIn(setup.GetUnit(UnitKind::Distance)); distance > 0.0f)
        out.Write(" (diff: ", WithUnit(distance, setup, UnitKind::Distance), ")");
    out.Line();
}

void WriteAltitude(CReportText& out, const CSetup& setup, const CBikeEntry& ride)
{
    out.Write("Acc. Altitude : ",
              WithUnit(ride.GetAccumAltitudeIn(setup.GetUnit(UnitKind::Height)), setup, UnitKind::Height));
    if (ride.GetCadence() > 0)
        out.Write("\tAverage cadence : ", ride.GetCadence());
    out.Line();
}

void WriteMeasurements(CReportText& out, const CSetup& setup, const CEntry& entry)
{
    out.Write("Distance      : ",
              WithUnit(entry.GetDistanceIn(setup.GetUnit(UnitKind::Distance)), setup, UnitKind::Distance, 2));
    // The distance line is left open up to here. A ride ends it with its correction value, any
    // other entry ends it bare. The times are written in both branches because a ride has them
    // between its ODO and altitude lines.
    if (const auto* ride = dynamic_cast<const CBikeEntry*>(&entry)) {
        out.Line("\t(Correction value : ", Decimals(ride->GetCorrection(Correction::Distance), 4), ")");
        WriteSpeeds(out, setup, *ride);
        WriteOdo(out, setup, *ride);
        WriteEntryTimes(out, entry);
        WriteAltitude(out, setup, *ride);
    } else {
        out.Line();
        WriteEntryTimes(out, entry);
    }
}

void WritePassingTimes(CReportText& out, const CDiary& diary, const CEntry& entry)
{
    if (!entry.HasCheckPoints() || !HasObjectKind(entry.GetSport(), ObjectKind::Trail))
        return;
    const Unit unit = diary.setup.GetUnit(UnitKind::Distance);
    const CTrail* trail = diary.trails.FindById(entry.GetTrailId());
    // The end point lies at the length of the trail if the diary has the trail, else at the
    // entry's own distance. On a trail of 42 with an entry of 40 it is 42, reached at the exercise
    // time.
    const TrailEnd end{trail ? trail->GetLengthIn(unit) : entry.GetDistanceIn(unit), entry.GetExerciseTime()};
    WriteEntryCheckpoints(out, diary.setup, entry.GetCheckPoints(), 0, end);
}

void WriteEntry(CReportText& out, const CDiary& diary, const CEntry& entry)
{
    WriteEntryHeader(out, diary.setup, entry);
    for (const ObjectKind kind : kObjectLines)
        WriteObjectRefLine(out, diary, entry, kind);
    WriteMeasurements(out, diary.setup, entry);
    WriteEntryTemperature(out, diary.setup, entry);
    WriteEntryHrmBlock(out, entry);
    WritePassingTimes(out, diary, entry);
    WriteEntryRaceResults(out, entry);
    out.Line();
    WriteDescriptionText(out, entry.GetText());
}

} // namespace

void WriteEntryFullReport(CReportText& out, const CDiary& diary, const ReportOptions& options, Sport sport)
{
    const auto entries = SelectedInOrder(diary.Entries(sport), options.order);
    for (const CEntry* entry : entries) {
        // The separator goes before each entry but the first, so three entries get two rules, and
        // none stands between the last entry and the summary.
        if (entry != entries.front()) {
            out.Rule('-');
            out.Line();
        }
        WriteEntry(out, diary, *entry);
    }
    WriteReportSummary(out, diary.setup, entries);
}
