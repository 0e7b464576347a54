/*
 * Carries a goal between its record and the dialog's form, and holds the rules on goal types, list
 * filters and week boundaries. The constructor of GoalForm reads a goal and StoreTo writes it
 * back. StoreTo checks nothing itself, so CheckGoal has to come first; it stops at the first
 * refusal and names the field concerned.
 */
#include "records/goals/goal_form.h"

#include "util/date_range.h"
#include "util/duration.h"
#include "util/number_text.h"
#include "util/week.h"

namespace {

Verdict CheckPeriod(const GoalForm& form)
{
    if (Verdict refusal = CheckDateRange(form.from, form.to, BoxIcon::Exclamation))
        return refusal;
    // AlignToStartOfWeek and AlignToEndOfWeek stay within the year of their date, so aligning both
    // ends does not break this rule.
    if (IsWeeklyGoal(form.type) && form.from.GetYear() != form.to.GetYear())
        return Refusal{"from", Msg::GoalDatesNotInSameYear};
    if (IsWeeklyGoal(form.type) && form.from == form.to)
        return Refusal{"to", Msg::GoalDatesEqual};
    return {};
}

GoalState GetOnlyState(GoalFilter filter)
{
    // GoalFilter::All would come out as Active, so callers have to deal with it beforehand.
    return filter == GoalFilter::Old ? GoalState::Old : GoalState::Active;
}

} // namespace

bool IsWeeklyGoal(GoalType type)
{
    return HasMarker(type) || type == GoalType::WeeklyTotalTime;
}

bool PassesFilter(const CGoal& goal, GoalFilter filter)
{
    return filter == GoalFilter::All || goal.GetState() == GetOnlyState(filter);
}

void SelectGoals(CGoalList& goals, GoalFilter filter)
{
    goals.SetAllSelected(filter == GoalFilter::All);
    if (filter != GoalFilter::All)
        goals.SelectByState(GetOnlyState(filter));
}

// The one stored target fills both the distance and the time; GetTarget later reads the one that
// the type calls for.
GoalForm::GoalForm(const CGoal& goal, const CSelectList& groups)
    : type(goal.GetGoalType()), name(goal.GetName()), distance(goal.GetTarget()), time(FormatSeconds(goal.GetTarget())),
      useDistanceField(goal.UsesDistanceField()), count(static_cast<std::uint16_t>(goal.GetCount())),
      marker(goal.GetMarker()), showEntries(goal.ShowsEntriesInReport()), from(goal.GetFromDate()),
      to(goal.GetToDate()), objectIds(goal.GetObjectIds()), groupInAnalysis(goal.UsesSelectGroupInAnalysis()),
      groupInCalendar(goal.UsesSelectGroupInCalendar()), description(goal.GetDescription())
{
    // A group that is gone or belongs to another sport leaves selectGroupId at 0. StoreTo then
    // writes that 0 and switches both group options off.
    const CSelectGroup* group = groups.FindById(goal.GetSelectGroupId());
    if (group && group->GetSport() == Sport::Bicycle)
        selectGroupId = group->GetId();
}

// Leaves the goal's type and distance unit untouched; NewGoal sets both for a new goal.
void GoalForm::StoreTo(CGoal& goal) const
{
    goal.SetName(name);
    goal.SetTarget(GetTarget());
    goal.SetUseDistanceField(useDistanceField);
    goal.SetCount(count);
    goal.SetMarker(marker);
    goal.SetShowEntriesInReport(showEntries);
    goal.SetFromDate(from);
    goal.SetToDate(to);
    // The old references have to go first, or ones removed in the form would survive beside the
    // new.
    goal.ClearObjectIds();
    for (const Id id : objectIds)
        goal.AddObjectId(id);
    goal.SetSelectGroupId(selectGroupId);
    goal.SetUseSelectGroupInAnalysis(selectGroupId != 0 && groupInAnalysis);
    goal.SetUseSelectGroupInCalendar(selectGroupId != 0 && groupInCalendar);
    goal.SetDescription(description);
}

float GoalForm::GetTarget() const
{
    return IsTimeGoal(type) ? ParseDuration(time).value_or(0.0f) : distance;
}

Verdict CheckGoal(const GoalForm& form)
{
    if (Verdict refusal = CheckName(form.name, "goal"))
        return refusal;
    // Negated so that NaN, which fails any comparison, is refused as well. A time that cannot be
    // read arrives as 0 and is refused here too.
    if (!(form.GetTarget() > 0.0f))
        return Refusal{"target", Message(Msg::MustBeAboveZero, IsTimeGoal(form.type) ? "Time" : "Distance")};
    if (Verdict refusal = CheckPeriod(form))
        return refusal;
    if (form.type == GoalType::LongTrainings && form.count == 0)
        return Refusal{"count", Message(Msg::MustBeAboveZero, "Count")};
    if (GetGoalObjectKind(form.type) != ObjectKind::None && form.objectIds.empty())
        return Refusal{"references", Msg::MustSelectReference};
    return {};
}

std::unique_ptr<CGoal> NewGoal(GoalType type, const CSetup& setup)
{
    auto goal = std::make_unique<CGoal>();
    goal->SetGoalType(type);
    goal->SetDistanceUnit(setup.GetUnit(UnitKind::Distance));
    goal->SetUseDistanceField(setup.IsOptionSet(Option::AnalyseGoalsByDistanceField));
    return goal;
}

CDate AlignToStartOfWeek(CDate date)
{
    const CDate start = StartOfWeek(date);
    // If weeks start on Monday, 1 January 2025 has its week's start on 30 December 2024, so the
    // result is 6 January 2025, which lies after the date given.
    return start.GetYear() == date.GetYear() ? start : start + kDaysPerWeek;
}

CDate AlignToEndOfWeek(CDate date)
{
    const CDate end = EndOfWeek(date);
    // With weeks ending on Sunday, 31 December 2025 would give 4 January 2026, so the result is 28
    // December 2025.
    return end.GetYear() == date.GetYear() ? end : end - kDaysPerWeek;
}
