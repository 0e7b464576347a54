#pragma once

#include "model/diary.h"
#include "util/message_box.h"

/// The target is for each week of the period, not for the whole of it.
bool IsWeeklyGoal(GoalType type);

/// Which goals are listed or analysed, by the numbers that a diary's settings hold.
enum class GoalFilter : std::uint16_t { Old = 599, Active, All };

bool PassesFilter(const CGoal& goal, GoalFilter filter);
/// Selects exactly the goals that pass.
void SelectGoals(CGoalList& goals, GoalFilter filter);

/// A goal as its dialog shows it.
struct GoalForm
{
    /// A select group that is not on offer in the list is shown as none.
    GoalForm(const CGoal& goal, const CSelectList& groups);
    void StoreTo(CGoal& goal) const;
    /// The distance or the seconds, as the type has it; 0 for a time that cannot be read.
    float GetTarget() const;

    GoalType type;
    std::string name;
    float distance;
    std::string time;
    bool useDistanceField;
    std::uint16_t count;
    std::uint16_t marker;
    bool showEntries;
    CDate from;
    CDate to;
    std::vector<Id> objectIds;
    Id selectGroupId = 0;
    bool groupInAnalysis;
    bool groupInCalendar;
    std::string description;
};

Verdict CheckGoal(const GoalForm& form);

/// With the diary's distance unit, and its choice between distance field and ODO values.
std::unique_ptr<CGoal> NewGoal(GoalType type, const CSetup& setup);

/// The first or the last day of the date's week; of the neighbouring week where that day lies in another year.
CDate AlignToStartOfWeek(CDate date);
CDate AlignToEndOfWeek(CDate date);
