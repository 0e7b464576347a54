/*
 * Checks the numbers and texts behind the statistics views without opening their dialogs. Each
 * test builds a few entries in the diary, passes it with its settings to a function such as
 * WeeklyFigures, and compares the table rows, chart series, axis and summary that come back. Rides
 * built without a time last one hour, so their distance in kilometres is also their speed. The
 * last test goes further and draws the chart of every listed view as well.
 */
#include "support/every_view.h"
#include "view_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using ViewFigures = CViewTest;

std::pair<double, double> AxisOf(const Figures& figures)
{
    return {figures.chart.valueAxis.min, figures.chart.valueAxis.max};
}

} // namespace

// 1 January 2012 is a Sunday and still in week 52 of the year before, and 31 December is a Monday
// and already in week 1 of the next. With weeks 1 to 52 between them that makes 54 rows, and the
// total is the 55th.
TEST_F(ViewFigures, AYearOf54WeeksKeepsBothEndsApartFromItsTotal)
{
    build.Ride({.date = CDate(1, 1, 2012), .distance = 10, .time = 5400});
    build.Ride({.date = CDate(2, 1, 2012), .distance = 20});
    build.Ride({.date = CDate(3, 1, 2012), .selected = false});
    build.Ride({.date = CDate(31, 12, 2012), .distance = 40.25f});
    build.Ride({.date = CDate(1, 1, 2013)});

    const Figures figures = WeeklyFigures(diary, {.quantity = Quantity::ExerciseTime, .year = 2012});
    const std::vector<Cells>& rows = figures.table.rows;
    ASSERT_EQ(rows.size(), 55U);
    EXPECT_THAT(rows[0], ElementsAre("52", "10.0", "0.0", "1:30:00", "1:30:00", "0.0", "1"));
    EXPECT_THAT(rows[1], ElementsAre(" 1", "20.0", "0.0", "1:00:00", "1:00:00", "0.0", "1"));
    EXPECT_THAT(rows[2], ElementsAre(" 2", "0.0", "0.0", "0:00:00", "0:00:00", "0.0", "0"));
    // Two rows are labelled week 1, the first full week and the lone last day. Rows must therefore
    // be told apart by position, not by week number.
    EXPECT_EQ(rows[1][0] + rows[53][0], " 1 1");
    EXPECT_EQ(rows[53][6] + rows[54][0] + rows[54][6], "1Grand total3");
    // The table shows 5400 seconds as 1:30:00, but the chart holds hours.
    EXPECT_EQ(figures.chart.series[0].values[0], 1.5);
    EXPECT_EQ(figures.chart.title, "Training time - Cycling");
    EXPECT_EQ(figures.chart.bottomTitle, "01. January 2012 - 31. December 2012");
    // The unselected ride counts among the 4 but not the 3; the one of 2013 is in neither.
    EXPECT_EQ(figures.summary, "3 entries shown out of 4 entries for 2012");
    // The three rides take 5400 + 3600 + 3600 = 12600 seconds, which over 54 weeks is 233, or
    // 0:03:53.
    EXPECT_EQ(figures.remark, "Yearly average is 0:03:53");
}

TEST_F(ViewFigures, WeekdaysFollowTheWeekStartAndColoursTheProfile)
{
    DateStyle().SetWeekType(WeekStart::Sunday);
    // The colour of the first series has to come from this entry of the profile.
    profile.WriteString("GraphData", "MonthlyColor", "4,2");
    // 20 December 2026 is a Sunday, so with weeks starting on Sunday its distance belongs in the
    // first bar.
    build.Ride({.date = CDate(20, 12, 2026), .distance = 25});
    build.Ride({.selected = false});

    const Figures figures = MonthlyFigures(diary, {.mode = MonthlyMode::Weekdays});
    EXPECT_EQ(figures.chart.labels[0], "Sun");
    EXPECT_EQ(figures.chart.series[0].values, (Values{25, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(figures.chart.series[0].colour, ChartColour::Red);
    EXPECT_EQ(figures.summary, "1 entry shown out of 2");
}

TEST_F(ViewFigures, AYearlyWindowStartsFromWhatCameBefore)
{
    // An interval of 0 cannot be used for labels; the chart must fall back to 30.
    profile.WriteInt("GraphData", "YearlyLabelEvery", 0);
    build.Ride({.date = CDate(2, 1, 2026), .distance = 57});
    build.Ride({.date = CDate(10, 1, 2026), .distance = 1177});

    // Days count from 1, so this window is 9 to 11 January. The ride of 2 January lies before it
    // but still sets the starting value of 57, and the one of 10 January lifts the curve to 57 +
    // 1177 = 1234.
    const Figures figures = YearlyFigures(diary, {.quantity = Quantity::Distance, .startDay = 9, .endDay = 11});
    EXPECT_EQ(figures.chart.series[0].values, (Values{57, 1234, 1234}));
    EXPECT_EQ(figures.chart.labels[0], "09.01 ");
    EXPECT_EQ(figures.chart.labelEvery, 30);
    // The axis ends above the largest value, at 1300 for 1234.
    EXPECT_EQ(AxisOf(figures), std::pair(0.0, 1300.0));
    EXPECT_EQ(figures.summary, "1 entry show out of 2");
    // The rides were given no altitude, and the axis still has a span, from 0 to 1.
    EXPECT_EQ(AxisOf(YearlyFigures(diary, {.quantity = Quantity::Altitude})), std::pair(0.0, 1.0));
}

TEST_F(ViewFigures, AYearlyCurveTakesTheRidesOfItsOwnYearOnly)
{
    // With distances of 1, 2, 4 and 8, each sum tells which rides are in it: 12 at the end of 2025
    // can only be 4 + 8, so nothing was carried over from 2024.
    build.Ride({.date = CDate(), .distance = 1});
    build.Ride({.date = CDate(31, 12, 2024), .distance = 2});
    build.Ride({.date = CDate(1, 1, 2025), .distance = 4});
    build.Ride({.date = CDate(31, 12, 2025), .distance = 8});

    const std::vector<ChartSeries> series = YearlyFigures(diary, {.quantity = Quantity::Distance}).chart.series;
    ASSERT_EQ(series.size(), 3U);
    EXPECT_EQ(series[0].values[364], 0); // 2024 has a leap day
    EXPECT_EQ(series[0].values[365], 2);
    EXPECT_EQ(series[1].values[0], 4);
    EXPECT_EQ(series[1].values[364], 12);
    EXPECT_EQ(series[2].values.back(), 1); // the ride without a date
}

TEST_F(ViewFigures, SpeedsKeepDecemberFromJanuaryAndLeaveUntimedRidesOut)
{
    build.Ride({.date = CDate(2, 1, 2025), .distance = 30});
    // A ride with no time has no speed. It must be skipped, not drawn as zero or infinity.
    build.Ride({.date = CDate(3, 1, 2025), .time = 0});
    // 30 December 2025 lies in week 1 of 2026. Grouping by week number alone would merge it with
    // the ride of 2 January.
    build.Ride({.date = CDate(30, 12, 2025), .distance = 24});
    build.Ride({.date = CDate(30, 12, 2025), .distance = 15, .time = 1800});

    const Chart weeks = AverageSpeedFigures(diary, {.range = SpeedRange::WholeYear, .year = 2025}).chart;
    EXPECT_EQ(weeks.title, "Average speed, All weeks in 2025");
    EXPECT_EQ(weeks.series[0].values.front(), 30.0);
    // The mean of the two rides' speeds, 24 and 30, and not the 26 that 39 km in an hour and a
    // half would give.
    EXPECT_EQ(weeks.series[1].values.back(), 27.0);
    EXPECT_EQ(AverageSpeedFigures(diary, {.range = SpeedRange::WholeYear, .year = 2024}).chart.labels.back(), "52");

    const Chart days = AverageSpeedFigures(diary, {.view = SpeedView::SingleTraining, .year = 2025}).chart;
    EXPECT_EQ(days.series[0].values, (Values{30, 27}));
    // Positions are days since 1 January, so 2 January is 1 and 30 December is 363. The two rides
    // of that day share one point.
    EXPECT_THAT(days.xPositions, ElementsAre(1, 363));
}

TEST_F(ViewFigures, TrainingTimeHasARowForTheLastWeekOfEveryRange)
{
    // Each date lies in the last week its range touches, which may already be week 1 of the next
    // year, as on 29 December 2025. All four years differ, so swims from earlier rounds do not add
    // to a later total.
    const std::tuple<CDate, TimeRange, const char*> cases[] = {{CDate(31, 12, 2023), TimeRange::Weeks, "52"},
                                                               {CDate(29, 12, 2025), TimeRange::FourthQuarter, " 1"},
                                                               {CDate(31, 12, 2012), TimeRange::Weeks, " 1"},
                                                               {CDate(24, 9, 2018), TimeRange::ThirdQuarter, "39"}};
    for (const auto& [date, range, week] : cases) {
        build.Swim({.date = date, .time = 1800});
        const std::vector<Cells> rows = TrainingTimeFigures(diary, {.range = range, .year = date.GetYear()}).table.rows;
        // Two rows follow the last week, the second being the total, hence the third row from the
        // end.
        EXPECT_THAT(rows[rows.size() - 3], ElementsAre(week, "0:00", "0:00", "0:00", "30:00", "0:00", "30:00", "1"));
        EXPECT_EQ(rows.back()[6], "30:00");
    }
}

TEST_F(ViewFigures, RidesAreDividedAmongTheirObjects)
{
    // The better known names come first here but the lower value second, so the expected legend
    // shows that ratings are ordered by value.
    build.Rating("Awful").SetValue(9);
    build.Rating("Unused").SetValue(5);
    build.Bike("Spare");
    // This trail is for running, so it does not appear among the two trails shown for cycling.
    build.Trail("Park", Sport::Running);
    build.Trail("Unridden");
    build.Ride({.distance = 120, .gear = "Racer", .rating = "Awful"});
    // Without a trail or rating this ride counts for its bike only, which is why the later totals
    // are 120 and not 180.
    build.Ride({.distance = 60, .gear = "Tourer", .trail = "", .rating = ""});

    const Figures bikes = BikeSummaryFigures(diary, {});
    EXPECT_THAT(bikes.table.rows,
                ElementsAre(Cells{"Racer", "120.00", " 66.7"}, Cells{"Spare", "0.00", "  0.0"},
                            Cells{"Tourer", "60.00", " 33.3"}, Cells{}, Cells{"Grand Total", "180.00"}));
    // A bike never ridden keeps its row in the table but gets no slice in the chart.
    EXPECT_THAT(bikes.chart.labels, ElementsAre("Racer", "Tourer"));

    const Figures ratings = RatingsFigures(diary, {});
    EXPECT_THAT(ratings.chart.pointLegend, ElementsAre("Unused", "Awful"));
    EXPECT_EQ(ratings.chart.series[0].values, (Values{0, 120}));
    EXPECT_EQ(ratings.summary, "No. of entries: 1");

    const Figures trails = TotalMileageFigures(diary, {.kind = ObjectKind::Trail});
    EXPECT_EQ(trails.summary, "1 object");
    EXPECT_THAT(trails.table.rows.back(),
                ElementsAre("Grand total", "120.0", "0.0", "120.0", "1:00:00", "1:00:00", "120.0", "0.0", "1"));
    EXPECT_EQ(TotalMileageFigures(diary, {.kind = ObjectKind::Trail, .showAll = true}).summary, "2 objects");
}

TEST_F(ViewFigures, AMissingFitnessValueIsInNeitherItsLineNorItsMean)
{
    CFitness& both = build.Fitness(CDate(1, 3, 2026), 0);
    both.SetCholesterol(5);
    both.SetHdl(1.5f);
    build.Fitness(CDate(11, 3, 2026), 0).SetCholesterol(4);
    // A record with neither value gets no point, yet its date still ends the period in the
    // summary.
    build.Fitness(CDate(20, 3, 2026), 0);

    EXPECT_THAT(MeasuredFitnessViews(diary), ElementsAre(FitnessView::Cholesterol));
    FitnessViewSettings settings = FitnessViewSettings::Load(diary);
    settings.showMean = true;
    const Figures figures = FitnessFigures(diary, settings);
    // The missing HDL value leaves a gap. Taken as 0, it would pull the line down and halve the
    // mean to 0.75.
    EXPECT_EQ(figures.chart.series.at(1).values, (Values{1.5, std::nullopt}));
    EXPECT_THAT(figures.chart.xPositions, ElementsAre(0, 10));
    EXPECT_EQ(figures.remark, "Mean: Overall level 4.5, HDL level 1.5");
    EXPECT_EQ(figures.summary, "From: 01. March 2026   To: 20. March 2026");
}

TEST_F(ViewFigures, HeartRatesAndCorrelationsTakeOnlyRidesThatHaveThem)
{
    build.Ride({.distance = 23.4f});
    build.Ride({.time = 0});
    const Figures none = HrmFigures(diary, {.value = HrmValue::End});
    EXPECT_EQ(none.chart.title + none.summary + none.remark, "End heart rateEntries: 0");
    EXPECT_THAT(CorrelationFigures(diary, Correlation::HeartRateBySpeed).chart.xPositions, IsEmpty());

    // Each number serves as heart rate and as day of January. Days past the month's end must run
    // on into later months, so that the two rides lie 12 days apart.
    for (const int rate : {138, 150}) {
        CBikeEntry& ride = build.Ride({.date = CDate(rate, 1, 2026), .distance = 36.2f});
        // Without this the ride counts as having no heart rate data, whatever rate is set.
        ride.SetHrmDataNotAvailable(false);
        ride.SetAverageRate(rate);
    }
    // The axis keeps room at both ends: 138 goes down to 130, and 150, already a full ten, goes up
    // to 160.
    EXPECT_EQ(AxisOf(HrmFigures(diary, {})), std::pair(130.0, 160.0));
    EXPECT_THAT(HrmFigures(diary, {}).chart.xPositions, ElementsAre(0, 12));
    // Rides with heart rate data but no recovery rate stay in the chart, as zeros.
    EXPECT_EQ(HrmFigures(diary, {.value = HrmValue::Recovery}).chart.series[0].values, (Values{0, 0}));
    // The speeds run from 23.4 to 36.2, rounded outwards. The ride with a time of 0 is left out,
    // or it would spoil this range.
    EXPECT_EQ(AxisOf(CorrelationFigures(diary, Correlation::SpeedByDistance)), std::pair(23.0, 37.0));
}

TEST_F(ViewFigures, EveryViewCopesWithAnEmptyDiaryAndWithAbsurdValues)
{
    const auto paintEveryView = [&] {
        for (const NamedView& view : kEveryView) {
            CChartView chart;
            chart.SetChart(view.compute(diary).chart);
            EXPECT_FALSE(chart.ToImage(1.0).isNull()) << view.name;
        }
    };
    paintEveryView();
    // Unset and extreme dates are paired with NaN, infinity, a value near the lower limit of float
    // and one too small for its normal range.
    const std::pair<CDate, float> absurdities[] = {
        {CDate(), NAN}, {CDate(0U), INFINITY}, {CDate(0x80000000U), -3e38f}, {CDate::Today(), 1e-40f}};
    for (const auto& [date, value] : absurdities) {
        // Entries pile up from round to round, so later rounds also draw mixtures of the absurd
        // values, not just the newest one.
        build.Ride({.date = date, .distance = value, .time = value, .odoAfter = value}).SetHrmDataNotAvailable(false);
        build.Fitness(date, value);
        paintEveryView();
    }
}
