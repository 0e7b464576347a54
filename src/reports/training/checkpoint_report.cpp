/*
 * Prints a table of passing times for each bicycle trail whose selected rides have checkpoints.
 * The rides are grouped by trail, then the checkpoints of a trail's rides are merged into one
 * list, which gives the columns while the rides give the rows. That list must be complete before
 * the table is built, since the constructor fixes the number and width of the columns. The spread
 * of a checkpoint comes from the list; that of the whole rides is gathered while the rows are
 * written.
 */
#include "reports/training/checkpoint_times.h"
#include "reports/training/entry_reports.h"
#include "reports/training/ride_totals.h"
#include "util/number_text.h"
#include "util/string_table.h"
#include "util/text.h"

namespace {

constexpr int kLabelWidth = 9;
constexpr const char* kNoTime = "n/a";

/// In the order of `TextList::CheckpointSummaryLabels`, where the label of the count follows them.
constexpr std::array kSpreadRows = {&CTimeSpread::GetShortestTime, &CTimeSpread::GetAverageTime,
                                    &CTimeSpread::GetLongestTime};

/// The table of one trail: a column to a checkpoint and one for the end of the trail, a row to a ride.
class CCheckpointTable
{
public:
    // The column for the end of the trail keeps the divisor above zero. Three checkpoints make 4
    // columns, and 64 / 4 = 16 is lowered to 15; nine make 10 columns, where 6 is raised to 9 and
    // the table grows beyond 64. `m_columns` must stay declared before `m_columnWidth`, which is
    // computed from it.
    CCheckpointTable(CReportText& out, const CCheckPointTimeList& checkPoints)
        : m_out(out), m_checkPoints(checkPoints), m_columns(static_cast<int>(checkPoints.size()) + 1),
          m_columnWidth(std::clamp(64 / m_columns, 9, 15))
    {}

    void Write(const CSetup& setup, const Rides& rides) const
    {
        WriteHead(setup);
        WriteRule('-');
        CTimeSpread exerciseTimes;
        for (const CBikeEntry* ride : rides) {
            WriteRide(*ride);
            exerciseTimes.Add(ride->GetExerciseTime());
        }
        WriteRule('-');
        // For a single ride, the shortest, average and longest time would just repeat its row.
        if (rides.size() > 1)
            for (std::size_t row = 0; row < kSpreadRows.size(); ++row)
                WriteSpreadRow(row, exerciseTimes);
        m_out.Line(GetLabel(kSpreadRows.size()), rides.size());
        WriteRule('=');
    }

private:
    static std::string GetLabel(std::size_t row)
    {
        return ListItem(TextList::CheckpointSummaryLabels, static_cast<int>(row));
    }

    std::string Cell(const Piece& piece) const { return Right(piece, m_columnWidth); }
    // 14 is the 9 of the label column plus 5, which is what a blank and a two-letter unit in
    // brackets take after "EOT".
    void WriteRule(char character) const { m_out.Rule(character, m_columns * m_columnWidth + 14); }

    void WriteHead(const CSetup& setup) const
    {
        m_out.Write(Left("Date", kLabelWidth));
        for (const CCheckPointTime& point : m_checkPoints)
            m_out.Write(Cell(Decimals(point.GetDistanceIn(setup.GetUnit(UnitKind::Distance)))));
        m_out.Line(Cell("EOT"), " (", setup.GetUnitName(UnitKind::Distance), ")");
        m_out.Write(Blanks(kLabelWidth));
        // One character less than the column, so that neighbouring names do not run together.
        for (const CCheckPointTime& point : m_checkPoints)
            m_out.Write(Cell(Cut(point.GetName(), m_columnWidth - 1)));
        m_out.Line();
    }

    void WriteRide(const CBikeEntry& ride) const
    {
        m_out.Write(Left(ride.GetDateText(), kLabelWidth));
        for (const CCheckPointTime& point : m_checkPoints) {
            // "-" means that the ride has no such checkpoint, "n/a" that it has one, but without a
            // time above zero.
            const std::optional<float> time = point.GetPassingTime(ride);
            m_out.Write(Cell(!time ? "-" : *time > 0.0f ? FormatSeconds(*time) : kNoTime));
        }
        m_out.Line(Cell(FormatSeconds(ride.GetExerciseTime())));
    }

    void WriteSpreadRow(std::size_t row, const CTimeSpread& exerciseTimes) const
    {
        const auto cell = [&](const CTimeSpread& times) {
            return Cell(times.IsEmpty() ? kNoTime : FormatSeconds((times.*kSpreadRows[row])()));
        };
        m_out.Write(Left(GetLabel(row), kLabelWidth));
        for (const CCheckPointTime& point : m_checkPoints)
            m_out.Write(cell(point.GetSpread()));
        m_out.Line(cell(exerciseTimes));
    }

    CReportText& m_out;
    const CCheckPointTimeList& m_checkPoints;
    int m_columns;
    int m_columnWidth;
};

} // namespace

void WriteCheckpointReport(CReportText& out, const CDiary& diary, const ReportOptions& options)
{
    // Not const, because the lookup by trail id below adds an empty group for a trail without
    // selected rides. Such a group yields no checkpoints and is skipped.
    auto ridesByTrail = GroupByObject(diary.bikeEntries.GetSelected(), ObjectKind::Trail);
    for (const CTrail& trail : diary.trails) {
        if (trail.GetSport() != Sport::Bicycle)
            continue;
        // The oldest ride names a checkpoint, whichever way the table runs.
        Rides& rides = ridesByTrail[trail.GetId()];
        CCheckPointTimeList checkPoints;
        for (const CBikeEntry* ride : rides)
            checkPoints.AddEntry(*ride);
        if (checkPoints.empty())
            continue;
        // This moves only pointers. The passing times are keyed by the addresses of the rides, so
        // they are still found.
        if (options.order == DateOrder::Descending)
            std::ranges::reverse(rides);

        out.Line();
        out.Line("Trail name: ", trail.GetName());
        CCheckpointTable(out, checkPoints).Write(diary.setup, rides);
    }
}
