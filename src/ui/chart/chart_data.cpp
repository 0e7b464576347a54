/*
 * Turns a chart's raw series into numbers that can be drawn, and derives the ranges of its axes
 * from them. DrawableValue is the gate that both DrawablePoints and BarSpans go through, so
 * missing and unusable values drop out before they reach a scale. ValueScale then measures the
 * ends of the bars or the heights of the points, so an axis fitted to the data takes stacks at
 * their full height.
 */
#include "ui/chart/chart_data.h"

#include "util/numbers.h"

#include <cmath>

namespace {

/// False for NaN and infinity, and for numbers so large that sums and differences of them might overflow.
bool IsDrawable(double value)
{
    // A comparison with NaN is false, so NaN needs no test of its own.
    return std::abs(value) <= std::numeric_limits<float>::max();
}

// Sizes are added without their signs, so that the shares of a mixed stack make up 100 together:
// 30 and -10 give 40, hence 75% and -25%.
double SumOfSizes(const Chart& chart, std::size_t point)
{
    double sum = 0.0;
    for (const ChartSeries& series : chart.series)
        sum += std::abs(DrawableValue(series, point).value_or(0.0));
    return sum;
}

std::vector<double> ValuesOnAxis(const Chart& chart)
{
    std::vector<double> values;
    // The far ends are enough, as a bar starts at zero or at the far end of an earlier one.
    if (chart.HasBars()) {
        for (const BarSpan& bar : BarSpans(chart))
            values.push_back(bar.to);
        return values;
    }
    for (const ChartSeries& series : chart.series)
        for (const DataPoint& point : DrawablePoints(chart, series))
            if (chart.type != ChartType::LogLine || point.y > 0.0)
                values.push_back(point.y);
    return values;
}

} // namespace

std::optional<double> DrawableValue(const ChartSeries& series, std::size_t point)
{
    if (point < series.values.size() && series.values[point] && IsDrawable(*series.values[point]))
        return series.values[point];
    return std::nullopt;
}

std::vector<DataPoint> DrawablePoints(const Chart& chart, const ChartSeries& series)
{
    const bool hasScale = chart.HasXScale();
    // A series may be shorter or longer than the list of positions: DrawableValue returns nothing
    // past its end, and surplus values are ignored.
    const std::size_t count = hasScale ? chart.xPositions.size() : series.values.size();
    std::vector<DataPoint> points;
    points.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double x = hasScale ? chart.xPositions[i] : static_cast<double>(i);
        if (const auto y = DrawableValue(series, i); y && IsDrawable(x))
            points.push_back({x, *y});
    }
    // A cloud looks the same in any order, and is the one kind whose points come unsorted by the thousand.
    if (chart.type != ChartType::Scatter && !std::ranges::is_sorted(points, {}, &DataPoint::x))
        std::ranges::stable_sort(points, {}, &DataPoint::x);
    return points;
}

bool IsStacked(const Chart& chart)
{
    return ShowsPercentages(chart) || (chart.HasBars() && chart.barLayout == BarLayout::Stacked);
}

bool ShowsPercentages(const Chart& chart)
{
    return chart.HasBars() && chart.barLayout == BarLayout::StackedPercent;
}

std::vector<BarSpan> BarSpans(const Chart& chart)
{
    std::vector<BarSpan> bars;
    for (std::size_t point = 0, count = chart.PointCount(); point < count; ++point) {
        const double factor = ShowsPercentages(chart) ? Ratio(100.0, SumOfSizes(chart, point)) : 1.0;
        double above = 0.0;
        double below = 0.0;
        for (std::size_t series = 0; series < chart.series.size(); ++series) {
            const double value = DrawableValue(chart.series[series], point).value_or(0.0) * factor;
            // Where a point's values are all zero, the product is zero or NaN whatever the factor
            // is, and both are skipped here.
            if (value == 0.0 || !IsDrawable(value))
                continue;
            // Each sign has a running end of its own: stacked, 3, -2 and 4 span 0 to 3, 0 to -2
            // and 3 to 7. Unstacked, both ends stay at zero.
            double& base = value > 0.0 ? above : below;
            bars.push_back({series, point, base, base + value});
            if (IsStacked(chart))
                base += value;
        }
    }
    return bars;
}

CAxisScale ValueScale(const Chart& chart, int maxSteps)
{
    const ValueAxis& axis = chart.valueAxis;
    // Fixed ends seldom fall on ticks, and too few ticks between them would leave the ends bare.
    maxSteps = std::min(maxSteps, axis.steps + (axis.range == AxisRange::Fixed ? axis.steps / 2 : 0));

    Extent extent;
    bool areCounts = true;
    for (const double value : ValuesOnAxis(chart)) {
        extent.Add(value);
        areCounts = areCounts && value == std::floor(value);
    }
    const double minStep = areCounts ? 1.0 : 0.0;

    if (chart.type == ChartType::LogLine)
        return CAxisScale::Logarithmic(extent, maxSteps);
    if (ShowsPercentages(chart))
        return CAxisScale::Between({extent.min < 0.0 ? -100.0 : 0.0, 100.0}, maxSteps);
    // Ends that are equal, reversed or too large to draw do not count as fixed, and the range is
    // taken from the data instead.
    const bool isFixed =
        axis.range == AxisRange::Fixed && axis.min < axis.max && IsDrawable(axis.min) && IsDrawable(axis.max);
    if (isFixed && axis.exactSteps)
        return CAxisScale::Divided({axis.min, axis.max}, axis.steps);
    // Whole values ask for a step of at least 1, which a range from 0 to 0.5 could not hold, so
    // the minimum is cut to the length of the range.
    if (isFixed)
        return CAxisScale::Between({axis.min, axis.max}, maxSteps, std::min(minStep, axis.max - axis.min));
    if (axis.range == AxisRange::FromZero)
        extent.Add(0.0);
    return CAxisScale::Around(extent, maxSteps, minStep);
}

Extent PositionExtent(const Chart& chart)
{
    Extent extent;
    for (const ChartSeries& series : chart.series)
        for (const DataPoint& point : DrawablePoints(chart, series))
            extent.Add(point.x);
    return extent;
}
