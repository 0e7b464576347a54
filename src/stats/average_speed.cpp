/*
 * Draws the average speeds of a year's rides as weekly bars or as one stick per day. The speeds
 * are first tallied in a map by date, where the view decides whether the date is the day of the
 * ride or the start of its week. The matching chart builder then turns each tally into a mean and
 * sets its part of the title, and the last step adds what both charts share. The settings choose
 * the view, the range of weeks and the year.
 */
#include "stats/average_speed.h"

#include "stats/chart_style.h"
#include "stats/periods.h"

namespace {

constexpr SettingKey kRange{SettingsGroup::AverageSpeedView, 1};
constexpr SettingKey kYear{SettingsGroup::AverageSpeedView, 2};
constexpr SettingKey kView{SettingsGroup::AverageSpeedView, 3};
constexpr std::string_view kColourKey = "AvgSpeedColor";

using Speeds = std::map<CDate, Tally>;

/// By day, or by the first day of the week.
Speeds CollectSpeeds(const CDiary& diary, const AverageSpeedSettings& settings)
{
    Speeds speeds;
    for (const CEntry& ride : EntriesOfYear(diary.bikeEntries, settings.year)) {
        const float speed = ride.GetAverageSpeedIn(diary.setup.GetUnit(UnitKind::Speed));
        // A speed of 0 would pull the mean down, so such rides are not tallied. Each ride weighs
        // the same whatever its length: speeds of 20 and 30 give 25.
        if (ride.IsSelected() && speed > 0.0f)
            speeds[settings.view == SpeedView::WeeklySummary ? StartOfWeek(ride.GetDate()) : ride.GetDate()].Add(speed);
    }
    return speeds;
}

/// The December days of next year's first week get a bar only when they have a ride.
CWeekRange WeeksShown(const AverageSpeedSettings& settings, const Speeds& speeds)
{
    // The enum value doubles as the number of the quarter, from 0 for the first to 3 for the
    // fourth.
    const CWeekRange weeks = settings.range == SpeedRange::WholeYear
                                 ? WeeksOfYear(settings.year)
                                 : WeeksOfQuarter(settings.year, static_cast<int>(settings.range));
    const CDate last = weeks.GetFirstDay(weeks.GetCount() - 1);
    // If the last week begins on 30 December and has number 1, it belongs to the next year.
    // Without a tally under that date the range is made to end the day before, on 29 December.
    return GetWeekNumber(last) == 1 && !speeds.contains(last) ? CWeekRange(weeks.GetFirstDay(0), last - 1) : weeks;
}

Chart WeeklyChart(const Speeds& speeds, const AverageSpeedSettings& settings)
{
    constexpr int kMostWeeksAllLabelled = 20;
    const CWeekRange weeks = WeeksShown(settings, speeds);
    ChartSeries single{.name = "One training", .colour = ProfileColour(kColourKey, 0, ChartColour::LightGreen)};
    ChartSeries several{.name = "Mean of several", .colour = ProfileColour(kColourKey, 1, ChartColour::LightCyan)};
    // Both series have a value for each week shown, and a week is filled in at most one of them.
    // Stacking therefore shows a single bar, whose colour tells whether one ride or several stand
    // behind it.
    single.values.resize(weeks.GetCount());
    several.values.resize(weeks.GetCount());
    // The tallies cover the year even when a quarter is shown, so a week must be tested before its
    // index is used.
    for (const auto& [firstDay, tally] : speeds)
        if (weeks.Contains(firstDay))
            (tally.count == 1 ? single : several).values[weeks.IndexOf(firstDay)] = tally.amount / tally.count;
    return {.barLayout = BarLayout::Stacked,
            .title = ItemForYear(TextList::AverageSpeedRanges, static_cast<int>(settings.range), settings.year),
            .series = {single, several},
            .labels = WeekLabels(weeks),
            .labelEvery = weeks.GetCount() <= kMostWeeksAllLabelled ? 1 : kWeeksPerLabel};
}

Chart DailyChart(const Speeds& speeds, int year)
{
    const CDate newYear(1, 1, year);
    Chart chart{
        .type = ChartType::Line, .lineStyle = LineStyle::Sticks, .title = std::to_string(year), .xOrigin = newYear};
    // A reference into the vector: adding another series would make it invalid.
    ChartSeries& series = chart.series.emplace_back();
    for (const auto& [day, tally] : speeds) {
        // Positions count days from 1 January, which is 0, so 1 February is 31. Position and value
        // are added in pairs and must stay equal in number.
        chart.xPositions.push_back(day - newYear);
        series.values.emplace_back(tally.amount / tally.count);
    }
    return chart;
}

} // namespace

AverageSpeedSettings AverageSpeedSettings::Load(const CDiary& diary)
{
    using enum SpeedView;
    using enum SpeedRange;
    // The limits for the year come from the rides in the diary, so they move as rides are added.
    const YearSpan years = YearsOf(diary.bikeEntries);
    return {.view = LoadWithin(diary.settings, kView, WeeklySummary, SingleTraining, WeeklySummary),
            .range = LoadWithin(diary.settings, kRange, FirstQuarter, WholeYear, FirstQuarter),
            .year = LoadWithin(diary.settings, kYear, years.first, years.last, years.last)};
}

void AverageSpeedSettings::Save(CValueList& store) const
{
    store.SetInt(kYear, year);
    SaveEnum(store, kRange, range);
    SaveEnum(store, kView, view);
}

Figures AverageSpeedFigures(const CDiary& diary, const AverageSpeedSettings& settings)
{
    const Speeds speeds = CollectSpeeds(diary, settings);
    Chart chart =
        settings.view == SpeedView::WeeklySummary ? WeeklyChart(speeds, settings) : DailyChart(speeds, settings.year);
    // Put in front here so that both builders supply only the rest, such as "Average speed, 2024"
    // for the daily chart.
    chart.title.insert(0, "Average speed, ");
    chart.leftTitle = diary.setup.GetUnitName(UnitKind::Speed);
    return {.chart = std::move(chart)};
}
