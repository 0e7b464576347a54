/*
 * Writes the goal report as text: a warning if some rides are not selected, a block for each goal
 * that is selected and of a chosen type, and a closing tally. A block holds the goal's definition,
 * its referred objects and its result. For the result a CGoalAnalysis is built per goal, and
 * WriteGoalSection turns it into text and tells whether the goal is reached.
 */
#include "records/goals/goal_report.h"

#include "records/goals/goal_sections.h"
#include "util/date_text.h"
#include "util/text.h"

namespace {

void WriteSelectionWarning(CReportText& out, const CBikeEntryList& rides)
{
    const int selected = rides.CountSelected();
    // Also true of a diary without rides, where both numbers are 0.
    if (selected == std::ssize(rides))
        return;
    out.Line("Warning: Only ", selected, " out of ", rides.size(), " training entries where selected.");
    out.Line();
}

void WriteDefinition(CReportText& out, const CGoal& goal, const CSelectGroup* group, const GoalReportOptions& options)
{
    out.Rule('-');
    out.Line("Analysing goal  : ", goal.GetName());
    out.Line("Goal type       : ", goal.GetTypeName());
    out.Line("Training period : ", FormatDate(goal.GetFromDate()), " - ", FormatDate(goal.GetToDate()));
    if (group)
        out.Line("Select group    : ", group->GetName());
    if (options.printDescriptions && !goal.GetDescription().empty()) {
        out.Line("Description text:");
        WriteDescriptionText(out, goal.GetDescription());
        out.Line();
    }
}

void WriteObjects(CReportText& out, const CDiary& diary, const CGoal& goal)
{
    const ObjectKind kind = GetGoalObjectKind(goal.GetGoalType());
    switch (kind) {
    case ObjectKind::Bike: out.Line("Bikes           :"); break;
    case ObjectKind::TrainingType: out.Line("Training types  :"); break;
    case ObjectKind::Trail: out.Line("Trails          :"); break;
    // Goal types that refer to no objects get no heading either.
    default: return;
    }
    // Ids that are no longer found in the diary are passed over without a line.
    for (const Id id : goal.GetObjectIds())
        if (const CKadzObject* object = diary.Objects(kind).FindById(id))
            out.Line("\t", object->GetName());
}

void WriteOutcome(CReportText& out, const GoalReportOutcome& outcome, std::size_t defined)
{
    out.Line();
    out.Rule('*');
    // Failed goals are not in the analysed number, so they are not reported as missed. With 10
    // goals defined, 4 selected, 1 of these failed and 2 reached, this gives 3 out of 10 analysed,
    // 2 reached and 1 not reached.
    out.Line(outcome.analysed, " out of ", CountOf(defined, "defined goal"), " analysed.");
    out.Line(CountOf(outcome.reached, "goal"), " reached and ", CountOf(outcome.analysed - outcome.reached, "goal"),
             " not reached.");
    out.Rule('*');
}

} // namespace

GoalReportOutcome WriteGoalAnalyseReport(CReportText& out, const CDiary& diary, const GoalReportOptions& options)
{
    GoalReportOutcome outcome;
    WriteSelectionWarning(out, diary.bikeEntries);
    for (const CGoal& goal : diary.goals) {
        if (!goal.IsSelected() || !options.types.contains(goal.GetGoalType()))
            continue;
        const CGoalAnalysis analysis(diary, goal);
        WriteDefinition(out, goal, analysis.GetSelectGroup(), options);
        WriteObjects(out, diary, goal);
        // A failure ends this goal's block but not the report; the caller learns of it from the
        // outcome.
        if (analysis.HasFailed()) {
            out.Line("ERROR: Data collection failed!");
            outcome.failed = true;
        } else {
            ++outcome.analysed;
            outcome.reached += WriteGoalSection(out, diary, goal, analysis) ? 1 : 0;
            out.Rule('=');
        }
        out.Line();
    }
    WriteOutcome(out, outcome, diary.goals.size());
    return outcome;
}
