/*
 * Gathers the entries that count towards a goal and adds them up, per week for a weekly goal, as
 * running totals with a regression for the others. The constructor does the work: CollectEntries
 * applies the period, the selection or group and the referred objects, and what it returns goes
 * through AddToWeek or AddToTotals. The accessors then read the results. The analysis keeps a
 * reference to the goal and pointers into the diary, so both must outlive it.
 */
#include "records/goals/goal_analysis.h"

#include "records/goals/goal_form.h"

namespace {

/// Distances are stored, and converted between units, in single precision. What that loses must not decide a goal.
constexpr double kDistanceTolerance = 1.0e-6;
/// No other dates can be typed. From one far outside them there would be millions of weeks to list.
constexpr DateParts kEarliestDate{1901, 1, 1};
constexpr DateParts kLatestDate{9999, 12, 31};

} // namespace

// Members are initialised in the order of their declaration, so m_unit has to stay declared before
// m_target, which is converted to it.
CGoalAnalysis::CGoalAnalysis(const CDiary& diary, const CGoal& goal)
    : m_goal(goal),
      m_group(goal.UsesSelectGroupInAnalysis() ? diary.selectGroups.FindById(goal.GetSelectGroupId()) : nullptr),
      m_unit(diary.setup.GetUnit(UnitKind::Distance)), m_target(goal.GetTargetInUnit(m_unit))
{
    if (IsWeeklyGoal(goal.GetGoalType())) {
        m_failed = !BuildWeekTable(diary);
        return;
    }
    m_regression.SetReferenceDate(goal.GetFromDate());
    // A LongTrainings goal takes a ride only if it reaches the target distance by itself; its sum
    // plays no part in that.
    for (const CEntry* entry : CollectEntries(diary))
        if (goal.GetGoalType() != GoalType::LongTrainings || GetSurplus(GetDistanceOf(*entry)) >= 0.0)
            AddToTotals(*entry);
    // The days since the last ride count against the estimate.
    const CDate today = CDate::Today();
    if (!m_counted.empty() && m_counted.back()->GetDate() < today && goal.GetState() == GoalState::Active)
        AddRegressionPoint(today);
}

double CGoalAnalysis::GetSurplus(double value) const
{
    // A distance within a millionth of the target counts as exactly met: for a target of 100, a
    // sum of 99.99995 gives 0.0 instead of a shortfall. Times are compared without any tolerance.
    const double surplus = value - m_target;
    return !IsTimeGoal(m_goal.GetGoalType()) && std::abs(surplus) <= kDistanceTolerance * m_target ? 0.0 : surplus;
}

float CGoalAnalysis::GetDistanceOf(const CEntry& entry) const
{
    return m_goal.UsesDistanceField() ? entry.GetDistanceIn(m_unit) : entry.GetOdoDistanceIn(m_unit);
}

GoalWeek CGoalAnalysis::GetWeekSummary(int index) const
{
    const auto found = m_weekTable.find(index);
    return found == m_weekTable.end() ? GoalWeek{} : found->second;
}

std::vector<Sport> CGoalAnalysis::GetSports() const
{
    if (m_goal.GetGoalType() == GoalType::WeeklyTotalTime)
        return {kSports.begin(), kSports.end()};
    return {Sport::Bicycle};
}

std::vector<const CEntry*> CGoalAnalysis::CollectEntries(const CDiary& diary) const
{
    const ObjectKind kind = GetGoalObjectKind(m_goal.GetGoalType());
    // The extra slot lets the largest Id be used as an index too.
    std::vector<bool> isReferred(std::numeric_limits<Id>::max() + 1);
    for (const Id id : m_goal.GetObjectIds())
        isReferred[id] = true;
    const auto counts = [&](const CEntry& entry) {
        // As everywhere, a group that never had room for an entry leaves the selection as it is.
        const bool byGroup = m_group && m_group->GetWordCount() > 0 && entry.GetSport() == Sport::Bicycle;
        // For a WeeklyTotalTime goal with a usable group, rides go by the group while entries of
        // the other sports still go by their own selection.
        return (byGroup ? m_group->IsSet(entry.GetId()) : entry.IsSelected()) &&
               (kind == ObjectKind::None || isReferred[entry.GetObjectId(kind)]);
    };

    std::vector<const CEntry*> entries;
    for (const Sport sport : GetSports()) {
        const auto earlierSports = std::ssize(entries);
        for (const CEntry& entry : diary.Entries(sport).Between(m_goal.GetFromDate(), m_goal.GetToDate()))
            if (counts(entry))
                entries.push_back(&entry);
        // Merges the sport just appended into those before it; both parts must already be in date
        // order. The border is kept as a count because push_back may invalidate iterators.
        std::ranges::inplace_merge(entries, entries.begin() + earlierSports, {}, &CEntry::GetDate);
    }
    return entries;
}

bool CGoalAnalysis::BuildWeekTable(const CDiary& diary)
{
    const CDate from = m_goal.GetFromDate();
    const auto hasBegun = [&](Sport sport) {
        return diary.Entries(sport).FindFirstFrom(from) < diary.Entries(sport).size();
    };
    // Without entries from the first day on, m_weeks stays empty and this is no failure. It is
    // tested before the period is, so a senseless period goes unreported in that case.
    if (std::ranges::none_of(GetSports(), hasBegun))
        return true;
    m_weeks = CWeekRange(from, m_goal.GetToDate());
    if (m_weeks.GetCount() <= 0 || from < CDate(kEarliestDate) || from > CDate(kLatestDate))
        return false;
    for (const CEntry* entry : CollectEntries(diary))
        AddToWeek(*entry);
    return true;
}

void CGoalAnalysis::AddToWeek(const CEntry& entry)
{
    GoalWeek& week = m_weekTable[m_weeks.IndexOf(entry.GetDate())];
    week.distance += GetDistanceOf(entry);
    week.time += entry.GetExerciseTime();
    ++week.count;
    // Entries arrive in date order and the date is set once, so it is the day the sum first got
    // there. With a target of 100 and rides of 60 on Monday and 50 on Wednesday, it is Wednesday.
    if (!week.reached.IsSet() && GetSurplus(Measure(week.distance, week.time)) >= 0.0)
        week.reached = entry.GetDate();
}

void CGoalAnalysis::AddToTotals(const CEntry& entry)
{
    m_totalDistance += GetDistanceOf(entry);
    m_totalTime += entry.GetExerciseTime();
    m_counted.push_back(&entry);
    // Must follow the two additions, as the point is made from the totals.
    AddRegressionPoint(entry.GetDate());
}
