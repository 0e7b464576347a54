#pragma once

#include "util/date.h"

#include <optional>
#include <string>
#include <vector>

enum class ChartType {
    Pie, ///< Of the first series' positive values, named by the chart's labels.
    Bars,
    Bars3D,
    Line,
    LogLine, ///< The line breaks at a value that is not positive.
    Area,    ///< The series overlap; they are not added up.
    Scatter,
};

/// How the bars of several series share a point.
enum class BarLayout {
    Grouped,
    Stacked,
    StackedPercent,
    InDepth, ///< One row behind the other, the first series at the back. Flat bars are grouped instead.
};

enum class BarDirection { Upright, Horizontal };

enum class LineStyle { Lines, Symbols, LinesAndSymbols, Sticks };

/// The axes' grid lines, by the direction in which they run when the values grow upwards.
enum class ChartGrid { None, Horizontal, Vertical, Both };

/// A dashed line that line and scatter charts add to each series. A logarithmic chart has no best fit.
enum class LineStatistic { None, Mean, BestFit };

/// The values are the colour numbers of the profile. The shades are chosen to suit the window's background.
enum class ChartColour {
    Black,
    Blue,
    Green,
    Cyan,
    Red,
    Magenta,
    Brown,
    LightGray,
    DarkGray,
    LightBlue,
    LightGreen,
    LightCyan,
    LightRed,
    LightMagenta,
    Yellow,
    White,
};
constexpr int kChartColourCount = 16;

/// The colour of a number from the profile; numbers beyond the sixteen wrap around.
ChartColour ChartColourOf(int number);
/// The colour of the series, slice or named point at `index` when none is asked for.
ChartColour DefaultChartColour(std::size_t index);

enum class AxisRange { FromZero, Fitted, Fixed };

/// A logarithmic axis and an axis of percentages choose their range themselves.
struct ValueAxis
{
    AxisRange range = AxisRange::FromZero;
    double min = 0.0; ///< With `max`, the ends of a fixed axis.
    double max = 0.0;
    int steps = 10;          ///< A wish: round numbers and the room for them come first.
    bool exactSteps = false; ///< Cuts a fixed axis into just so many steps, round or not.
};

struct ChartSeries
{
    std::string name; ///< For the legend, which leaves out a series without one.
    std::optional<ChartColour> colour;
    /// A point that is not set, or not finite, is not drawn: a line passes on to the next.
    std::vector<std::optional<double>> values;
    std::vector<ChartColour> pointColours; ///< Of single bars and slices, in place of `colour`.
};

/// All that a chart shows. Texts are Windows-1252; an empty one takes no room. The lists may differ in length.
struct Chart
{
    ChartType type = ChartType::Bars;
    BarLayout barLayout = BarLayout::Grouped;
    BarDirection barDirection = BarDirection::Upright;
    LineStyle lineStyle = LineStyle::Lines;
    LineStatistic statistic = LineStatistic::None;
    ChartGrid grid = ChartGrid::Horizontal;
    ValueAxis valueAxis;

    std::string title;
    std::string leftTitle;
    std::string bottomTitle;
    std::optional<ChartColour> foreground; ///< Of the title, and of a series without a colour of its own.

    std::vector<ChartSeries> series;

    std::vector<std::string> labels; ///< One for each point. Without any, the points are numbered from 1.
    int labelEvery = 1;              ///< Below 1 counts as 1. A multiple is taken where the labels would touch.
    /// Gives each bar of a single series a colour of its own and this name in the legend. Beside horizontal bars
    /// without labels, it is their label as well.
    std::vector<std::string> pointLegend;

    /// Places the points of lines, areas and scatter charts on a scale, which replaces the labels. All series share it.
    std::vector<double> xPositions;
    std::optional<CDate> xOrigin; ///< Makes the positions days since this date, and the scale a calendar.

    std::size_t PointCount() const;
    bool HasBars() const { return type == ChartType::Bars || type == ChartType::Bars3D; }
    bool HasHorizontalBars() const { return HasBars() && barDirection == BarDirection::Horizontal; }
    bool HasXScale() const { return !HasBars() && !xPositions.empty(); }
};
