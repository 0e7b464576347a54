/*
 * Adds up a year's training time by sport and by month or week, and shows it as a chart and a
 * table. Collect lays out the periods of the year and then fills in the time of each included
 * sport. MakeChart and MakeTable both read that one list, so their numbers agree. A sport that is
 * not included keeps its series and its column, with zeros. Load needs the whole diary, since the
 * years to choose from depend on its entries, while Save only needs the store.
 */
#include "stats/training_time.h"

#include "stats/chart_style.h"
#include "util/date_text.h"
#include "util/number_text.h"

namespace {

constexpr SettingKey kGraph{SettingsGroup::TrainingTimeView, 1};
constexpr SettingKey kIncluded{SettingsGroup::TrainingTimeView, 2};
constexpr SettingKey kRange{SettingsGroup::TrainingTimeView, 3};
constexpr SettingKey kYear{SettingsGroup::TrainingTimeView, 4};
constexpr SettingKey kUseExercise{SettingsGroup::TrainingTimeView, 5};

// Titles and colours are looked up by sport, so both lists have to follow the order of the sports.
constexpr PerSport<const char*> kSportTitles{{"Cycling", "Running", "Skiing", "Swimming", "Weight"}};
constexpr PerSport<ChartColour> kSportColours{{ChartColour::LightGreen, ChartColour::LightCyan, ChartColour::LightRed,
                                               ChartColour::LightMagenta, ChartColour::Yellow}};

// The sport with the number 2 has the bit 4. The bits are saved, so a sport must keep its number.
std::uint32_t BitOf(Sport sport)
{
    return 1U << static_cast<unsigned>(sport);
}

Quantity QuantityOf(TimeKind time)
{
    return time == TimeKind::Exercise ? Quantity::ExerciseTime : Quantity::TotalTime;
}

/// A month or a week.
struct Period
{
    // The table and the chart label a period differently: a full month name against a short one,
    // or a week number filled up to two places against a plain one.
    std::string rowLabel;
    std::string chartLabel;
    // Both days belong to the period.
    CDate first;
    CDate last;
    // In seconds. Stays at zero until Collect fills it, and for good if the sport is not included.
    PerSport<Tally> times{};
};

std::vector<Period> MonthsOf(int year)
{
    std::vector<Period> months;
    for (int month = 1; month <= kMonthsPerYear; ++month)
        months.push_back({GetMonthName(month), GetMonthName(month, NameLength::Abbreviated), CDate(1, month, year),
                          CDate(DaysInMonth(month, year), month, year)});
    return months;
}

/// Whole weeks, but for the days that lie in another year.
std::vector<Period> WeeksOf(int year, TimeRange range)
{
    // SecondQuarter gives 1, as WeeksOfQuarter counts from 0. For Weeks the result is -1, but then
    // the whole year is taken and it goes unused.
    const int quarter = static_cast<int>(range) - static_cast<int>(TimeRange::FirstQuarter);
    const CWeekRange weeks = range == TimeRange::Weeks ? WeeksOfYear(year) : WeeksOfQuarter(year, quarter);
    const std::vector<std::string> rowLabels = WeekLabels(weeks, 2);
    const std::vector<std::string> chartLabels = WeekLabels(weeks);
    std::vector<Period> periods;
    periods.reserve(rowLabels.size());
    // If the first week starts on 30 December, its period starts on 1 January, which keeps the
    // other year's entries out. Nothing is cut at the edge of a quarter: a week with days in both
    // March and April appears whole in the first and in the second quarter.
    for (int week = 0; week < weeks.GetCount(); ++week)
        periods.push_back({rowLabels[week], chartLabels[week], std::max(weeks.GetFirstDay(week), CDate(1, 1, year)),
                           std::min(weeks.GetLastDay(week), CDate(31, 12, year))});
    return periods;
}

std::vector<Period> Collect(const CDiary& diary, const TrainingTimeSettings& settings)
{
    std::vector<Period> periods =
        settings.range == TimeRange::Months ? MonthsOf(settings.year) : WeeksOf(settings.year, settings.range);
    for (const Sport sport : kSports) {
        // Skipping leaves the tallies of this sport at zero but does not remove them, so later
        // loops over all sports need no check.
        if (!settings.included[sport])
            continue;
        // The periods of a year do not overlap, so no entry is added twice.
        for (Period& period : periods)
            for (const CEntry& entry : diary.Entries(sport).Between(period.first, period.last))
                period.times[sport].Add(AmountOf(entry, QuantityOf(settings.time), diary.setup));
    }
    return periods;
}

// Makes the cells for a period or for the grand total. Their order must match the columns in
// MakeTable: label, sports, sum, count.
Cells RowOf(const std::string& label, const PerSport<Tally>& times)
{
    Cells row{label};
    Tally sum;
    // Goes through the values as they are stored, while the columns are made from kSports. The two
    // orders have to be the same.
    for (const Tally& time : times.values) {
        row.push_back(FormatSeconds(static_cast<float>(time.amount)));
        sum += time;
    }
    row.push_back(FormatSeconds(static_cast<float>(sum.amount)));
    row.push_back(std::to_string(sum.count));
    return row;
}

Table MakeTable(const std::vector<Period>& periods, TimeRange range)
{
    Table table{.columns = {{range == TimeRange::Months ? "Month" : "Week", Align::Left, 1300}},
                .fixedColumns = 1,
                .endsInTotal = true};
    for (const Sport sport : kSports)
        table.columns.push_back({kSportTitles[sport], Align::Right, sport == Sport::Weight ? 1050 : 1000});
    table.columns.push_back({"Sum", Align::Right, 1000});
    table.columns.push_back({"count", Align::Right, 600});

    // Added up from the periods and not from the diary, so the last row is exactly the sum of
    // those above it.
    PerSport<Tally> totals;
    for (const Period& period : periods) {
        table.rows.push_back(RowOf(period.rowLabel, period.times));
        for (const Sport sport : kSports)
            totals[sport] += period.times[sport];
    }
    // An empty row sets the total apart. The total has to come last, as the table is marked as
    // ending in one.
    table.rows.emplace_back();
    table.rows.push_back(RowOf("Grand total", totals));
    return table;
}

Chart EmptyChart(TimeGraph graph)
{
    if (graph == TimeGraph::Lines)
        return {.type = ChartType::Line, .leftTitle = "Hours"};
    // The two choices are independent. Stacked3D, for example, is not flat but in hours;
    // StackedPercent is flat and shows shares, so its axis has no unit.
    const bool isFlat = graph == TimeGraph::Stacked || graph == TimeGraph::StackedPercent;
    const bool inHours = graph == TimeGraph::Stacked || graph == TimeGraph::Stacked3D;
    return {.type = isFlat ? ChartType::Bars : ChartType::Bars3D,
            .barLayout = inHours ? BarLayout::Stacked : BarLayout::StackedPercent,
            .leftTitle = inHours ? "Hours" : ""};
}

Chart MakeChart(const std::vector<Period>& periods, const TrainingTimeSettings& settings)
{
    Chart chart = EmptyChart(settings.graph);
    // The number of the range is also its place in the list, so enum and list must keep the same
    // order.
    chart.title = QuantityName(QuantityOf(settings.time)) + ", " +
                  ItemForYear(TextList::TrainingTimeRanges, static_cast<int>(settings.range), settings.year);
    // A year has over 50 weeks, so only every fourth is labelled. Months and the weeks of a
    // quarter are few enough to label each.
    chart.labelEvery = settings.range == TimeRange::Weeks ? kWeeksPerLabel : 1;
    for (const Period& period : periods)
        chart.labels.push_back(period.chartLabel);
    // Each sport gets a series, included or not, in the same order as the columns of the table.
    for (const Sport sport : kSports) {
        ChartSeries& series = chart.series.emplace_back();
        series.name = kSportTitles[sport];
        series.colour = ProfileColour("TrainingTimeColor", static_cast<int>(SportIndex(sport)), kSportColours[sport]);
        // ExerciseTime stands for either kind of time here, since both are turned into hours
        // alike: 5400 seconds become 1.5.
        for (const Period& period : periods)
            series.values.emplace_back(Plotted(period.times[sport].amount, Quantity::ExerciseTime));
    }
    return chart;
}

} // namespace

TrainingTimeSettings TrainingTimeSettings::Load(const CDiary& diary)
{
    const CValueList& store = diary.settings;
    // Bounds the saved year, with the last year of training as the default.
    const YearSpan years = YearsOfTraining(diary);
    TrainingTimeSettings settings{
        .graph = LoadWithin(store, kGraph, TimeGraph::Stacked, TimeGraph::Lines, TimeGraph::Stacked),
        .range = LoadWithin(store, kRange, TimeRange::Months, TimeRange::FourthQuarter, TimeRange::Months),
        .year = LoadWithin(store, kYear, years.first, years.last, years.last),
        .time = store.GetBool(kUseExercise, true) ? TimeKind::Exercise : TimeKind::Elapsed};
    // Each sport's own bit is the default, so with nothing saved every sport is included.
    for (const Sport sport : kSports)
        settings.included[sport] = (store.GetDWord(kIncluded, BitOf(sport)) & BitOf(sport)) != 0;
    return settings;
}

void TrainingTimeSettings::Save(CValueList& store) const
{
    // Packs the switches into one number: with only the sports numbered 0 and 2 included it is 1 +
    // 4 = 5.
    std::uint32_t bits = 0;
    for (const Sport sport : kSports)
        bits |= included[sport] ? BitOf(sport) : 0;
    SaveEnum(store, kGraph, graph);
    store.SetDWord(kIncluded, bits);
    store.SetInt(kYear, year);
    SaveEnum(store, kRange, range);
    store.SetBool(kUseExercise, time == TimeKind::Exercise);
}

YearSpan YearsOfTraining(const CDiary& diary)
{
    // Empty until a sport with entries is found, so that no made-up year widens the span.
    std::optional<YearSpan> all;
    for (const Sport sport : kSports) {
        if (diary.Entries(sport).empty())
            continue;
        const YearSpan years = YearsOf(diary.Entries(sport));
        // Cycling from 2015 to 2020 and running from 2018 to 2023 give 2015 to 2023. Years between
        // without any training are part of the span.
        all = all ? YearSpan{std::min(all->first, years.first), std::max(all->last, years.last)} : years;
    }
    const int thisYear = CDate::Today().GetYear();
    return all.value_or(YearSpan{thisYear, thisYear});
}

Figures TrainingTimeFigures(const CDiary& diary, const TrainingTimeSettings& settings)
{
    const std::vector<Period> periods = Collect(diary, settings);
    return {.chart = MakeChart(periods, settings), .table = MakeTable(periods, settings.range)};
}
