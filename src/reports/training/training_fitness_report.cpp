/*
 * Writes the fitness records and the trainings of all sports as one list by date. MergeRecords
 * collects pointers to them under their common base CBaseDate and sorts them, and the report then
 * casts each one back to choose its kind of row. The legend under the table names the columns,
 * because they mean different things for each kind of record. The whole diary is taken, whether
 * selected or not.
 */
#include "reports/training/entry_reports.h"
#include "util/date_style.h"
#include "util/number_text.h"
#include "util/string_table.h"

namespace {

constexpr int kTableWidth = 70;
constexpr ReportColumn kColumns[] = {{26, Align::Left}, {10}, {10}, {10}, {10}};

/// By date, and within a day by when the records were made.
std::vector<const CBaseDate*> MergeRecords(CReportText& out, const CDiary& diary)
{
    std::vector<const CBaseDate*> records;
    // Each announcement moves on to the next status text: 0 for the fitness records, then one for
    // each sport in the order of kSports, and a last one for the sorting. The list of texts has to
    // keep that order.
    int step = 0;
    const auto announceStep = [&] { out.SetStatus(ListItem(TextList::MergedReportSteps, step++)); };
    const auto merge = [&](const CBaseDateList& list) {
        announceStep();
        // The records stay in the diary's lists, so these pointers hold only as long as the lists
        // are not changed.
        for (const CBaseDate& record : list)
            records.push_back(&record);
    };
    merge(diary.fitness);
    for (const Sport sport : kSports)
        merge(diary.Entries(sport));
    announceStep();
    // Records alike in both dates keep the order in which they were merged: fitness first, then
    // the sports in the order of kSports.
    std::ranges::stable_sort(
        records, {}, [](const CBaseDate* record) { return std::pair(record->GetDate(), record->GetCreatedDate()); });
    return records;
}

std::string StartOfLine(const CBaseDate& record, std::string_view kind)
{
    // The parts are 10 + 15 + 1 = 26 wide, which is the width of the first column.
    return Left(record.GetDate().Format(DateStyle().GetDateFormat()), 10) + Left(kind, 15) + ":";
}

void WriteFitness(CReportText& out, const CSetup& setup, const CFitness& fitness)
{
    out.Row(kColumns, {StartOfLine(fitness, "Fitness"), fitness.GetRestingRate(),
                       Decimals(fitness.GetWeightInUnit(setup.GetUnit(UnitKind::Weight))),
                       fitness.GetAnaerobicThreshold(), Decimals(fitness.GetVO2Max(), 3)});
}

/// Leaves out the columns that the sport does not measure.
void WriteSportRow(CReportText& out, Sport sport, const Piece& label, const Piece& time, const Piece& distance,
                   const Piece& odoDistance)
{
    // Rows and legend both come through here, so a sport's columns agree with their names.
    // Swimming, for one, gets time and distance but no ODO distance.
    if (sport == Sport::Bicycle)
        out.Row(kColumns, {label, time, distance, odoDistance});
    else if (sport == Sport::Weight)
        out.Row(kColumns, {label, time});
    else
        out.Row(kColumns, {label, time, distance});
}

void WriteTraining(CReportText& out, const CSetup& setup, const CEntry& entry)
{
    const Unit unit = setup.GetUnit(UnitKind::Distance);
    WriteSportRow(out, entry.GetSport(), StartOfLine(entry, entry.GetSportName()),
                  FormatSeconds(entry.GetExerciseTime()), Decimals(entry.GetDistanceIn(unit)),
                  Decimals(entry.GetOdoDistanceIn(unit)));
}

void WriteLegend(CReportText& out, const CDiary& diary)
{
    // Only kinds of record that the diary has are explained. The test for an empty list also
    // guards the call of front() for the sport's name.
    if (!diary.fitness.empty())
        out.Row(kColumns, {"Fitness:", "R. rate", "Weight", "AT", "VO2 max"});
    for (const Sport sport : kSports)
        if (const CEntryList& entries = diary.Entries(sport); !entries.empty())
            WriteSportRow(out, sport, entries.front().GetSportName(), "Time", "Dst.", "ODO dst.");
}

} // namespace

void WriteTrainingFitnessReport(CReportText& out, const CDiary& diary, const ReportOptions&)
{
    out.Rule('-', kTableWidth);
    for (const CBaseDate* record : MergeRecords(out, diary)) {
        // What is not a training is taken for a fitness record without a further check. That holds
        // because MergeRecords merges nothing else; another kind of record there would need its
        // own branch here.
        if (const auto* entry = dynamic_cast<const CEntry*>(record))
            WriteTraining(out, diary.setup, *entry);
        else
            WriteFitness(out, diary.setup, static_cast<const CFitness&>(*record));
    }
    out.Rule('-', kTableWidth);
    WriteLegend(out, diary);
    out.Rule('=', kTableWidth);
}
