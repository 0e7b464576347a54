#pragma once

#include "model/diary.h"
#include "util/regression.h"
#include "util/week.h"

#include <map>

/// What was done towards a weekly goal in one week.
struct GoalWeek
{
    double distance = 0.0;
    double time = 0.0;
    int count = 0;
    /// The day on which the week's sum reached the target; missing when it did not.
    CDate reached;
};

/// Measures a goal against the selected entries of its period, or against its select group's rides if it says so.
///
/// A weekly goal fills the weeks, any other the totals. Distances are in the diary's unit, times in seconds.
class CGoalAnalysis
{
public:
    CGoalAnalysis(const CDiary& diary, const CGoal& goal);

    /// The period of a weekly goal makes no sense, as only a damaged file can have it.
    bool HasFailed() const { return m_failed; }
    /// Null unless it stood in for the selection.
    const CSelectGroup* GetSelectGroup() const { return m_group; }

    float GetTarget() const { return m_target; }
    /// Of a distance and a time, the one that the target is about.
    double Measure(double distance, double time) const { return IsTimeGoal(m_goal.GetGoalType()) ? time : distance; }
    /// By how much the value exceeds the target; negative when it falls short.
    double GetSurplus(double value) const;
    /// From the distance field or the ODO values, as the goal has it.
    float GetDistanceOf(const CEntry& entry) const;

    double GetTotalDistance() const { return m_totalDistance; }
    double GetTotalTime() const { return m_totalTime; }
    int GetCount() const { return static_cast<int>(m_counted.size()); }
    const std::vector<const CEntry*>& GetCountedEntries() const { return m_counted; }
    /// Of the running total that the target is about, over the days.
    const CRegression& GetRegression() const { return m_regression; }

    /// Empty when the diary has no entry yet from the goal's first day on.
    const CWeekRange& GetWeeks() const { return m_weeks; }
    GoalWeek GetWeekSummary(int index) const;

private:
    std::vector<Sport> GetSports() const;
    /// In the order of their dates.
    std::vector<const CEntry*> CollectEntries(const CDiary& diary) const;
    bool BuildWeekTable(const CDiary& diary);
    void AddToWeek(const CEntry& entry);
    void AddToTotals(const CEntry& entry);
    void AddRegressionPoint(CDate date) { m_regression.AddDate(date, Measure(m_totalDistance, m_totalTime)); }

    const CGoal& m_goal;
    const CSelectGroup* m_group;
    Unit m_unit;
    float m_target;
    bool m_failed = false;

    double m_totalDistance = 0.0;
    double m_totalTime = 0.0;
    std::vector<const CEntry*> m_counted;
    CRegression m_regression;

    CWeekRange m_weeks;
    std::map<int, GoalWeek> m_weekTable; ///< By index; without the empty weeks.
};
