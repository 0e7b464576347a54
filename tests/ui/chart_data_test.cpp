#include "ui/chart/chart_data.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::FieldsAre;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

std::string TicksOf(const CAxisScale& scale)
{
    std::string text;
    for (const double tick : scale.Ticks())
        text += (text.empty() ? "" : " ") + scale.TickText(tick);
    return text;
}

} // namespace

TEST(ChartAxis, EndsOnRoundStepsAroundAnyValues)
{
    const std::pair<Extent, const char*> cases[] = {
        {{0, 1234}, "0 500 1000 1500"},           {{23.4, 36.2}, "20 25 30 35 40"},
        {{0.1, 0.3}, "0.10 0.15 0.20 0.25 0.30"}, {{-0.7, 1.2}, "-1.0 -0.5 0.0 0.5 1.0 1.5"},
        {{50, 50}, "44 46 48 50 52 54 56"},       {{0, 3e38}, "0 1e+38 2e+38 3e+38"},
        {{0, 0}, "0.0 0.2 0.4 0.6 0.8 1.0"},      {{0, kInfinity}, "0.0 0.2 0.4 0.6 0.8 1.0"},
        {{}, "0.0 0.2 0.4 0.6 0.8 1.0"},
    };
    for (const auto& [values, ticks] : cases)
        EXPECT_EQ(TicksOf(CAxisScale::Around(values, 5)), ticks);
}

TEST(ChartAxis, AFixedAxisKeepsItsEndsAndTicksRoundNumbers)
{
    const CAxisScale scale = CAxisScale::Between({23, 37}, 10);
    EXPECT_EQ(TicksOf(scale), "24 26 28 30 32 34 36");
    EXPECT_EQ(scale.Fraction(23), 0.0);
    EXPECT_EQ(scale.Fraction(37), 1.0);
}

TEST(ChartAxis, ALogarithmicAxisCoversWholeDecades)
{
    EXPECT_EQ(TicksOf(CAxisScale::Logarithmic({0.3, 40}, 5)), "0.1 1 10 100");
    EXPECT_EQ(TicksOf(CAxisScale::Logarithmic({100, 100}, 5)), "100 200 500 1000");
    EXPECT_EQ(TicksOf(CAxisScale::Logarithmic({1, 1e6}, 3)), "1 100 10000 1000000");
    EXPECT_EQ(TicksOf(CAxisScale::Logarithmic({}, 2)), "1 10");
    EXPECT_DOUBLE_EQ(CAxisScale::Logarithmic({1, 100}, 5).Fraction(10), 0.5);
}

TEST(ChartData, TheValueScaleFollowsWhatIsDrawn)
{
    Chart chart{.series = {{.values = {2, 0, kInfinity}}, {.values = {1, std::nullopt, std::nan("")}}}};
    EXPECT_EQ(TicksOf(ValueScale(chart, 10)), "0 1 2") << "counts get whole steps";
    chart.barLayout = BarLayout::Stacked;
    EXPECT_EQ(TicksOf(ValueScale(chart, 10)), "0 1 2 3");
    chart.valueAxis = {AxisRange::Fixed, 7, 7};
    EXPECT_GE(ValueScale(chart, 10).Max(), 3) << "a fixed axis without a length is fitted";
    chart.type = ChartType::LogLine;
    EXPECT_EQ(TicksOf(ValueScale(chart, 10)), "1 2 5 10");
}

TEST(ChartData, StacksPercentagesAndSkipsAnEmptyStack)
{
    const Chart chart{.barLayout = BarLayout::StackedPercent, .series = {{.values = {0, 1}}, {.values = {0, 3}}}};
    EXPECT_THAT(BarSpans(chart), ElementsAre(FieldsAre(0, 1, 0, 25), FieldsAre(1, 1, 25, 100)));
}

TEST(ChartData, ALineRunsFromLeftToRightThroughThePointsThatAreSet)
{
    const Chart chart{.type = ChartType::Line,
                      .series = {{.values = {1, std::nullopt, 3, 4, 5}}},
                      .xPositions = {30, 20, 10, kInfinity}};
    EXPECT_THAT(DrawablePoints(chart, chart.series[0]), ElementsAre(FieldsAre(10, 3), FieldsAre(30, 1)));
}
