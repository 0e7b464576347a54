/*
 * Works out the gears of a bike and wheel, and lays them out as a table and as a chart. Both take
 * the chainwheels from GetChainwheels and the values from GetGear, so they agree in order and
 * numbers. The table has a row for each cog and a column for each chainwheel, while the chart has
 * a label for each cog and a series for each chainwheel. HasGears guards both, and without gears
 * they return an empty layout.
 */
#include "objects/tools/gearing_chart.h"

#include "model/settings/saved_choice.h"
#include "objects/tools/round_up.h"
#include "util/number_text.h"
#include "util/text.h"

namespace {

constexpr SettingKey kGraphType{SettingsGroup::GearingChart, 1};
constexpr SettingKey kBarStyle{SettingsGroup::GearingChart, 2};
constexpr SettingKey kLineStyle{SettingsGroup::GearingChart, 3};

constexpr int kCogColumnTwips = 600;
constexpr int kGearColumnTwips = 1000;

/// The biggest comes first, whichever way round they were entered.
std::vector<int> GetChainwheels(const CBike& bike)
{
    std::vector<int> teeth;
    teeth.reserve(bike.GetChainwheelCount());
    for (int i = 0; i < bike.GetChainwheelCount(); ++i)
        teeth.push_back(bike.GetChainwheelTeeth(i));
    // Only the two ends are compared, and nothing is sorted: 30, 42, 52 becomes 52, 42, 30, while
    // 52, 42, 30 stays.
    if (!teeth.empty() && teeth.back() > teeth.front())
        std::ranges::reverse(teeth);
    return teeth;
}

Chart EmptyChart(const GraphOptions& options)
{
    // The option's value is the index, so this order must match that of the graph types. A value
    // beyond the array makes at() throw.
    constexpr std::array kTypes = {ChartType::Bars3D, ChartType::Line, ChartType::Area};
    return {.type = kTypes.at(static_cast<std::size_t>(options.type)),
            .barLayout = BarLayout::InDepth,
            .barDirection =
                options.bars == GraphOptions::Bars::Vertical ? BarDirection::Upright : BarDirection::Horizontal,
            .lineStyle = options.lines == GraphOptions::Lines::Plain ? LineStyle::Lines : LineStyle::LinesAndSymbols};
}

} // namespace

GraphOptions::GraphOptions(const CValueList& settings)
    : type(LoadWithin(settings, kGraphType, Type::Bars3D, Type::Area, Type::Bars3D)),
      bars(LoadWithin(settings, kBarStyle, Bars::Vertical, Bars::Horizontal, Bars::Vertical)),
      lines(LoadWithin(settings, kLineStyle, Lines::Plain, Lines::WithSymbols, Lines::Plain))
{}

void GraphOptions::StoreTo(CValueList& settings) const
{
    settings.SetWord(kGraphType, static_cast<std::uint16_t>(type));
    settings.SetWord(kBarStyle, static_cast<std::uint16_t>(bars));
    settings.SetWord(kLineStyle, static_cast<std::uint16_t>(lines));
}

bool HasGears(const CBike& bike, const CWheel& wheel)
{
    const float size = wheel.GetWheelSize();
    // Infinity passes the test above zero and needs isfinite to stop it; NaN fails already at the
    // comparison.
    return bike.GetChainwheelCount() > 0 && wheel.GetCogCount() > 0 && size > 0.0f && std::isfinite(size);
}

double GetGear(float wheelSize, int chainwheelTeeth, int cogTeeth)
{
    // A wheel size of 27 with 52 and 13 teeth gives 27 * 52 / 13 = 108. The cast comes first, so
    // that the division is not done in integers. A cog with 0 teeth gives 1.0 in place of a
    // division by zero.
    return cogTeeth == 0 ? 1.0 : static_cast<double>(wheelSize) * chainwheelTeeth / cogTeeth;
}

double GetGearAxisEnd(double largestGear)
{
    // The step is a tenth of the power of ten at or below the largest gear. For 108 that power is
    // 100 and the step 10, so RoundUp gets 10.8. The gear must be above zero, since its logarithm
    // is taken.
    const double step = std::pow(10.0, std::floor(std::log10(largestGear)) - 1.0);
    return RoundUp(largestGear / step) * step;
}

Table MakeGearTable(const CBike& bike, const CWheel& wheel)
{
    const std::vector<int> chainwheels = GetChainwheels(bike);
    Table table{.columns = {{"", Align::Right, kCogColumnTwips}}, .fixedColumns = 1};
    // Without chainwheels or cogs there is still one gear column and one row, so the table keeps
    // its shape. Three chainwheels make four columns, the first being for the cogs.
    table.columns.resize(1 + std::max<std::size_t>(chainwheels.size(), 1), {"", Align::Right, kGearColumnTwips});
    table.rows.assign(std::max(wheel.GetCogCount(), 1), Cells(table.columns.size()));
    if (!HasGears(bike, wheel))
        return table;

    // Column 0 belongs to the cogs, so chainwheel i goes into column i + 1, here and in the rows
    // below.
    for (std::size_t i = 0; i < chainwheels.size(); ++i)
        table.columns[i + 1].title = Printf("%3d", chainwheels[i]);
    for (int cog = 0; cog < wheel.GetCogCount(); ++cog) {
        Cells& row = table.rows[cog];
        row[0] = Printf("%3d", wheel.GetCogTeeth(cog));
        for (std::size_t i = 0; i < chainwheels.size(); ++i)
            row[i + 1] = FormatTenths(GetGear(wheel.GetWheelSize(), chainwheels[i], wheel.GetCogTeeth(cog)));
    }
    return table;
}

Chart MakeGearChart(const CBike& bike, const CWheel& wheel, const std::string& title, const GraphOptions& options)
{
    Chart chart = EmptyChart(options);
    if (!HasGears(bike, wheel))
        return chart;

    chart.title = title;
    for (int cog = 0; cog < wheel.GetCogCount(); ++cog)
        chart.labels.push_back(std::to_string(wheel.GetCogTeeth(cog)));
    // The maximum is taken over all series, because they share one value axis.
    double largest = 0.0;
    for (const int chainwheel : GetChainwheels(bike)) {
        // The reference stays valid while it is used, as the next series is added only after this
        // one is filled.
        ChartSeries& series = chart.series.emplace_back(ChartSeries{.name = std::to_string(chainwheel)});
        for (int cog = 0; cog < wheel.GetCogCount(); ++cog) {
            const double gear = GetGear(wheel.GetWheelSize(), chainwheel, wheel.GetCogTeeth(cog));
            series.values.emplace_back(gear);
            largest = std::max(largest, gear);
        }
    }
    // With no gear above zero the axis keeps its default, and GetGearAxisEnd is not called with a
    // value it cannot take.
    if (largest > 0.0)
        chart.valueAxis = {.range = AxisRange::Fixed, .max = GetGearAxisEnd(largest), .exactSteps = true};
    return chart;
}
