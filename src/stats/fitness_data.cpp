/*
 * Turns the fitness records of a date range into a line chart with its summary and means.
 * MeasurementOf translates the chosen view into a unit and one or two lines, each with a function
 * that reads its value from a record. Collect picks the records that have such a value, and
 * SeriesOf makes one series per line from them. The same measurements decide which views are
 * offered and which stored view can still be used. Throughout, a value of zero or less counts as
 * not measured.
 */
#include "stats/fitness_data.h"

#include "stats/view_settings.h"
#include "util/date_text.h"
#include "util/number_text.h"
#include "util/string_table.h"
#include "util/text.h"

namespace {

constexpr SettingKey kView{SettingsGroup::FitnessView, 1};
constexpr SettingKey kShowMean{SettingsGroup::FitnessView, 2};
constexpr SettingKey kFrom{SettingsGroup::FitnessView, 3};
constexpr SettingKey kTo{SettingsGroup::FitnessView, 4};
constexpr SettingKey kShowSymbols{SettingsGroup::FitnessView, 5};

constexpr std::size_t kMostPoints = 367;
// Taken by the index of the line with at(), which throws beyond the end, so a measurement with a
// third line needs a third colour here.
constexpr std::array kLineColours = {ChartColour::LightRed, ChartColour::LightBlue};

struct Line
{
    std::function<double(const CFitness&)> valueOf;
    std::string name = {};
};

struct Measurement
{
    std::string unit;
    std::vector<Line> lines;

    // One line with a value is enough: a record with just the right arm measured counts, and the
    // left arm gets a gap.
    bool IsIn(const CFitness& record) const
    {
        return std::ranges::any_of(lines, [&](const Line& line) { return line.valueOf(record) > 0.0; });
    }
};

/// Of one part of the body, or of its right and its left one.
Measurement Widths(const CSetup& setup, BodyPart part, std::optional<BodyPart> left = {})
{
    // The unit is copied into each function, so the functions do not depend on the setup after
    // this call.
    const auto widthOf = [unit = setup.GetUnit(UnitKind::Width)](BodyPart which) {
        return [unit, which](const CFitness& record) { return record.GetWidthInUnit(which, unit); };
    };
    const std::string unitName = setup.GetUnitName(UnitKind::Width);
    if (left)
        return {unitName, {{widthOf(part), "Right"}, {widthOf(*left), "Left"}}};
    return {unitName, {{widthOf(part)}}};
}

Measurement MeasurementOf(FitnessView view, const CSetup& setup)
{
    const auto weightOf = [unit = setup.GetUnit(UnitKind::Weight)](const CFitness& record) {
        return record.GetWeightInUnit(unit);
    };
    using enum FitnessView;
    switch (view) {
    case RestingRate: return {"bpm", {{&CFitness::GetRestingRate}}};
    case Weight: return {setup.GetUnitName(UnitKind::Weight), {{weightOf}}};
    case AnaerobicThreshold: return {"bpm", {{&CFitness::GetAnaerobicThreshold}}};
    case VO2Max: return {"ml/kg/min", {{&CFitness::GetVO2Max}}};
    case BodyFat: return {"%", {{&CFitness::GetBodyFat}}};
    case BloodPressure: return {"", {{&CFitness::GetDiastolic, "Diastolic"}, {&CFitness::GetSystolic, "Systolic"}}};
    case Cholesterol: return {"", {{&CFitness::GetCholesterol, "Overall level"}, {&CFitness::GetHdl, "HDL level"}}};
    case Arms: return Widths(setup, BodyPart::RightUpperArm, BodyPart::LeftUpperArm);
    case Thighs: return Widths(setup, BodyPart::RightThigh, BodyPart::LeftThigh);
    case Calves: return Widths(setup, BodyPart::RightCalf, BodyPart::LeftCalf);
    case Chest: return Widths(setup, BodyPart::Chest);
    case Waist: return Widths(setup, BodyPart::Waist);
    // Hips shares the return below the switch, which also serves a number outside the enumeration.
    case Hips: break;
    }
    return Widths(setup, BodyPart::Hips);
}

struct Plot
{
    // Points into the diary's list, so a plot must not be kept while the records change.
    std::vector<const CFitness*> records;
    // Date of the last record examined, whether or not it was plotted. With records on 1, 5 and 9
    // March and a weight on the first two, two are plotted and this is 9 March.
    CDate lastLookedAt;
};

Plot Collect(const CFitnessList& list, const Measurement& measurement, const FitnessViewSettings& settings)
{
    Plot plot;
    for (const CFitness& record : list.Between(settings.from, settings.to)) {
        // Checked before the date is noted, so once the plot is full, later records do not move
        // lastLookedAt.
        if (plot.records.size() == kMostPoints)
            break;
        plot.lastLookedAt = record.GetDate();
        if (measurement.IsIn(record))
            plot.records.push_back(&record);
    }
    return plot;
}

ChartSeries SeriesOf(const Line& line, ChartColour colour, const Plot& plot)
{
    ChartSeries series{.name = line.name, .colour = colour};
    for (const CFitness* record : plot.records) {
        const double value = line.valueOf(*record);
        // A missing value becomes an empty entry and is not skipped, because the values must match
        // the chart's xPositions one for one. Readings of 32, 0 and 33 give 32, a gap and 33.
        series.values.push_back(value > 0.0 ? std::optional(value) : std::nullopt);
    }
    return series;
}

/// "Mean: 71.5", or "Mean: Right 32, Left 31.5".
std::string MeansText(const Chart& chart)
{
    std::vector<std::string> means;
    for (const ChartSeries& series : chart.series) {
        Tally tally;
        for (const std::optional<double>& value : series.values)
            if (value)
                tally.Add(*value);
        // Leaves out a line without values, which also avoids a division by zero. Trim removes the
        // space that a line without a name would put before its number.
        if (tally.count > 0)
            means.emplace_back(Trim(series.name + " " + FormatNumber(tally.amount / tally.count, 2)));
    }
    return "Mean: " + Join(means, ", ");
}

CDate LoadDate(const CValueList& store, SettingKey key, CDate fallback)
{
    return CDate(store.GetDWord(key, fallback.GetDayNumber()));
}

} // namespace

FitnessViewSettings FitnessViewSettings::Load(const CDiary& diary)
{
    const CValueList& store = diary.settings;
    FitnessViewSettings settings{
        .view = LoadWithin(store, kView, FitnessView::RestingRate, FitnessView::Hips, FitnessView::RestingRate),
        .showMean = store.GetBool(kShowMean, false),
        .showSymbols = store.GetBool(kShowSymbols, false)};
    const std::vector<FitnessView> measured = MeasuredFitnessViews(diary);
    // A stored view that no longer has any values gives way to the first that has. With nothing
    // measured at all, the stored view stays.
    if (!measured.empty() && std::ranges::find(measured, settings.view) == measured.end())
        settings.view = measured.front();
    // Comes before the dates are loaded, because it sets the limits of all records, which serve as
    // fallbacks for dates not in the store.
    settings.ViewAll(diary.fitness);
    settings.from = LoadDate(store, kFrom, settings.from);
    settings.to = LoadDate(store, kTo, settings.to);
    return settings;
}

void FitnessViewSettings::Save(CValueList& store) const
{
    SaveEnum(store, kView, view);
    store.SetBool(kShowMean, showMean);
    store.SetBool(kShowSymbols, showSymbols);
    store.SetLong(kFrom, static_cast<std::int32_t>(from.GetDayNumber()));
    store.SetLong(kTo, static_cast<std::int32_t>(to.GetDayNumber()));
}

void FitnessViewSettings::ViewAll(const CFitnessList& records)
{
    from = records.GetDateLimit(CBaseDateList::End::First);
    to = records.GetDateLimit(CBaseDateList::End::Last);
}

std::vector<FitnessView> MeasuredFitnessViews(const CDiary& diary)
{
    std::vector<FitnessView> views;
    // Relies on the views being numbered from 0 without gaps and on Hips being the last; one added
    // after it would not be offered. The whole list is searched, not just the range in the
    // settings.
    for (int number = 0; number <= static_cast<int>(FitnessView::Hips); ++number) {
        const auto view = static_cast<FitnessView>(number);
        const Measurement measurement = MeasurementOf(view, diary.setup);
        if (diary.fitness.FindIf([&](const CFitness& record) { return measurement.IsIn(record); }))
            views.push_back(view);
    }
    return views;
}

Figures FitnessFigures(const CDiary& diary, const FitnessViewSettings& settings)
{
    const Measurement measurement = MeasurementOf(settings.view, diary.setup);
    const Plot plot = Collect(diary.fitness, measurement, settings);
    Chart chart{.type = ChartType::Line,
                .lineStyle = settings.showSymbols ? LineStyle::LinesAndSymbols : LineStyle::Lines,
                .statistic = settings.showMean ? LineStatistic::Mean : LineStatistic::None,
                .grid = ChartGrid::Both,
                .valueAxis = {AxisRange::Fitted},
                .title = ListItem(TextList::FitnessViews, settings.view),
                .leftTitle = measurement.unit};
    // Title and axes are still set, but the summary is empty, by which CViewFitnessDataDlg knows
    // to keep the dates it showed last.
    if (plot.records.empty())
        return {.chart = chart};

    const CDate first = plot.records.front()->GetDate();
    // Positions are days after the first plotted record: records of 3 and 10 March stand at 0 and
    // 7, so uneven intervals show as such.
    chart.xOrigin = first;
    for (const CFitness* record : plot.records)
        chart.xPositions.push_back(record->GetDate() - first);
    // The number of series so far is the index of the line being added: the first gets light red,
    // the second light blue.
    for (const Line& line : measurement.lines)
        chart.series.push_back(SeriesOf(line, kLineColours.at(chart.series.size()), plot));
    return {.chart = chart,
            .summary = "From: " + FormatDate(first) + "   To: " + FormatDate(plot.lastLookedAt),
            .remark = settings.showMean ? MeansText(chart) : ""};
}
