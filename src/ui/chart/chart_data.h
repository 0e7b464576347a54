#pragma once

#include "util/chart.h"
#include "util/chart_axis.h"

/// The value of a point, if it is set and a number that can be drawn.
std::optional<double> DrawableValue(const ChartSeries& series, std::size_t point);

struct DataPoint
{
    double x; ///< The point's position, or its index in a chart without a scale of positions.
    double y;
};

/// The points that can be drawn, from left to right.
std::vector<DataPoint> DrawablePoints(const Chart& chart, const ChartSeries& series);

/// A bar, or a piece of a stack, in the units of the value axis.
struct BarSpan
{
    std::size_t series;
    std::size_t point;
    double from;
    double to;
};

/// Every bar that has a length. Stacks grow away from zero: negative values downwards.
std::vector<BarSpan> BarSpans(const Chart& chart);

bool IsStacked(const Chart& chart);
bool ShowsPercentages(const Chart& chart);

/// The scale of the chart's values, where there is room for `maxSteps` steps.
CAxisScale ValueScale(const Chart& chart, int maxSteps);
Extent PositionExtent(const Chart& chart);
