/*
 * Builds the choices for goal types and goal filters with the enum values as keys, sorting the
 * types by their text and leaving the filters in a fixed order.
 */
#include "records/dialogs/goals/goal_choices.h"

#include "records/goals/goal_form.h"

Choices GoalTypeChoices()
{
    Choices choices;
    for (const GoalType type : kGoalTypes)
        choices.emplace_back(CGoal::TypeName(type), type);
    std::ranges::sort(choices, {}, &Choice::text);
    return choices;
}

Choices GoalFilterChoices()
{
    return {
        {"Old goals only", GoalFilter::Old}, {"Active goals only", GoalFilter::Active}, {"All goals", GoalFilter::All}};
}
