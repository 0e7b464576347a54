/*
 * Gives the statistics tests direct access to the data behind a chart, and a fixture that can load
 * a sample diary.
 */
#pragma once

#include "stats/figures.h"
#include "support/samples.h"
#include "support/ui/feature_test.h"
#include "ui/chart/chart_view.h"

using Values = std::vector<std::optional<double>>;

inline const Chart& ChartOf(const Driver& ui)
{
    return ui.Find<CChartView>("chart").GetChart();
}

// A missing value counts as zero, so an empty series sums to 0.
inline double SumOf(const ChartSeries& series)
{
    double sum = 0.0;
    for (const std::optional<double>& value : series.values)
        sum += value.value_or(0.0);
    return sum;
}

/// The fixture of the statistics views.
class CViewTest : public CFeatureTest
{
protected:
    void LoadThreeYears()
    {
        LoadSample(diary, "three-years.KDZ");
        // Selecting everything makes the figures independent of the selection stored in the
        // sample.
        for (const Sport sport : kSports)
            diary.Entries(sport).SetAllSelected(true);
    }
};
