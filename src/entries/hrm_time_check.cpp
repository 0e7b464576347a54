/*
 * Builds a table that sets an entry's heart rate figures against the goals of its training type.
 * Times over, within and under the target zone become percentages of the total zone time, and the
 * average rate becomes a percentage deviation from the expected one. The training type classifies
 * each percentage, and the class picks the status text. The conditions at the start of
 * CompareWithZoneGoals protect the later steps, which divide by the total and dereference the
 * type.
 */
#include "entries/hrm_time_check.h"

#include "util/number_text.h"
#include "util/string_table.h"

namespace {

// The values are positions in the label list, so their order matters; 3 is left out on purpose of
// the numbering.
enum Label { TimeOver, TimeWithin, TimeUnder, AverageRate = 4, Used, InPercent, Goal, Status };

constexpr const char* kPlusMinus = "\xB1";

std::string TextOf(Label label)
{
    return ListItem(TextList::ZoneAnalysisLabels, label);
}

std::string StatusOf(const CTraining& type, float percent, GoalRange range)
{
    // The shift by one turns the class into a list position, so a class of -1 asks for item 0.
    return ListItem(TextList::ZoneStatuses, static_cast<int>(type.ClassifyPercent(percent, range)) + 1);
}

Cells DescribeAverageRate(const CTraining& type, int rate)
{
    const float expected = type.GetAverageRate();
    Cells row{TextOf(AverageRate), std::to_string(rate), "n/a",
              FormatTenths(expected) + ' ' + kPlusMinus + FormatTenths(type.GetDeviation()), "n/a"};
    // Without an expected rate there is nothing to divide by, and both cells keep their "n/a". A
    // rate of 165 where 150 is expected deviates by 10 percent.
    if (expected > 0.0f) {
        const float deviation = (static_cast<float>(rate) - expected) * 100.0f / expected;
        row[2] = FormatTenths(deviation);
        row[4] = StatusOf(type, deviation, GoalRange::Deviation);
    }
    return row;
}

} // namespace

std::optional<Table> CompareWithZoneGoals(const CDiary& diary, const CEntry& entry)
{
    const CTraining* type = diary.trainingTypes.FindTraining(entry.GetTrainingTypeId());
    const float total = entry.GetHrmTotalTime();
    if (!diary.entryOptions.Get(entry.GetSport()).checkHrmType || total <= 0.0f || !type ||
        type->IsTargetZoneGoalDisabled())
        return std::nullopt;

    const auto zone = [&](Label label, float time, GoalRange range, float least, float most) {
        // 600 seconds out of 2400 make a share of 25 percent, which is what the goal limits are
        // compared with.
        const float share = time * 100.0f / total;
        return Cells{TextOf(label), FormatSeconds(time, true), FormatTenths(share),
                     FormatTenths(least) + " - " + FormatTenths(most), StatusOf(*type, share, range)};
    };
    // Each row needs five cells to match the columns. The blank row sets the average rate apart
    // from the times.
    return Table{.columns = {{"", Align::Left, 1300},
                             {TextOf(Used), Align::Right, 950},
                             {TextOf(InPercent), Align::Right, 950},
                             {TextOf(Goal), Align::Right, 1400},
                             {TextOf(Status), Align::Right, 1000}},
                 .rows = {zone(TimeOver, entry.GetHrmTimeOver(), GoalRange::TimeOver, type->GetTimeOverMin(),
                               type->GetTimeOverMax()),
                          zone(TimeWithin, entry.GetHrmTimeWithin(), GoalRange::TimeWithin, type->GetTimeWithinMin(),
                               type->GetTimeWithinMax()),
                          zone(TimeUnder, entry.GetHrmTimeUnder(), GoalRange::TimeUnder, type->GetTimeUnderMin(),
                               type->GetTimeUnderMax()),
                          Cells(5), DescribeAverageRate(*type, entry.GetAverageRate())},
                 .fixedColumns = 1};
}
