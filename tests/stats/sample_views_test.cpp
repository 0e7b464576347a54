// Every view in each of its modes on three years of training, against sums made here.

#include "stats/dialogs/by_object_dialogs.h"
#include "stats/dialogs/period_dialogs.h"
#include "stats/dialogs/trend_dialogs.h"
#include "stats/dialogs/usage_dialogs.h"
#include "stats/usage.h"
#include "ui/lists/grid.h"
#include "util/number_text.h"
#include "view_test.h"

#include <QHeaderView>

namespace {

using Amount = double (*)(const CEntry&);
using Filter = std::function<bool(const CEntry&)>;

double Kilometres(const CEntry& entry)
{
    return entry.GetDistanceIn(Unit::Metric);
}

// The charts hold times in hours, while an entry has seconds.
double Hours(const CEntry& entry)
{
    return entry.GetExerciseTime() / 3600.0;
}

// Serves in two ways: as an amount it counts entries, and as a filter it lets every entry through,
// since 1.0 converts to true.
double One(const CEntry&)
{
    return 1.0;
}

/// In the order of the radio buttons.
const std::array<Amount, 6> kAmounts = {Kilometres,
                                        [](const CEntry& e) -> double { return e.GetOdoDistanceIn(Unit::Metric); },
                                        Hours,
                                        [](const CEntry& e) { return e.GetTotalTime() / 3600.0; },
                                        [](const CEntry& e) -> double { return e.GetAccumAltitudeIn(Unit::Metric); },
                                        One};

Filter InYear(int year)
{
    return [year](const CEntry& entry) { return entry.GetDate().GetYear() == year; };
}

// Both ends are included, so a week is given by its Monday and its Sunday.
Filter Between(CDate first, CDate last)
{
    return [=](const CEntry& entry) { return entry.GetDate() >= first && entry.GetDate() <= last; };
}

class SampleViews : public CViewTest
{
protected:
    SampleViews() { LoadThreeYears(); }

    // Adds up the amount of the sport's entries that pass the filter, going straight to the diary
    // so that a mistake in the figures cannot repeat itself here. It ignores whether an entry is
    // selected.
    double Sum(Amount amount, const Filter& counts = One, Sport sport = Sport::Bicycle) const
    {
        double sum = 0.0;
        for (const CEntry& entry : diary.Entries(sport))
            sum += counts(entry) ? amount(entry) : 0.0;
        return sum;
    }

    static void ExpectClose(std::optional<double> shown, double expected)
    {
        // An expected sum of 0 would also match an empty chart, so a filter that finds nothing in
        // the sample fails here.
        EXPECT_GT(expected, 0.0);
        // The tolerance grows with the value: 5000 km may be off by 0.05. A missing value is taken
        // as 0 and so fails.
        EXPECT_NEAR(shown.value_or(0.0), expected, expected * 1e-5);
    }

    // Chooses each quantity by the text of its button and hands the check the matching amount.
    // Afterwards the dialog is left on the last one, the number of trainings, and some tests rely
    // on that.
    static void ForEachQuantity(Driver& ui, const std::function<void(Amount)>& check)
    {
        for (std::size_t i = 0; i < kAmounts.size(); ++i) {
            ui.Choose("quantity", ui.Find<CRadioField>("quantity").ButtonOf(i).text().toStdString());
            check(kAmounts[i]);
        }
    }

    /// Makes each choice in turn, and takes its picture.
    static void LookAtEach(Driver& ui, const char* field, const std::vector<std::string>& choices)
    {
        for (std::size_t i = 0; i < choices.size(); ++i)
            ui.Choose(field, choices[i]).Screenshot(ui.Title() + " " + std::to_string(i));
    }
};

} // namespace

TEST_F(SampleViews, Weekly)
{
    Drive(CWeeklyDataDlg(nullptr, host), [&](Driver& ui) {
        EXPECT_EQ(ui.Title(), "Weekly data 2023");
        // The dialog opens on 2023, so two steps lead to 2025.
        ui.Click("next").Click("next");
        ForEachQuantity(ui, [&](Amount amount) {
            ExpectClose(SumOf(ChartOf(ui).series[0]), Sum(amount, InYear(2025)));
            // 2 to 8 June 2025 is week 23. The year's first bar is week 1, so its index is 22.
            ExpectClose(ChartOf(ui).series[0].values[22], Sum(amount, Between({2, 6, 2025}, {8, 6, 2025})));
        });
        // The last quantity, the number of trainings, has no average to show. Distance has one
        // again.
        ui.ExpectText("remark", "").Choose("quantity", "Distance");
        // 2025 touches 53 weeks: weeks 1 to 52, and the one that begins on 29 December.
        ui.ExpectText("remark", "Yearly average is " + FormatNumber(Sum(Kilometres, InYear(2025)) / 53, 2));
        EXPECT_EQ(ui.Rows("grid").back()[1], FormatNumber(Sum(Kilometres, InYear(2025)), 1));
        // The mean can be ticked only once the chart is a line, so the order of these calls
        // matters.
        ui.ExpectDisabled({"mean"}).Choose("graphType", "Line").Check("mean");
        LookAtEach(ui, "graphType", {"2D Bar", "3D Bar", "Line", "Line/Log"});
        ui.Click("Running").Choose("graphType", "2D Bar");
        ExpectClose(SumOf(ChartOf(ui).series[0]), Sum(Kilometres, InYear(2025), Sport::Running));
        ui.Click("Close");
    });
}

TEST_F(SampleViews, MonthlyAndWeekday)
{
    Drive(CMonthlyViewDlg(nullptr, host, MonthlyMode::Months), [&](Driver& ui) {
        LookAtEach(ui, "graphType", {"Line/Log", "Line", "3D Bar", "2D Bar"});
        ForEachQuantity(ui, [&](Amount amount) {
            // The series run by year from 2023, so index 2 is 2025, and value 5 is June.
            ExpectClose(ChartOf(ui).series[2].values[5], Sum(amount, Between({1, 6, 2025}, {30, 6, 2025})));
        });
        ui.Check("years", false);
        // Without separate years there is a single series over the whole diary. The quantity is
        // still the number of trainings, left by the loop above.
        ExpectClose(SumOf(ChartOf(ui).series[0]), Sum(One));
        ui.Click("Close");
    });
    Drive(CMonthlyViewDlg(nullptr, host, MonthlyMode::Weekdays), [&](Driver& ui) {
        ui.Screenshot("weekdays").Check("years", false);
        // With weeks from Monday the seventh bar is Sunday, which GetDayOfWeek() numbers as 1.
        ExpectClose(ChartOf(ui).series[0].values[6],
                    Sum(Kilometres, [](const CEntry& entry) { return entry.GetDate().GetDayOfWeek() == 1; }));
        ui.Click("Close");
    });
}

TEST_F(SampleViews, Yearly)
{
    Drive(CViewYearlyDlg(nullptr, host), [&](Driver& ui) {
        ForEachQuantity(ui, [&](Amount amount) {
            // The curve adds up day by day, so its last value is the total of the year.
            ExpectClose(ChartOf(ui).series[1].values.back(), Sum(amount, InYear(2024)));
            // 30 April is day 120 of 2026, as 31 + 28 + 31 + 30 = 120, and days are indexed from
            // 0.
            ExpectClose(ChartOf(ui).series[3].values[119], Sum(amount, Between({1, 1, 2026}, {30, 4, 2026})));
        });
        ui.Click("Ski").Screenshot("ski").Click("Close");
    });
}

TEST_F(SampleViews, TrainingTime)
{
    // Training time must count unselected rides too: the sums below include them, and would fail
    // if the view skipped them.
    diary.bikeEntries.SetAllSelected(false);
    Drive(CViewTrainingTimeDlg(nullptr, host), [&](Driver& ui) {
        LookAtEach(ui, "graphType", ui.Items("graphType"));
        for (const char* range : {"Monthly 2026", "Weekly 2026"}) {
            ui.Choose("range", range);
            for (const Sport sport : kSports)
                ExpectClose(SumOf(ChartOf(ui).series[SportIndex(sport)]), Sum(Hours, InYear(2026), sport));
        }
        ui.Choose("graphType", "2D stacked").Screenshot("weeks").Choose("range", "Weekly 2. quarter, 2026");
        ui.Choose("time", "Elapsed").Check("Running", false);
        // The quarter is shown in whole weeks. 1 April 2026 is a Wednesday and 30 June a Tuesday,
        // so the range runs from Monday 30 March to Sunday 5 July.
        ExpectClose(SumOf(ChartOf(ui).series[0]), Sum(kAmounts[3], Between({30, 3, 2026}, {5, 7, 2026})));
        // An unticked sport keeps its column, but with nothing in it.
        EXPECT_EQ(ui.Rows("grid").back()[2], "0:00");
        ui.Click("Close");
    });
}

TEST_F(SampleViews, TotalMileage)
{
    Drive(CTotalMileageDlg(nullptr, host), [&](Driver& ui) {
        EXPECT_EQ(ui.Items("kind").size(), 6U);
        for (int kind = 0; kind < 6; ++kind) {
            // The position in the list is used as the number of the kind, so both must have the
            // same order. A ride without an object of that kind, id 0, is not in the total.
            const auto hasOne = [kind](const CEntry& entry) { return entry.GetObjectId(ObjectKind(kind)) != 0; };
            const Cells total = ui.Choose("kind", ui.Items("kind")[kind]).Rows("grid").back();
            // The grid's text is rounded to one decimal, hence the wider tolerance; the count has
            // to match exactly.
            EXPECT_NEAR(std::stod(total[1]), Sum(Kilometres, hasOne), 0.1);
            EXPECT_EQ(std::stod(total[8]), Sum(One, hasOne));
        }
        ui.Choose("kind", "Trails").Screenshot("trails").Click("Close");
    });
}

TEST_F(SampleViews, ByBikeAndByRating)
{
    Drive(CSummaryByBikeDlg(nullptr, host), [&](Driver& ui) {
        const Id first = diary.bikes.FindByName(ChartOf(ui).labels.at(0))->GetId();
        ExpectClose(ChartOf(ui).series[0].values[0],
                    Sum(Kilometres, [&](const CEntry& entry) { return entry.RefersTo(ObjectKind::Bike, first); }));
        // Each bike has a row, ridden or not, followed by an empty row and the total.
        ForEachQuantity(ui, [&](Amount) { EXPECT_EQ(ui.Rows("grid").size(), diary.bikes.size() + 2); });
        ExpectClose(SumOf(ChartOf(ui).series[0]), Sum(One));
        ui.Click("Close");
    });
    Drive(CViewRatingsDlg(nullptr, host), [&](Driver& ui) {
        // The sum has no filter, so this holds only while each ride of the sample has a rating.
        ForEachQuantity(ui, [&](Amount amount) { ExpectClose(SumOf(ChartOf(ui).series[0]), Sum(amount)); });
        ui.Click("Close");
    });
}

TEST_F(SampleViews, AverageSpeed)
{
    // Needs a ride with time, or it would divide by zero.
    const Amount speed = [](const CEntry& entry) { return Kilometres(entry) / Hours(entry); };
    const Filter week23 = Between({1, 6, 2026}, {7, 6, 2026});
    Drive(CAverageSpeedDlg(nullptr, host), [&](Driver& ui) {
        ui.Choose("range", "All weeks in 2026").Screenshot("year");
        // The chart averages the speeds of the rides, not distance over time. For 20 km in an hour
        // and 15 km in half an hour that is 25, not 23.3.
        ExpectClose(ChartOf(ui).series[1].values[22], Sum(speed, week23) / Sum(One, week23));
        ui.Choose("view", "Single training").ExpectDisabled({"range", "next"}).Screenshot("single").Click("Close");
    });
}

TEST_F(SampleViews, CorrelationAndHeartRates)
{
    const Filter hasRates = [](const CEntry& entry) { return !entry.IsHrmDataNotAvailable(); };
    const Amount rate = [](const CEntry& entry) -> double { return entry.GetAverageRate(); };
    Drive(CViewCorrelationDlg(nullptr, host), [&](Driver& ui) {
        // Each ride gives one point, so the number of points is the number of rides.
        ExpectClose(ChartOf(ui).xPositions.size(), Sum(One));
        LookAtEach(ui, "view", ui.Items("view"));
        // Checks the view that the round above ended on, the last in the list.
        ExpectClose(SumOf(ChartOf(ui).series[0]), Sum(rate));
        ui.Click("Close");
    });
    Drive(CHrmDataDlg(nullptr, host), [&](Driver& ui) {
        ExpectClose(SumOf(ChartOf(ui).series[0]), Sum(rate, hasRates));
        ui.Check("bestFit").Check("symbols");
        LookAtEach(ui, "view", {"Recovery rate", "Max heart rate", "End heart rate"});
        ui.Click("Close");
    });
}

TEST_F(SampleViews, Fitness)
{
    double weights = 0.0;
    for (const CFitness& record : diary.fitness)
        weights += record.GetWeightInUnit(Unit::Metric);
    Drive(CViewFitnessDataDlg(nullptr, host), [&](Driver& ui) {
        LookAtEach(ui.Check("mean").Check("symbols"), "view", ui.Items("view"));
        ExpectClose(SumOf(ChartOf(ui.Choose("view", "Weight")).series[0]), weights);
        const std::string dates = ui.Text("summary");
        // The nested function drives the range dialog that the click opens. No record falls in
        // this period, so the chart must become empty while the summary keeps its dates.
        ui.Click("Set range", [](Driver& range) { range.Type("from", "1.1.1990").Type("to", "1.1.1991").Click("OK"); });
        EXPECT_EQ(ChartOf(ui).PointCount(), 0U);
        ui.ExpectText("summary", dates).Screenshot("no fitness").Click("Close");
    });
}

TEST_F(SampleViews, Usage)
{
    const auto expectTotal = [&](Driver& ui, const Filter& used) {
        const std::vector<Cells> rows = ui.Rows("grid");
        // The last two rows are not rides: an empty one and the total.
        ExpectClose(rows.size() - 2, Sum(One, used));
        ExpectClose(std::stod(rows.back()[3]), Sum(Kilometres, used));
        const CGridCtrl& grid = ui.Find<CGridCtrl>("grid");
        // The columns must fill the grid exactly, with neither a gap nor a scroll bar.
        EXPECT_EQ(grid.horizontalHeader()->length(), grid.viewport()->width());
    };
    // The result is used unchecked, so the sample must hold at least one piece that has been used.
    const CEquipment& item = *diary.equipment.FindIf([](const CEquipment& piece) { return piece.GetUsageCount() > 0; });
    Drive(CViewEquipmentUsageDlg(nullptr, host), [&](Driver& ui) {
        ui.Choose("equipment", NameWithCarrier(diary, item)).Screenshot("equipment");
        expectTotal(ui, [&](const CEntry& entry) { return item.IsUsedBy(entry.GetId()); });
        ui.Click("Close");
    });
    Drive(CViewObjectUsageDlg(nullptr, host, diary.ratings.front(), Sport::Bicycle), [&](Driver& ui) {
        // The filter lets all through, so each bicycle ride in the sample must carry the first
        // rating.
        expectTotal(ui.Screenshot("object"), One);
        ui.Click("Close");
    });
}
