/*
 * Charts a sport's selected entries, added up by month or by weekday, with a series for each year
 * or one for all years together. TallyByYear sorts the amounts into slots with the slot function
 * of the mode, and AddToSeries turns them into plotted values. The number of labels is also the
 * number of slots, so SlotLabels and the slot functions have to agree on count and order. Settings
 * are loaded and saved under keys that depend on the mode.
 */
#include "stats/monthly.h"

#include "stats/chart_style.h"
#include "stats/periods.h"
#include "util/date_text.h"
#include "util/text.h"

namespace {

// Shared by both modes, so it does not go through KeyOf. Its 5 is clear of their numbers, 1 to 4
// and 21 to 24.
constexpr SettingKey kSport{SettingsGroup::MonthlyView, 5};
constexpr std::string_view kColourKey = "MonthlyColor";

// These numbers are part of the saved keys. Another order would make old settings turn up under
// the wrong name.
enum class Setting { GraphType = 1, Quantity, ShowMean, ShowYears };

// ShowMean, for example, has the number 3 for months and 20 + 3 = 23 for weekdays.
SettingKey KeyOf(Setting setting, MonthlyMode mode)
{
    constexpr int kWeekdayBase = 20;
    const int base = mode == MonthlyMode::Weekdays ? kWeekdayBase : 0;
    return {SettingsGroup::MonthlyView, static_cast<std::uint16_t>(base + static_cast<int>(setting))};
}

// January is slot 0 and December slot 11. The second date is not needed, but TallyByYear calls
// each slot function with two.
int MonthSlot(CDate date, CDate)
{
    return date.GetMonth() - 1;
}

// Gives 0 to 6, counted from the day on which StartOfWeek begins a week. SlotLabels counts from
// the same day, so labels and sums stay together.
int WeekdaySlot(CDate date, CDate)
{
    return date - StartOfWeek(date);
}

std::vector<std::string> SlotLabels(MonthlyMode mode)
{
    std::vector<std::string> labels;
    if (mode == MonthlyMode::Months) {
        for (int month = 1; month <= kMonthsPerYear; ++month)
            labels.push_back(GetMonthName(month, NameLength::Abbreviated));
    } else {
        // The current week only serves to name seven days in their order; a different week would
        // give the same labels.
        for (int day = 0; day < kDaysPerWeek; ++day)
            labels.push_back(Cut(GetWeekdayName(StartOfWeek(CDate::Today()) + day), 3));
    }
    return labels;
}

/// Returns the number of entries added.
int AddToSeries(ChartSeries& series, const std::vector<Tally>& slots, Quantity quantity)
{
    int count = 0;
    // Sums from earlier calls stay in place, and only new slots start at 0. When the years share
    // one series, 30 for one January and 45 for the next thus become 75.
    series.values.resize(slots.size(), 0.0);
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        series.values[slot] = series.values[slot].value_or(0.0) + Plotted(slots[slot].amount, quantity);
        count += slots[slot].count;
    }
    return count;
}

} // namespace

MonthlySettings MonthlySettings::Load(const CValueList& store, MonthlyMode mode)
{
    // The sport comes first because the loading of the quantity depends on it.
    const Sport sport = LoadSport(store, kSport);
    return {.mode = mode,
            .sport = sport,
            .quantity = LoadQuantity(store, KeyOf(Setting::Quantity, mode), Quantity::Distance, sport),
            .graphType = LoadGraphType(store, KeyOf(Setting::GraphType, mode)),
            .showMean = store.GetBool(KeyOf(Setting::ShowMean, mode), false),
            .showYears = store.GetBool(KeyOf(Setting::ShowYears, mode), true)};
}

void MonthlySettings::Save(CValueList& store) const
{
    SaveEnum(store, KeyOf(Setting::GraphType, mode), graphType);
    SaveEnum(store, KeyOf(Setting::Quantity, mode), quantity);
    store.SetBool(KeyOf(Setting::ShowMean, mode), showMean);
    store.SetBool(KeyOf(Setting::ShowYears, mode), showYears);
    SaveEnum(store, kSport, sport);
}

Figures MonthlyFigures(const CDiary& diary, const MonthlySettings& settings)
{
    const CEntryList& entries = diary.Entries(settings.sport);
    Figures figures{.chart = ChartOfType(settings.graphType, settings.showMean)};
    Chart& chart = figures.chart;
    chart.title = QuantityTitle(settings.quantity, entries);
    chart.leftTitle = AxisTitle(settings.quantity, diary.setup);
    chart.labels = SlotLabels(settings.mode);

    const int slotCount = static_cast<int>(chart.labels.size());
    TalliesByYear years = TallyByYear(diary, settings.sport, settings.quantity, slotCount,
                                      settings.mode == MonthlyMode::Months ? MonthSlot : WeekdaySlot);
    // The shared series has to exist before the loop, which adds to the last series of the chart.
    if (!settings.showYears) {
        chart.series.push_back({.colour = ProfileColour(kColourKey, 0, ChartColour::LightBlue)});
    } else if (std::ssize(years) > slotCount) {
        // The map is sorted by year, so this drops the oldest. Of 15 years by month the first 3
        // go, and their entries are then missing from the count in the summary too.
        years.erase(years.begin(), std::prev(years.end(), slotCount));
        figures.notice = "Reducing the number of years.\nSee the help file for more information.";
    }

    int shown = 0;
    for (const auto& [year, slots] : years) {
        // The size before the new series is added is its place, so the oldest year shown gets
        // place 0.
        if (settings.showYears)
            chart.series.push_back(YearSeries(year, static_cast<int>(chart.series.size()), kColourKey));
        shown += AddToSeries(chart.series.back(), slots, settings.quantity);
    }
    // The second number counts all entries of the sport, selected or not.
    figures.summary = EntryCount(shown) + " shown out of " + std::to_string(entries.size());
    return figures;
}
