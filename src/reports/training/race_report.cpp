/*
 * Lists the selected entries that have a race result, in a table for each trail, sport by sport.
 * For each sport the entries are filtered, grouped by trail and then written in the diary's order
 * of trails by WriteRaces. A closing line counts the entries written, and is left out when there
 * are none.
 */
#include "reports/training/entry_reports.h"
#include "reports/training/ride_totals.h"
#include "util/date_text.h"
#include "util/number_text.h"
#include "util/text.h"

namespace {

constexpr int kTableWidth = 74;
constexpr ReportColumn kColumns[] = {{18, Align::Left}, {10}, {10}, {10}, {10}, {16}};

void WriteRaces(CReportText& out, const CTrail& trail, std::span<const CEntry* const> races)
{
    out.Line("Trail: ", trail.GetName());
    out.Line();
    out.Row(kColumns, {"Date", "Starters", "Finishers", "Position", "My time", "Winning time"});
    out.Rule('-', kTableWidth);
    for (const CEntry* race : races) {
        const CEntryResult& result = *race->GetResult();
        // The position of a race that was not finished is replaced by a text. Naming Piece makes
        // both arms of the choice one type.
        out.Row(kColumns, {FormatDate(race->GetDate()), result.GetStarters(), result.GetFinishers(),
                           result.IsDroppedOut() ? Piece("n/a") : result.GetPosition(),
                           FormatSeconds(race->GetExerciseTime()), FormatSeconds(result.GetWinningTime())});
    }
    out.Rule('-', kTableWidth);
    out.Line();
}

} // namespace

void WriteRaceReport(CReportText& out, const CDiary& diary, const ReportOptions&)
{
    std::size_t written = 0;
    for (const Sport sport : kSports) {
        auto races = diary.Entries(sport).GetSelected();
        // WriteRaces dereferences the result without a test, so entries without one have to go
        // before the grouping.
        std::erase_if(races, [](const CEntry* entry) { return !entry->GetResult(); });
        const auto racesByTrail = GroupByObject(races, ObjectKind::Trail);
        for (const CTrail& trail : diary.trails) {
            const auto found = racesByTrail.find(trail.GetId());
            if (trail.GetSport() != sport || found == racesByTrail.end())
                continue;
            WriteRaces(out, trail, found->second);
            // Counts what is written, not what was selected: a race whose trail is not among the
            // diary's trails for this sport is in no table and not in the total.
            written += found->second.size();
        }
    }
    if (written > 0)
        out.Line("Total of ", CountOf(written, "training entry", "training entries"), " written.");
}
