#pragma once

#include "model/diary.h"
#include "reports/frame/report_text.h"

#include <set>

struct GoalReportOptions
{
    std::set<GoalType> types{kGoalTypes.begin(), kGoalTypes.end()};
    bool printDescriptions = false;
};

struct GoalReportOutcome
{
    int analysed = 0;
    int reached = 0;
    /// Some goal could not be analysed.
    bool failed = false;
};

/// Writes all that follows the header, on the selected goals of the chosen types. It copes with any diary.
GoalReportOutcome WriteGoalAnalyseReport(CReportText& out, const CDiary& diary, const GoalReportOptions& options = {});
