/*
 * Checks how charts turn values into axes and shapes: the ends and ticks of linear and logarithmic
 * scales, and the bars and line points left once unusable values are dropped. Axes are compared by
 * their tick texts joined into one string, which checks step and decimals together.
 */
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

// An extent without length is widened, {50, 50} to 44 to 56; an empty or infinite one gives 0 to
// 1.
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

// 110 in ten steps gives 11 each, whatever the room; 8.5 gives 0.85 and needs two decimals.
TEST(ChartAxis, AnAxisCutIntoExactStepsWritesThemInFull)
{
    Chart chart{.series = {{.values = {108.7}}}};
    chart.valueAxis = {.range = AxisRange::Fixed, .max = 110, .exactSteps = true};
    for (const int room : {3, 10, 40})
        EXPECT_EQ(TicksOf(ValueScale(chart, room)), "0 11 22 33 44 55 66 77 88 99 110") << room;
    chart.valueAxis.max = 8.5;
    EXPECT_EQ(TicksOf(ValueScale(chart, 10)), "0.00 0.85 1.70 2.55 3.40 4.25 5.10 5.95 6.80 7.65 8.50");
    chart.valueAxis.exactSteps = false;
    EXPECT_EQ(TicksOf(ValueScale(chart, 5)), "0 2 4 6 8") << "a wish for steps still takes round ones";
}

// 0.3 to 40 widens to 0.1 to 100. With room for 3, six decades are ticked every second one; 10
// lies halfway from 1 to 100, as its logarithm is 1 of 2.
TEST(ChartAxis, ALogarithmicAxisCoversWholeDecades)
{
    EXPECT_EQ(TicksOf(CAxisScale::Logarithmic({0.3, 40}, 5)), "0.1 1 10 100");
    EXPECT_EQ(TicksOf(CAxisScale::Logarithmic({100, 100}, 5)), "100 200 500 1000");
    EXPECT_EQ(TicksOf(CAxisScale::Logarithmic({1, 1e6}, 3)), "1 100 10000 1000000");
    EXPECT_EQ(TicksOf(CAxisScale::Logarithmic({}, 2)), "1 10");
    EXPECT_DOUBLE_EQ(CAxisScale::Logarithmic({1, 100}, 5).Fraction(10), 0.5);
}

// Unstacked, the largest finite value is 2; stacked, the first bar reaches 2 + 1 = 3.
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

// The first stack sums to 0 and has no percentages; in the second, 1 and 3 of 4 give 0 to 25 and
// 25 to 100.
TEST(ChartData, StacksPercentagesAndSkipsAnEmptyStack)
{
    const Chart chart{.barLayout = BarLayout::StackedPercent, .series = {{.values = {0, 1}}, {.values = {0, 3}}}};
    EXPECT_THAT(BarSpans(chart), ElementsAre(FieldsAre(0, 1, 0, 25), FieldsAre(1, 1, 25, 100)));
}

// Two points remain: at x = 20 the value is missing, 4 has an infinite x, and 5 has no x at all.
TEST(ChartData, ALineRunsFromLeftToRightThroughThePointsThatAreSet)
{
    const Chart chart{.type = ChartType::Line,
                      .series = {{.values = {1, std::nullopt, 3, 4, 5}}},
                      .xPositions = {30, 20, 10, kInfinity}};
    EXPECT_THAT(DrawablePoints(chart, chart.series[0]), ElementsAre(FieldsAre(10, 3), FieldsAre(30, 1)));
}
