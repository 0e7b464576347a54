/*
 * Plots a point for each selected bike ride that has the values asked for: speed against distance,
 * heart rate against speed, or a heart rate over time. Both chart functions add to the positions
 * and the values together and skip a ride entirely when something is missing, so the two lists
 * stay equally long. The plotted values also go into an Extent, from which the value axis is made
 * after the loop. The settings of the heart-rate view are loaded and saved here as well.
 */
#include "stats/per_ride.h"

#include "stats/chart_style.h"
#include "util/date_text.h"
#include "util/string_table.h"
#include "util/text.h"

#include <cmath>

namespace {

constexpr SettingKey kValue{SettingsGroup::HeartRateView, 1};
constexpr SettingKey kBestFit{SettingsGroup::HeartRateView, 2};
constexpr SettingKey kSymbols{SettingsGroup::HeartRateView, 3};

/// How diaries store that the two switches are on.
constexpr int kBestFitOn = 8;
constexpr int kSymbolsOn = 5;

// Rates from this number up are not plotted: 999 still is, 1000 is not.
constexpr int kImpossibleRate = 1000;

int RateOf(const CEntry& ride, HrmValue value)
{
    switch (value) {
    case HrmValue::Recovery: return ride.GetRecoveryValue();
    case HrmValue::Max: return ride.GetMaxHeartRate();
    case HrmValue::End: return ride.GetEndHeartRate();
    // Leaves the switch for the return below it, which thereby also serves as the fallback for a
    // number outside the enum.
    case HrmValue::Average: break;
    }
    return ride.GetAverageRate();
}

/// In whole tens, with room above the highest rate.
ValueAxis RateAxis(Extent rates)
{
    constexpr double kTen = 10.0;
    constexpr int kSteps = 5;
    // Rates from 62 to 148 give an axis from 60 to 150. The 1.0 is added before rounding down, so
    // that a highest rate of exactly 150 gives 160 and does not touch the top.
    return {AxisRange::Fixed, std::floor(rates.min / kTen) * kTen, std::floor(rates.max / kTen + 1.0) * kTen, kSteps};
}

} // namespace

Figures CorrelationFigures(const CDiary& diary, Correlation correlation)
{
    const CSetup& setup = diary.setup;
    const bool byDistance = correlation == Correlation::SpeedByDistance;
    Chart chart{.type = ChartType::Scatter,
                .grid = ChartGrid::Both,
                .title = ListItem(TextList::CorrelationViews, correlation),
                .leftTitle = byDistance ? setup.GetUnitName(UnitKind::Speed) : "bpm.",
                .bottomTitle = setup.GetUnitName(byDistance ? UnitKind::Distance : UnitKind::Speed)};
    // The reference holds only while no other series is added to the chart.
    ChartSeries& series = chart.series.emplace_back();
    Extent extent;
    for (const CBikeEntry* ride : diary.bikeEntries.GetSelected()) {
        const double speed = ride->GetAverageSpeedIn(setup.GetUnit(UnitKind::Speed));
        // Speed changes sides: it is the height of the point when plotted by distance, and its
        // position when the heart rate is plotted.
        const double x = byDistance ? AmountOf(*ride, Quantity::Distance, setup) : speed;
        const double y = byDistance ? speed : ride->GetAverageRate();
        // A 0 counts as a missing value. Position and value are added in the same branch, or later
        // points would be paired wrongly.
        if (x > 0.0 && y > 0.0) {
            chart.xPositions.push_back(x);
            series.values.emplace_back(y);
            extent.Add(y);
        }
    }
    chart.valueAxis = RoundedAxis(extent);
    return {.chart = std::move(chart)};
}

HrmViewSettings HrmViewSettings::Load(const CValueList& store)
{
    // A switch is on only at its own number. A stored 1, for example, reads as off for both.
    return {.value = LoadWithin(store, kValue, HrmValue::Average, HrmValue::End, HrmValue::Average),
            .showBestFit = store.GetInt(kBestFit, 0) == kBestFitOn,
            .showSymbols = store.GetInt(kSymbols, 0) == kSymbolsOn};
}

void HrmViewSettings::Save(CValueList& store) const
{
    SaveEnum(store, kValue, value);
    // Has to write the very numbers that Load compares with; a plain 1 would be read back as off.
    store.SetInt(kBestFit, showBestFit ? kBestFitOn : 0);
    store.SetInt(kSymbols, showSymbols ? kSymbolsOn : 0);
}

std::string HrmValueName(HrmValue value)
{
    if (value == HrmValue::Max)
        return "Max heart rate";
    // The list is only asked for the average and the recovery; the other two names are given here.
    return value == HrmValue::End ? "End heart rate" : ListItem(TextList::HeartRateViews, value);
}

Figures HrmFigures(const CDiary& diary, const HrmViewSettings& settings)
{
    Chart chart{.type = ChartType::Line,
                .lineStyle = settings.showSymbols ? LineStyle::LinesAndSymbols : LineStyle::Lines,
                .statistic = settings.showBestFit ? LineStatistic::BestFit : LineStatistic::None,
                .title = HrmValueName(settings.value),
                .leftTitle = "bpm",
                .foreground = ChartColour::Red};
    ChartSeries& series = chart.series.emplace_back();
    Extent extent;
    CDate last;
    for (const CBikeEntry* ride : diary.bikeEntries.GetSelected()) {
        if (ride->IsHrmDataNotAvailable())
            continue;
        last = ride->GetDate();
        if (const int rate = RateOf(*ride, settings.value); rate < kImpossibleRate) {
            // The first plotted ride sets the origin, and value_or keeps it from then on.
            // Positions are days since that ride: with the first on 3 May, one on 10 May is at 7.
            chart.xOrigin = chart.xOrigin.value_or(last);
            chart.xPositions.push_back(last - *chart.xOrigin);
            series.values.emplace_back(rate);
            extent.Add(rate);
        }
    }

    // Counts the plotted points, not the selected rides.
    Figures figures{.summary = Printf("Entries: %zu", series.values.size())};
    // The origin is still empty when nothing was plotted. There are then no rates to make an axis
    // from and no dates to name.
    if (chart.xOrigin) {
        chart.valueAxis = RateAxis(extent);
        figures.remark = "Date range: " + FormatDate(*chart.xOrigin) + " - " + FormatDate(last);
    }
    figures.chart = std::move(chart);
    return figures;
}
