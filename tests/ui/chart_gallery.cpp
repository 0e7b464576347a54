/*
 * Builds a map of sample charts by name, from ordinary seasons to crowded, missing and extreme
 * values. The helpers often fill in one chart, store a copy under a name, then change the chart
 * for the next copy, so the order of these steps decides what an entry holds. The random data
 * comes from fixed seeds, so the gallery is the same on each run.
 */
#include "chart_gallery.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

using Gallery = std::map<std::string, Chart>;
using Values = std::vector<std::optional<double>>;

/// A season that peaks in the middle, with some chance in it.
Values Season(int count, double base, double peak, unsigned seed)
{
    std::minstd_rand random(seed * 7919);
    Values values;
    // The factors run from 0.2 to 1.2 and from 0.5 to 0.995, so the values lie between base + 0.1
    // peak and base + 1.2 peak: 32 to 382 for a base of 0 and a peak of 320.
    for (int i = 0; i < count; ++i)
        values.emplace_back(base + peak * (0.2 + std::sin(3.14 * i / count)) * (0.5 + random() % 100 / 200.0));
    return values;
}

std::vector<double> Days(int count, double step)
{
    std::vector<double> days;
    for (int i = 0; i < count; ++i)
        days.push_back(i * step);
    return days;
}

void AddBars(Gallery& gallery)
{
    Chart weeks{.title = "Distance - Cycling",
                .bottomTitle = "2. January 2001 - 30. December 2001",
                .series = {{.values = Season(53, 0, 320, 1)}},
                .labelEvery = 5};
    gallery["bars"] = weeks;
    weeks.type = ChartType::Bars3D;
    gallery["bars-3d"] = weeks;
    weeks.type = ChartType::LogLine;
    // Zeros have no logarithm; these two leave value 21 alone between them. The bar charts above
    // hold their own copies and keep their values.
    weeks.series[0].values[20] = weeks.series[0].values[22] = 0.0;
    gallery["line-log"] = weeks;

    Chart sports{.title = "Training time",
                 .leftTitle = "Hours",
                 .labels = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}};
    for (const char* name : {"Cycling", "Running", "Skiing", "Swimming", "Weight"}) {
        // Read before the series is added, so it runs from 0 to 4 and gives peaks of 40, 20, 13.3,
        // 10 and 8.
        const auto index = static_cast<int>(sports.series.size());
        sports.series.push_back({name, ChartColourOf(10 + index), Season(12, 0, 40.0 / (1 + index), 2 + index)});
    }
    // Each layout is stored flat and in 3D, which makes six charts.
    for (const auto& [name, layout] : {std::pair{"grouped", BarLayout::Grouped},
                                       {"stacked", BarLayout::Stacked},
                                       {"percent", BarLayout::StackedPercent}}) {
        sports.barLayout = layout;
        sports.type = ChartType::Bars;
        gallery[std::string("bars-") + name] = sports;
        sports.type = ChartType::Bars3D;
        gallery[std::string("bars-3d-") + name] = sports;
    }
    gallery["bars-ratings"] = {.type = ChartType::Bars3D,
                               .barDirection = BarDirection::Horizontal,
                               .bottomTitle = "km",
                               .series = {{.values = {320, 0, 2400, 3100, 900}}},
                               .pointLegend = {"Awful", "Poor", "Fair", "Good", "Tr\xE8s bien & more"}};
}

void AddGearing(Gallery& gallery)
{
    Chart chart{.type = ChartType::Bars3D, .barLayout = BarLayout::InDepth, .title = "Tourer"};
    for (const int chainwheel : {52, 42, 30})
        chart.series.push_back({.name = std::to_string(chainwheel)});
    // Each cog adds one label and one value per series, so their counts stay equal. The series'
    // name is read back as a number: 2.1 * 52 / 12 = 9.1.
    for (const int cog : {12, 13, 15, 17, 19, 21, 24, 28}) {
        chart.labels.push_back(std::to_string(cog));
        for (ChartSeries& series : chart.series)
            series.values.emplace_back(2.1 * std::stoi(series.name) / cog);
    }
    gallery["bars-in-depth"] = chart;
    chart.barDirection = BarDirection::Horizontal;
    gallery["bars-in-depth-horizontal"] = chart;
    chart.type = ChartType::Area;
    gallery["area"] = chart;
}

void AddLines(Gallery& gallery)
{
    Chart years{
        .type = ChartType::Line, .grid = ChartGrid::Both, .title = "Years", .leftTitle = "km", .labelEvery = 30};
    for (int year = 0; year < 16; ++year) {
        Values values = Season(366, 0, 10 + 2 * year, 1 + year);
        // Turns daily values into running totals: 5, 3, 4 becomes 5, 8, 12. Day 0 has nothing
        // before it, so the loop starts at 1.
        for (std::size_t day = 1; day < values.size(); ++day)
            *values[day] += *values[day - 1];
        years.series.push_back({.name = std::to_string(1990 + year), .values = values});
    }
    gallery["line-years"] = years;
    gallery["line-means"] = {.type = ChartType::Line,
                             .lineStyle = LineStyle::LinesAndSymbols,
                             .statistic = LineStatistic::Mean,
                             .grid = ChartGrid::Both,
                             .valueAxis = {AxisRange::Fitted},
                             .title = "Blood pressure",
                             .series = {{"Diastolic", ChartColour::LightRed, Season(20, 70, 15, 3)},
                                        {"Systolic", ChartColour::LightBlue, Season(20, 110, 25, 4)}},
                             .xPositions = Days(20, 23),
                             .xOrigin = CDate(1, 1, 2001)};
    // The long chart has 60,000 points a fifth of a day apart, about 12,000 days.
    for (const int count : {300, 60'000}) {
        const std::string size = "-" + std::to_string(count);
        Chart chart{.type = ChartType::Line,
                    .statistic = LineStatistic::BestFit,
                    .valueAxis = {AxisRange::Fixed, 110, 170, 5},
                    .title = "Average rate",
                    .foreground = ChartColour::Red,
                    .series = {{.values = Season(count, 115, 40, 5)}},
                    .xPositions = Days(count, count > 1000 ? 0.2 : 1),
                    .xOrigin = CDate(1, 3, 1990)};
        gallery["line" + size] = chart;
        chart.foreground.reset();
        chart.statistic = LineStatistic::None;
        chart.lineStyle = LineStyle::Sticks;
        gallery["sticks" + size] = chart;
        chart.type = ChartType::Scatter;
        chart.grid = ChartGrid::Both;
        // The positions become values of a second season below, no longer days, so the date of
        // origin goes. They are overwritten in place, as both have the same count.
        chart.xOrigin.reset();
        std::ranges::transform(Season(count, 5, 120, 9), chart.xPositions.begin(), [](auto x) { return *x; });
        gallery["scatter" + size] = chart;
    }
}

void AddPies(Gallery& gallery)
{
    // The last two are 0.6 % and 0.4 % of 10600, very thin slices.
    Chart pie{.type = ChartType::Pie,
              .title = "Distance",
              .series = {{.values = {5200, 3100, 1500, 700, 60, 40}}},
              .labels = {"Racer", "Tourer", "Mountain bike", "Commuter", "Tandem", "Folder"}};
    gallery["pie"] = pie;
    pie.series[0].values = Season(60, 0, 100, 6);
    // Keeps the first six labels and gives the long one to the other 54.
    pie.labels.resize(60, "A bike with a very long name that goes on");
    gallery["pie-crowded"] = pie;
}

// Crosses six inputs with five chart types, under names such as "odd-zeros-pie".
void AddDegenerate(Gallery& gallery)
{
    const std::map<std::string, Values> inputs{
        {"none", {}},
        {"one", {42}},
        {"zeros", {0, 0, 0}},
        {"equal", {7.5, 7.5, 7.5}},
        {"unfit", {3, std::nan(""), -2, HUGE_VAL, std::nullopt, 5}},
        {"extreme", {3e38, 1e-320, -3e38, 1e308}},
    };
    for (const auto& [input, values] : inputs)
        for (const auto& [name, type] : {std::pair{"bars", ChartType::Bars3D},
                                         {"line", ChartType::Line},
                                         {"log", ChartType::LogLine},
                                         {"pie", ChartType::Pie},
                                         {"scatter", ChartType::Scatter}}) {
            Chart chart{
                .type = type, .statistic = LineStatistic::BestFit, .title = input, .series = {{.values = values}}};
            // The fixed axis has no length, and x repeats the values, with 0 for a missing one.
            if (type == ChartType::Scatter) {
                chart.valueAxis = {AxisRange::Fixed, 7.5, 7.5};
                for (const auto value : values)
                    chart.xPositions.push_back(value.value_or(0));
            }
            gallery["odd-" + input + "-" + name] = chart;
        }
    gallery["odd-blank"] = {};
}

} // namespace

// The helpers use different names, so their order does not matter; a name used twice would replace
// the earlier chart.
Gallery ChartGallery()
{
    Gallery gallery;
    AddBars(gallery);
    AddGearing(gallery);
    AddLines(gallery);
    AddPies(gallery);
    AddDegenerate(gallery);
    return gallery;
}
