/*
 * Sums a sport's selected entries of one year by week and presents them as a chart, a table and
 * two lines of text. WeeklyFigures has CollectWeeks go through the entries once and hands the same
 * sums to MakeChart, MakeTable and AverageText, so that these agree with each other. The settings
 * come from the diary's store through Load, which also moves a year without meaning for the sport
 * to a usable one. A caller that changes the sport later has to call InitYearRange itself, since
 * WeeklyFigures takes the year as it is.
 */
#include "stats/weekly.h"

#include "model/entries/summary_entry.h"
#include "platform/profile.h"
#include "stats/chart_style.h"
#include "stats/periods.h"
#include "util/app_options.h"
#include "util/date_text.h"
#include "util/number_text.h"
#include "util/numbers.h"
#include "util/text.h"

namespace {

// Group and number together identify a saved value, so renumbering one of these keys would make
// existing diaries lose or mix up their settings.
constexpr SettingKey kQuantity{SettingsGroup::WeeklyView, 1};
constexpr SettingKey kYear{SettingsGroup::WeeklyView, 2};
constexpr SettingKey kShowMean{SettingsGroup::WeeklyView, 3};
constexpr SettingKey kGraphType{SettingsGroup::WeeklyView, 4};
constexpr SettingKey kSport{SettingsGroup::WeeklyView, 5};

constexpr int kDefaultLabelEvery = 5;

struct YearByWeek
{
    CWeekRange weeks;
    std::vector<CSummaryEntry> sums;
    CSummaryEntry total;
    int entriesInYear = 0; ///< Selected or not.
    CDate firstShown;
    CDate lastShown;
};

// Entries that are not selected still count in entriesInYear, which the summary sets against the
// number shown.
YearByWeek CollectWeeks(const CEntryList& entries, int year)
{
    YearByWeek result{.weeks = WeeksOfYear(year)};
    // Each week has a sum from the start, so a week without entries still gets its row and its
    // point in the chart.
    result.sums.resize(result.weeks.GetCount());
    for (const CEntry& entry : EntriesOfYear(entries, year)) {
        ++result.entriesInYear;
        // The weeks need not cover the same days as the year, and IndexOf may be asked only for a
        // date inside them.
        if (!entry.IsSelected() || !result.weeks.Contains(entry.GetDate()))
            continue;
        result.sums[result.weeks.IndexOf(entry.GetDate())].AddEntry(entry);
        result.total.AddEntry(entry);
        result.firstShown = std::min(result.firstShown, entry.GetDate());
        // Simply the latest one met, which relies on the entries arriving in order of date.
        result.lastShown = entry.GetDate();
    }
    return result;
}

// The count is read from the sum itself; only the other quantities go through AmountOf.
double AmountOfSum(const CSummaryEntry& sum, Quantity quantity, const CSetup& setup)
{
    return quantity == Quantity::Count ? sum.GetCount() : AmountOf(sum, quantity, setup);
}

Cells RowOf(const std::string& label, const CSummaryEntry& sum, const CSetup& setup)
{
    // Always one decimal and always hours, so that a column's numbers line up.
    const auto number = [&](Quantity quantity) { return FormatNumber(AmountOf(sum, quantity, setup), -1); };
    return {label,
            number(Quantity::Distance),
            number(Quantity::OdoDistance),
            FormatSeconds(sum.GetExerciseTime(), true),
            FormatSeconds(sum.GetTotalTime(), true),
            number(Quantity::Altitude),
            std::to_string(sum.GetCount())};
}

Table MakeTable(const YearByWeek& byWeek, int year, const CSetup& setup)
{
    const std::string distanceUnit = setup.GetUnitName(UnitKind::Distance);
    Table table{.columns = {{Printf("Week\n(%d)", year), Align::Left, 1200},
                            {"Distance\n" + distanceUnit, Align::Right, 1000},
                            {"ODO\n" + distanceUnit, Align::Right, 1000},
                            {"Time", Align::Right, 1200},
                            {"Total time", Align::Right, 1200},
                            {"Altitude\n" + setup.GetUnitName(UnitKind::Height, true), Align::Right, 1200},
                            {"Count", Align::Right, 800}},
                .fixedColumns = 1,
                .endsInTotal = true};
    // The labels and the sums are matched by index, so there must be no more labels than weeks.
    const std::vector<std::string> labels = WeekLabels(byWeek.weeks, 2);
    for (std::size_t week = 0; week < labels.size(); ++week)
        table.rows.push_back(RowOf(labels[week], byWeek.sums[week], setup));
    table.rows.push_back(RowOf("Grand total", byWeek.total, setup));
    return table;
}

Chart MakeChart(const YearByWeek& byWeek, const CDiary& diary, const WeeklySettings& settings)
{
    Chart chart = ChartOfType(settings.graphType, settings.showMean);
    chart.title = QuantityTitle(settings.quantity, diary.Entries(settings.sport));
    chart.leftTitle = AxisTitle(settings.quantity, diary.setup);
    if (byWeek.firstShown.IsSet())
        chart.bottomTitle = FormatDate(byWeek.firstShown) + " - " + FormatDate(byWeek.lastShown);
    chart.labels = WeekLabels(byWeek.weeks);
    // The spacing of the labels comes from the program's profile, not from the diary, and so is
    // not part of WeeklySettings.
    chart.labelEvery = Profile().GetInt(Section::kGraphData, "WeeklyLabelEvery", kDefaultLabelEvery);

    ChartSeries& series = chart.series.emplace_back();
    series.colour = ProfileColour("WeeklyGraphColor", 0, ChartColour::LightBlue);
    for (const CSummaryEntry& sum : byWeek.sums)
        series.values.emplace_back(Plotted(AmountOfSum(sum, settings.quantity, diary.setup), settings.quantity));
    return chart;
}

// Divides the year's total by the number of its weeks, including those without entries: 520 km in
// 52 weeks give 10. For the count there is no such text, and the remark stays empty.
std::string AverageText(const YearByWeek& byWeek, Quantity quantity, const CSetup& setup)
{
    if (quantity == Quantity::Count)
        return {};
    const double mean = Ratio(AmountOf(byWeek.total, quantity, setup), byWeek.weeks.GetCount());
    return "Yearly average is " +
           (IsTime(quantity) ? FormatSeconds(static_cast<float>(mean), true) : FormatNumber(mean, 2));
}

} // namespace

// The order matters: the sport decides which quantities are allowed, and InitYearRange needs both
// the sport and the saved year. A missing year is read as -1, which is then replaced because no
// entry lies in it.
WeeklySettings WeeklySettings::Load(const CDiary& diary)
{
    const CValueList& store = diary.settings;
    WeeklySettings settings;
    settings.sport = LoadSport(store, kSport);
    settings.quantity = LoadQuantity(store, kQuantity, settings.quantity, settings.sport);
    settings.graphType = LoadGraphType(store, kGraphType);
    settings.showMean = store.GetBool(kShowMean, false);
    settings.year = store.GetInt(kYear, -1);
    settings.InitYearRange(diary);
    return settings;
}

void WeeklySettings::Save(CValueList& store) const
{
    SaveEnum(store, kGraphType, graphType);
    SaveEnum(store, kQuantity, quantity);
    store.SetInt(kYear, year);
    store.SetBool(kShowMean, showMean);
    SaveEnum(store, kSport, sport);
}

// Keeps a year that lies within those of the sport's entries, even if nothing in it is selected.
// Otherwise it takes the year of the first selected entry or, with no selection, the first year of
// the range.
void WeeklySettings::InitYearRange(const CDiary& diary)
{
    const CEntryList& entries = diary.Entries(sport);
    if (YearsOf(entries).Contains(year))
        return;
    const CBaseDate* first = entries.GetFirstSelected();
    year = first ? first->GetDate().GetYear() : YearsOf(entries).first;
}

Figures WeeklyFigures(const CDiary& diary, const WeeklySettings& settings)
{
    // Both counts of the summary come from this pass; a selected entry outside the weeks is in the
    // second count but not in the first.
    const YearByWeek byWeek = CollectWeeks(diary.Entries(settings.sport), settings.year);
    return {.chart = MakeChart(byWeek, diary, settings),
            .table = MakeTable(byWeek, settings.year, diary.setup),
            .summary = EntryCount(byWeek.total.GetCount()) + " shown out of " + EntryCount(byWeek.entriesInYear) +
                       " for " + std::to_string(settings.year),
            .remark = AverageText(byWeek, settings.quantity, diary.setup)};
}
