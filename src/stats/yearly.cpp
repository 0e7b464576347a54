/*
 * Draws one running total per year over the same stretch of days, so that years can be compared.
 * TallyByYear sorts the amounts into a slot for each day, and YearlyFigures adds them up from 1
 * January, although it plots them only from the start day. The days count from 1 in the settings
 * and from 0 in the slots.
 */
#include "stats/yearly.h"

#include "platform/profile.h"
#include "stats/chart_style.h"
#include "util/app_options.h"
#include "util/date_style.h"

namespace {

constexpr SettingKey kQuantity{SettingsGroup::YearlyView, 1};
constexpr SettingKey kStartDay{SettingsGroup::YearlyView, 3};
constexpr SettingKey kEndDay{SettingsGroup::YearlyView, 4};
constexpr SettingKey kSport{SettingsGroup::YearlyView, 5};

// 1 January is slot 0. In a leap year 31 December is slot 365, which is why kDays is 366.
int DaySlot(CDate date, CDate yearStart)
{
    return date - yearStart;
}

/// The user's date picture without its year, as a pattern for `CDate::Format`.
std::string DayAndMonthPattern()
{
    std::string pattern;
    // Only the first character of a run counts, so "d" and "dd" both become %D. A space is kept
    // only directly after the day or the month, and a percent sign is doubled because Format would
    // take a single one as the start of a field.
    for (const std::string_view run : SplitIntoRuns(DateStyle().GetDatePicture())) {
        switch (run.front()) {
        case 'd': pattern += "%D"; break;
        case 'M': pattern += "%M"; break;
        case 'y': break;
        case ' ': pattern += pattern.ends_with("%D") || pattern.ends_with("%M") ? " " : ""; break;
        case '%': pattern += "%%"; break;
        default: pattern += run.front();
        }
    }
    return pattern;
}

std::vector<std::string> DayLabels(const YearlySettings& settings)
{
    constexpr int kCommonYear = 1998;
    const std::string pattern = DayAndMonthPattern();
    std::vector<std::string> labels;
    // Relies on CDate carrying days beyond January into the later months: day 32 is 1 February.
    for (int day = settings.startDay; day <= settings.endDay; ++day)
        labels.push_back(CDate(day, 1, kCommonYear).Format(pattern));
    return labels;
}

int LabelEvery()
{
    constexpr int kDefault = 30;
    const int every = Profile().GetInt(Section::kGraphData, "YearlyLabelEvery", kDefault);
    // A step below 1 could not advance along the axis, so the default replaces it.
    return every < 1 ? kDefault : every;
}

} // namespace

YearlySettings YearlySettings::Load(const CValueList& store)
{
    YearlySettings settings;
    settings.sport = LoadSport(store, kSport);
    settings.quantity = LoadQuantity(store, kQuantity, settings.quantity, settings.sport);
    settings.startDay = LoadWithin(store, kStartDay, 1, kDays, 1);
    // The start day is the lower bound here and so has to be loaded first; the shown stretch then
    // has at least one day.
    settings.endDay = LoadWithin(store, kEndDay, settings.startDay, kDays, kDays);
    return settings;
}

void YearlySettings::Save(CValueList& store) const
{
    SaveEnum(store, kQuantity, quantity);
    store.SetInt(kStartDay, startDay);
    store.SetInt(kEndDay, endDay);
    SaveEnum(store, kSport, sport);
}

Figures YearlyFigures(const CDiary& diary, const YearlySettings& settings)
{
    const CEntryList& entries = diary.Entries(settings.sport);
    Chart chart{.type = ChartType::Line,
                .grid = ChartGrid::Both,
                .title = QuantityTitle(settings.quantity, entries),
                .leftTitle = AxisTitle(settings.quantity, diary.setup),
                .labels = DayLabels(settings),
                .labelEvery = LabelEvery()};
    // Shared by the curves of all years, as they are drawn against one axis.
    Extent extent;
    int shown = 0;
    for (const auto& [year, days] :
         TallyByYear(diary, settings.sport, settings.quantity, YearlySettings::kDays, DaySlot)) {
        ChartSeries series = YearSeries(year, static_cast<int>(chart.series.size()), "YearlyColor");
        double sum = 0.0;
        // Starts at day 1 even if the view starts later, so that a curve begins at the sum reached
        // by then: with 10 km a day and start day 3, the first value is 30. The count of shown
        // entries leaves the earlier days out.
        for (int day = 1; day <= settings.endDay; ++day) {
            sum += Plotted(days[day - 1].amount, settings.quantity);
            if (day >= settings.startDay) {
                series.values.emplace_back(sum);
                extent.Add(sum);
                shown += days[day - 1].count;
            }
        }
        chart.series.push_back(std::move(series));
    }
    chart.valueAxis = RoundedAxis(extent);
    return {.chart = std::move(chart), .summary = EntryCount(shown) + " show out of " + std::to_string(entries.size())};
}
