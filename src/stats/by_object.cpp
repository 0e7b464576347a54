/*
 * Sums the rides per object and shows the result as a table of mileage, as a pie with a table per
 * bike, or as bars per rating. Each of the three first collects its sums in a map by id and then
 * walks the diary's objects, so the order comes from the diary and ids without a listed object do
 * not appear. The two charts show one quantity, which is kept in the settings and also decides how
 * amounts are worded.
 */
#include "stats/by_object.h"

#include "util/number_text.h"
#include "util/numbers.h"
#include "util/text.h"

namespace {

constexpr SettingKey kBikeQuantity{SettingsGroup::BikeSummaryView, 1};
constexpr SettingKey kRatingsQuantity{SettingsGroup::RatingsView, 1};

// The nine columns must keep the order of the nine cells in MileageRow; nothing else ties a figure
// to its heading.
std::vector<TableColumn> MileageColumns(const CSetup& setup)
{
    const std::string distanceUnit = setup.GetUnitName(UnitKind::DistanceTitle);
    return {{"Name", Align::Left, 1500},
            {"dst\n" + distanceUnit, Align::Right, 1100},
            {"ODO\n" + distanceUnit, Align::Right, 1100},
            {"Max\n" + distanceUnit, Align::Right, 1100},
            {"Time", Align::Right, 1300},
            {"Tot. time", Align::Right, 1300},
            {"Avg. speed\n" + setup.GetUnitName(UnitKind::Speed), Align::Right, 1200},
            {"Altitude\n" + setup.GetUnitName(UnitKind::Height, true), Align::Right, 1300},
            {"count", Align::Right, 800}};
}

// Serves the single objects and the grand total alike, since both are accumulators of the same
// type.
Cells MileageRow(const std::string& name, const CBikeEntry& sum, const CSetup& setup)
{
    const Unit unit = setup.GetUnit(UnitKind::Distance);
    return {name,
            FormatNumber(sum.GetDistanceIn(unit), -1),
            FormatNumber(sum.GetOdoDistanceSumIn(unit), -1),
            FormatNumber(sum.GetUsedDistanceIn(unit), -1),
            FormatSeconds(sum.GetExerciseTime()),
            FormatSeconds(sum.GetTotalTime()),
            FormatNumber(sum.GetAverageSpeedIn(setup.GetUnit(UnitKind::Speed)), -1),
            FormatNumber(sum.GetAccumAltitudeIn(setup.GetUnit(UnitKind::Height)), -1),
            std::to_string(sum.GetCount())};
}

std::string AmountText(double amount, const BikeSummarySettings& settings)
{
    // Tallied amounts are doubles whatever the quantity, so times and counts are turned back into
    // their own form here. For what remains, the settings give the number of decimals.
    if (IsTime(settings.quantity))
        return FormatSeconds(static_cast<float>(amount));
    if (settings.quantity == Quantity::Count)
        return std::to_string(Truncate(amount));
    return FormatNumber(amount, -settings.decimals);
}

// The tallies are not const because looking up a bike without rides adds an empty tally for it.
// Such a bike gets a row with 0.
Table BikeTable(const CDiary& diary, const BikeSummarySettings& settings, std::map<Id, Tally>& tallies)
{
    const std::string unit = IsTime(settings.quantity) ? "time" : AxisTitle(settings.quantity, diary.setup, "");
    Table table{.columns = {{"Bike", Align::Left, 2400},
                            {QuantityName(settings.quantity) + "\n" + unit, Align::Right, 1400},
                            {"\n%", Align::Right, 800}},
                .fixedColumns = 1,
                .endsInTotal = true};
    double total = 0.0;
    // The total has to be known before the first row, hence the separate loop. It covers the
    // listed bikes only, so the shares add up to 100 apart from rounding: 30 and 10 give 75 and
    // 25.
    for (const CBike& bike : diary.bikes)
        total += tallies[bike.GetId()].amount;
    for (const CBike& bike : diary.bikes) {
        const double amount = tallies[bike.GetId()].amount;
        table.rows.push_back({bike.GetName(), AmountText(amount, settings), FormatTenths(Ratio(100 * amount, total))});
    }
    // The empty row sets the total apart. The total row has no third cell, as its share would say
    // nothing.
    table.rows.emplace_back();
    table.rows.push_back({"Grand Total", AmountText(total, settings)});
    return table;
}

} // namespace

Figures TotalMileageFigures(const CDiary& diary, const TotalMileageSettings& settings)
{
    std::unordered_map<Id, CBikeEntry> sums;
    // The first ride of an object creates its empty accumulator, so afterwards a missing id means
    // that no selected ride used the object.
    for (const CBikeEntry* ride : diary.bikeEntries.GetSelected())
        sums[ride->GetObjectId(settings.kind)].AddBikeEntry(*ride);

    Table table{.columns = MileageColumns(diary.setup), .fixedColumns = 1, .endsInTotal = true};
    CBikeEntry total;
    for (const CKadzObject& object : diary.Objects(settings.kind)) {
        // The test for the id must come before the lookup below, which would itself add the id.
        // With showAll, an object without rides gets an empty sum and still has its row.
        if (object.GetSport() == Sport::Bicycle && (settings.showAll || sums.contains(object.GetId()))) {
            const CBikeEntry& sum = sums[object.GetId()];
            table.rows.push_back(MileageRow(object.GetName(), sum, diary.setup));
            // Adds up the sums of the rows shown, so the grand total agrees with the table and
            // leaves out rides whose object is not listed.
            total.AddBikeEntry(sum);
        }
    }
    // Counted before the blank row and the total are added, which would otherwise make it two too
    // many.
    const std::string summary = CountOf(table.rows.size(), "object");
    table.rows.emplace_back();
    table.rows.push_back(MileageRow("Grand total", total, diary.setup));
    return {.table = std::move(table), .summary = summary};
}

BikeSummarySettings BikeSummarySettings::Load(const CValueList& store)
{
    const Quantity quantity = LoadQuantity(store, kBikeQuantity, Quantity::Distance);
    // The decimals follow from the quantity and are not saved, so code that changes the quantity
    // later has to set them too.
    return {.quantity = quantity, .decimals = quantity == Quantity::Distance ? 2 : 1};
}

void BikeSummarySettings::Save(CValueList& store) const
{
    SaveEnum(store, kBikeQuantity, quantity);
}

Figures BikeSummaryFigures(const CDiary& diary, const BikeSummarySettings& settings)
{
    std::map<Id, Tally> tallies = TallyRidesBy(ObjectKind::Bike, diary, settings.quantity);
    Chart chart{.type = ChartType::Pie, .title = QuantityName(settings.quantity)};
    ChartSeries& series = chart.series.emplace_back();
    for (const CBike& bike : diary.bikes) {
        // A bike with nothing to show gets no slice, though BikeTable still lists it. Label and
        // value are added together, as the chart matches them by place.
        if (const double amount = tallies[bike.GetId()].amount; amount > 0.0) {
            chart.labels.push_back(bike.GetName());
            series.values.emplace_back(amount);
        }
    }
    return {.chart = std::move(chart),
            .table = BikeTable(diary, settings, tallies),
            .summary = Printf("Based on %d selected training entries", diary.bikeEntries.CountSelected())};
}

RatingsSettings RatingsSettings::Load(const CValueList& store)
{
    return {LoadQuantity(store, kRatingsQuantity, Quantity::Distance)};
}

void RatingsSettings::Save(CValueList& store) const
{
    SaveEnum(store, kRatingsQuantity, quantity);
}

Figures RatingsFigures(const CDiary& diary, const RatingsSettings& settings)
{
    std::map<Id, Tally> tallies = TallyRidesBy(ObjectKind::Rating, diary, settings.quantity);
    Chart chart{.type = ChartType::Bars3D,
                .barDirection = BarDirection::Horizontal,
                .title = QuantityName(settings.quantity) + " by rating",
                .bottomTitle = AxisTitle(settings.quantity, diary.setup, QuantityName(Quantity::Count))};
    ChartSeries& series = chart.series.emplace_back();
    int counted = 0;
    // Unlike the bikes in the pie, a rating without rides keeps its place, so the scale of ratings
    // has no gaps.
    for (const CRating* rating : diary.ratings.SortedByValue()) {
        const Tally& tally = tallies[rating->GetId()];
        chart.pointLegend.push_back(rating->GetName());
        series.values.emplace_back(Plotted(tally.amount, settings.quantity));
        // Counts the rides behind the bars; a ride whose rating is not in the list is left out.
        counted += tally.count;
    }
    return {.chart = std::move(chart), .summary = Printf("No. of entries: %d", counted)};
}
