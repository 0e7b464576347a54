/*
 * Turns any number into a chart colour by wrapping round, and finds how many points a chart has.
 */
#include "util/chart.h"

#include <algorithm>
#include <array>

ChartColour ChartColourOf(int number)
{
    // Unsigned first, since a negative number would leave a negative remainder.
    return static_cast<ChartColour>(static_cast<unsigned>(number) % kChartColourCount);
}

ChartColour DefaultChartColour(std::size_t index)
{
    using enum ChartColour;
    static constexpr std::array kTurn{LightBlue, LightRed, LightGreen, Yellow,  LightMagenta, LightCyan, Blue,
                                      Brown,     Green,    Red,        Magenta, Cyan,         DarkGray,  LightGray};
    // With 14 colours, index 14 is LightBlue again.
    return kTurn[index % kTurn.size()];
}

std::size_t Chart::PointCount() const
{
    // The longest list decides, so the shorter ones have no entry for the last points.
    std::size_t count = std::max(labels.size(), pointLegend.size());
    for (const ChartSeries& one : series)
        count = std::max(count, one.values.size());
    return count;
}
