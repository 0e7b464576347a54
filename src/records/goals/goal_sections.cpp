/*
 * Turns a finished analysis into the result part of a goal's report. WriteGoalSection picks one of
 * four layouts by goal type: a total distance, a total time, a number of long rides, or a table of
 * weeks. The two totals end in WritePeriodResult, which may add an estimated date, and the table
 * ends in WriteWeeklyResult, which judges the weekly average. The return value passed up from them
 * says whether the goal is reached.
 */
#include "records/goals/goal_sections.h"

#include "util/date_style.h"
#include "util/date_text.h"
#include "util/number_text.h"
#include "util/numbers.h"
#include "util/text.h"

namespace {

constexpr int kLeastEntriesForEstimate = 3;
constexpr int kWeekTableWidth = 58;
constexpr int kEntryListWidth = 79;
constexpr int kTrailWidth = 44;
// The order must match the titles and the cells that WriteGoalEntryList passes.
constexpr std::array<ReportColumn, 5> kEntryColumns = {{{10, Align::Left}, {kTrailWidth, Align::Left}, {10}, {8}, {6}}};

std::string Time(double seconds)
{
    return FormatSeconds(static_cast<float>(seconds));
}

std::string TimeWithHours(double seconds)
{
    return FormatSeconds(static_cast<float>(seconds), true);
}

std::string ShortenedTrailName(const CTrail* trail)
{
    // An entry whose trail is not found gets an empty cell.
    if (!trail)
        return {};
    const std::string& name = trail->GetName();
    // A longer name is cut at 40 and gets three dots, so it takes 43 of the 44 places; a name of
    // exactly 44 stays whole.
    return name.size() > kTrailWidth ? Cut(name, kTrailWidth - 4) + "..." : name;
}

// Keeps references to all it is given, so it must not outlive the call that supplies them. The
// flag m_isTime decides whether amounts are written as times or as distances.
class CGoalSection
{
public:
    CGoalSection(CReportText& out, const CDiary& diary, const CGoal& goal, const CGoalAnalysis& analysis)
        : m_out(out), m_diary(diary), m_goal(goal), m_analysis(analysis), m_isTime(IsTimeGoal(goal.GetGoalType()))
    {}

    bool WriteGoalDistanceSection()
    {
        m_out.Line("Desired distance  : ", Distance(m_analysis.GetTarget()), " using the ", GetFieldText());
        WriteGoalEntryList();
        m_out.Line("Training distance : ", Distance(m_analysis.GetTotalDistance()));
        return WritePeriodResult(m_analysis.GetTotalDistance());
    }

    bool WriteGoalTimeSection()
    {
        m_out.Line("Desired time      : ", TimeWithHours(m_analysis.GetTarget()));
        WriteGoalEntryList();
        m_out.Line("Training time     : ", TimeWithHours(m_analysis.GetTotalTime()));
        return WritePeriodResult(m_analysis.GetTotalTime());
    }

    bool WriteGoalCountSection()
    {
        m_out.Line("Desired no. of trainings : ", m_goal.GetCount(), " over ", Distance(m_analysis.GetTarget()),
                   " using the ", GetFieldText());
        WriteGoalEntryList();
        m_out.Line("No. of training found    : ", m_analysis.GetCount());
        m_out.Line("Training distance        : ", Distance(m_analysis.GetTotalDistance()));
        // The number of rides alone decides. The analysis has already left out rides shorter than
        // the target, so the total distance above is just information, and no estimate is made for
        // this type.
        return m_analysis.GetCount() >= m_goal.GetCount();
    }

    /// The table runs up to this week, but shows at least the first.
    bool WriteWeeklySection(std::string_view titles)
    {
        const CWeekRange& weeks = m_analysis.GetWeeks();
        // In a period of 10 weeks, a day in the fourth has index 3 and gives 4 rows; a day after
        // the end gives 10. The check for a positive count comes first because std::clamp needs
        // its lower bound not to exceed the upper.
        const int found = weeks.GetCount() > 0 ? std::clamp(weeks.IndexOf(CDate::Today()) + 1, 1, weeks.GetCount()) : 0;
        double sum = 0.0;
        m_out.Line(titles);
        m_out.Rule('-', kWeekTableWidth);
        for (int index = 0; index < found; ++index) {
            const GoalWeek week = m_analysis.GetWeekSummary(index);
            // A week without entries adds 0 here but still counts in found, so idle weeks pull the
            // average down.
            sum += m_analysis.Measure(week.distance, week.time);
            WriteWeek(GetWeekNumber(weeks.GetFirstDay(index)), week);
        }
        m_out.Rule('-', kWeekTableWidth);
        // The test of found also guards the division by it in WriteWeeklyResult. Without weeks the
        // goal is not reached.
        return found > 0 && WriteWeeklyResult(sum, found);
    }

private:
    std::string Distance(double distance, int decimals = 1) const
    {
        return Decimals(distance, decimals) + " " + m_diary.setup.GetUnitName(UnitKind::Distance);
    }

    const char* GetFieldText() const { return m_goal.UsesDistanceField() ? "dst field" : "difference in ODO values"; }
    bool IsActive() const { return m_goal.GetState() == GoalState::Active; }

    void WriteGoalEntryList()
    {
        if (!m_goal.ShowsEntriesInReport())
            return;
        m_out.Row(kEntryColumns, {"Date", "Trail", "Time", "Dst", "Avs"});
        m_out.Rule('.', kEntryListWidth);
        for (const CEntry* entry : m_analysis.GetCountedEntries())
            m_out.Row(kEntryColumns,
                      {entry->GetDateText(), ShortenedTrailName(m_diary.trails.FindById(entry->GetTrailId())),
                       Time(entry->GetExerciseTime()), Decimals(m_analysis.GetDistanceOf(*entry)),
                       Decimals(entry->GetAverageSpeedIn(m_diary.setup.GetUnit(UnitKind::Speed)))});
        m_out.Rule('.', kEntryListWidth);
    }

    bool WritePeriodResult(double total)
    {
        // With a target of 200 and a total of 150 the surplus is -50, written as 50 missing and 25
        // %. The sign is turned in both numbers because the word before them already tells the
        // direction.
        const double surplus = m_analysis.GetSurplus(total);
        const bool reached = surplus >= 0.0;
        const std::string difference = m_isTime ? TimeWithHours(std::abs(surplus)) : Distance(std::abs(surplus));
        if (reached)
            m_out.Line("Passed goal       : ", difference);
        else
            m_out.Line("Missing           : ", difference, " (",
                       Decimals(Ratio(-100.0 * surplus, m_analysis.GetTarget())), " %)");
        m_out.Line("Training count    : ", m_analysis.GetCount());
        // The limit is on counted entries; the extra point that the analysis may add for today
        // does not help to reach it.
        if (!reached && IsActive() && m_analysis.GetCount() >= kLeastEntriesForEstimate)
            WriteGoalEstimate();
        return reached;
    }

    void WriteGoalEstimate()
    {
        const CDate date = m_analysis.GetRegression().GetDateForY(m_analysis.GetTarget());
        // The line may cross the target on a day already past although the total still falls
        // short. Such a date would contradict the missing amount just written, so nothing is said.
        if (date < CDate::Today())
            return;
        m_out.Line("The goal is estimated to be reached ", FormatDate(date), ",");
        const CDate end = m_goal.GetToDate();
        // Day numbers are taken as unsigned, so the earlier is subtracted from the later; the
        // other way round would wrap to a huge number. Which date comes first is compared again
        // for the wording.
        const std::uint32_t days = std::max(date, end).GetDayNumber() - std::min(date, end).GetDayNumber();
        if (days == 0)
            m_out.Line("which is on date!");
        else
            m_out.Line("which is ", CountOf(days, "day"), date > end ? " passed" : " before", " the goal's end-date.");
    }

    // The order of the cells depends on the goal type and has to follow the titles given in
    // WriteGoalSection: for a distance goal the difference stands before the training time, for a
    // time goal after it. WeeklyTotalTime has no distance cell.
    void WriteWeek(int number, const GoalWeek& week)
    {
        const auto cell = [this](const Piece& value, int width) { m_out.Write("  ", Right(value, width)); };
        const double surplus = m_analysis.GetSurplus(m_analysis.Measure(week.distance, week.time));
        m_out.Write(Left(number, 4));
        if (m_goal.GetGoalType() != GoalType::WeeklyTotalTime)
            cell(Decimals(week.distance, 2), 8);
        if (!m_isTime)
            cell(Decimals(surplus), 10);
        cell(Time(week.time), 13);
        if (m_isTime)
            cell(TimeWithHours(surplus), 10);
        cell(week.count, 5);
        m_out.Line(week.reached.IsSet() ? "  " + week.reached.Format(DateStyle().GetDateFormat()) : "");
    }

    bool WriteWeeklyResult(double sum, int found)
    {
        const auto amount = [this](double value) { return m_isTime ? Time(value) : Distance(value, 2); };
        const double target = m_analysis.GetTarget();
        // Needs at least one week, which the caller ensures.
        const double average = sum / found;
        const double surplus = m_analysis.GetSurplus(average);
        const int weekCount = m_goal.GetWeekCount();

        m_out.Line("Total of ", m_isTime ? Time(sum) : Distance(sum), " from ", CountOf(found, "week"), " found.");
        m_out.Line("Weekly average is ", amount(average), " which is ", amount(std::abs(surplus)),
                   surplus < 0.0 ? " less" : " more");
        m_out.Line("per week than your goal, which", m_goal.GetState() == GoalState::Old ? " was " : " is ",
                   m_isTime ? TimeWithHours(target) : amount(target), " per week.");
        // With 10 weeks, a target of 100 and a sum of 340 after 4 weeks, the average is 85, and
        // (1000 - 340) / 6 asks for 110 in each week left. The current week is already among those
        // found, so it is not one of them. Requiring weekCount to be above found keeps the divisor
        // positive.
        if (IsActive() && surplus < 0.0 && weekCount > found) {
            m_out.Line("For the remaining weeks, you need ", m_isTime ? "to train " : "", "at least ",
                       amount((weekCount * target - sum) / (weekCount - found)));
            m_out.Line("per week to reach the goal.");
        }
        if (!m_isTime)
            m_out.Line("The goal use the ", GetFieldText(), ".");
        // Judged by the average, not week by week: 80 and 120 reach a target of 100 although the
        // first week fell short.
        return surplus >= 0.0;
    }

    CReportText& m_out;
    const CDiary& m_diary;
    const CGoal& m_goal;
    const CGoalAnalysis& m_analysis;
    bool m_isTime;
};

} // namespace

bool WriteGoalSection(CReportText& out, const CDiary& diary, const CGoal& goal, const CGoalAnalysis& analysis)
{
    CGoalSection section(out, diary, goal, analysis);
    switch (goal.GetGoalType()) {
    case GoalType::LongTrainings: return section.WriteGoalCountSection();
    case GoalType::TrailTime: return section.WriteGoalTimeSection();
    case GoalType::WeeklyBikeDistance:
        return section.WriteWeeklySection("Week  Distance  Difference  Training time  Count  Reached");
    case GoalType::WeeklyBikeTime:
        return section.WriteWeeklySection("Week  Distance  Training time  Difference Count  Reached");
    case GoalType::WeeklyTotalTime:
        return section.WriteWeeklySection("Week  Training time  Difference  Count  Reached");
    // Takes the types not named above, which are measured by their total distance.
    default: return section.WriteGoalDistanceSection();
    }
}
