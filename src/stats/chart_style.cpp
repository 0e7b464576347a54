/*
 * Turns view settings into parts of a chart: its type, the colours and names of its series, and
 * the range of its value axis.
 */
#include "stats/chart_style.h"

#include "platform/profile.h"
#include "util/app_options.h"
#include "util/text.h"

#include <cmath>

namespace {

ChartType ChartTypeOf(GraphType type)
{
    switch (type) {
    case GraphType::Bars3D: return ChartType::Bars3D;
    case GraphType::Line: return ChartType::Line;
    case GraphType::LogLine: return ChartType::LogLine;
    // Bars leaves the switch like a value that matches no case, so both end as plain bars.
    case GraphType::Bars: break;
    }
    return ChartType::Bars;
}

} // namespace

ChartColour ProfileColour(std::string_view key, int index, ChartColour fallback)
{
    return ChartColourOf(Profile().GetProfileListInt(Section::kGraphData, key, index, static_cast<int>(fallback)));
}

ChartSeries YearSeries(int year, int index, std::string_view colourKey)
{
    using enum ChartColour;
    static constexpr std::array kTurn{LightBlue, LightGreen, LightRed, LightMagenta, Yellow, Blue, Green, Red, Magenta};
    // The fallback colours repeat after nine: index 9 gets LightBlue again. The index must not be
    // negative.
    return {.name = Printf("%4d", year), .colour = ProfileColour(colourKey, index, kTurn[index % kTurn.size()])};
}

Chart ChartOfType(GraphType type, bool showMean)
{
    return {.type = ChartTypeOf(type),
            .statistic = showMean && type == GraphType::Line ? LineStatistic::Mean : LineStatistic::None};
}

ValueAxis RoundedAxis(Extent values)
{
    if (values.max <= 0.0)
        return {AxisRange::Fixed, 0.0, 1.0};
    // The unit is a tenth of the greatest value's power of ten. Values from 123 to 437 give a unit
    // of 10 and an axis from 120 to 440.
    const double unit = std::pow(10.0, std::floor(std::log10(values.max)) - 1.0);
    return {AxisRange::Fixed, std::floor(values.min / unit) * unit, std::ceil(values.max / unit) * unit};
}
