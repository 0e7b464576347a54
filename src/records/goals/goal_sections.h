#pragma once

#include "records/goals/goal_analysis.h"
#include "reports/frame/report_text.h"

/// Writes how a goal's analysis compares with its target, as its type has it. True when the goal is reached.
bool WriteGoalSection(CReportText& out, const CDiary& diary, const CGoal& goal, const CGoalAnalysis& analysis);
