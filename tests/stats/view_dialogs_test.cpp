/*
 * Drives the statistics dialogs as a user would and checks what they show, what they remember and
 * what they fall back on. Scripts act on an open dialog through the driver, and the chart is read
 * back as data, not as a picture. Memory is tested by opening the same dialog again on the same
 * diary, whose settings carry the state from one to the next. Other tests fill those settings with
 * junk, or let the mocked host change the selection.
 */
#include "stats/dialogs/by_object_dialogs.h"
#include "stats/dialogs/period_dialogs.h"
#include "stats/dialogs/trend_dialogs.h"
#include "view_test.h"

#include <QClipboard>
#include <QRadioButton>

namespace {

class ViewDialogs : public CViewTest
{
protected:
    /// What the user changes is forgotten after a plain Close, and is back after one with the save box checked.
    template <class Dialog>
    void ExpectSaved(const Driver::Script& change, auto... arguments)
    {
        // The tuple holds copies, so a snapshot can be compared after its dialog is gone. It needs
        // at least one series, since at(0) throws on an empty chart.
        const auto looks = [](const Driver& ui) {
            const Chart& chart = ChartOf(ui);
            return std::tuple(ui.Title(), chart.title, chart.type, chart.statistic, chart.lineStyle, chart.labels,
                              chart.series.size(), SumOf(chart.series.at(0)));
        };
        // Declared outside the loop because the snapshot from the saving pass is compared with a
        // third dialog.
        std::invoke_result_t<decltype(looks), Driver> changed;
        // The pass without saving comes first. Had it been remembered, the second dialog could
        // open already changed, and the check that the change makes a difference is there to
        // notice.
        for (const bool save : {false, true}) {
            Drive(Dialog(nullptr, host, arguments...), [&](Driver& ui) {
                const auto opened = looks(ui);
                change(ui);
                // The assignment takes the snapshot after the change, and the second pass
                // overwrites that of the first.
                EXPECT_NE(opened, changed = looks(ui));
                ui.Check("save", save).Click("Close");
            });
        }
        Drive(Dialog(nullptr, host, arguments...), [&](Driver& ui) {
            // Nothing is touched here before the comparison, so what shows can only come from the
            // settings.
            EXPECT_EQ(looks(ui), changed);
            ui.Click("Close");
        });
    }

    static Driver::Script Range(const char* from, const char* to)
    {
        // The script keeps the two pointers, not the text, so the strings must outlive it, as
        // literals do.
        return [=](Driver& ui) { ui.Type("from", from).Type("to", to).Click("OK"); };
    }
};

} // namespace

TEST_F(ViewDialogs, SavedSettingsComeBack)
{
    LoadThreeYears();
    // Settings that came with the sample would decide how the dialogs open, so they are dropped
    // after loading.
    diary.settings.RemoveAll();
    ExpectSaved<CWeeklyDataDlg>(
        [](Driver& ui) { ui.Click("Running").Click("next").Choose("graphType", "Line").Check("mean"); });
    ExpectSaved<CMonthlyViewDlg>([](Driver& ui) { ui.Choose("quantity", "Altitude").Check("years", false); },
                                 MonthlyMode::Months);
    ExpectSaved<CMonthlyViewDlg>([](Driver& ui) { ui.Click("Ski").Choose("graphType", "3D Bar"); },
                                 MonthlyMode::Weekdays);
    ExpectSaved<CViewYearlyDlg>([](Driver& ui) {
        // From 1 to 29 February with both ends counted makes 29 points, so the leap day must have
        // a place in the chart.
        ui.Click("Swimming").Click("Set view", Range("1.2", "29.2"));
        EXPECT_EQ(ChartOf(ui).PointCount(), 29U);
    });
    ExpectSaved<CViewTrainingTimeDlg>([](Driver& ui) {
        // The year is picked first, because the range chosen next has it in its name.
        ui.Click("Goto year", [](Driver& years) { years.PickRow("years", 1).Click("OK"); });
        ui.Choose("range", "Weekly 2024").Choose("graphType", "Lines").Check("Cycling", false);
    });
    ExpectSaved<CSummaryByBikeDlg>([](Driver& ui) { ui.Choose("quantity", "Total time"); });
    ExpectSaved<CViewRatingsDlg>([](Driver& ui) { ui.Choose("quantity", "Altitude"); });
    ExpectSaved<CHrmDataDlg>([](Driver& ui) { ui.Choose("view", "Max heart rate").Check("bestFit").Check("symbols"); });
    ExpectSaved<CViewFitnessDataDlg>([](Driver& ui) {
        ui.Choose("view", "Weight").Check("mean").Check("symbols").Click("Set range", Range("1.1.2025", "1.7.2025"));
    });
}

TEST_F(ViewDialogs, TheSummaryByBikeOffersTheAltitudeBesideTheDistances)
{
    Drive(CSummaryByBikeDlg(nullptr, host), [](Driver& ui) {
        std::vector<std::string> views;
        for (const QRadioButton* button : ui.Find("quantity").findChildren<QRadioButton*>())
            views.push_back(button->text().toStdString());
        // The order counts as well as the texts, so a button that is moved, added or renamed fails
        // here.
        EXPECT_THAT(views, testing::ElementsAre("Distance", "ODO dst.", "Altitude", "Exercise time", "Total time",
                                                "No. of train."));
        ui.Click("Close");
    });
}

TEST_F(ViewDialogs, AverageSpeedSavesOnlyWhatWasChanged)
{
    build.Ride({.date = CDate(1, 2, 2025)});
    build.Ride();
    Drive(CAverageSpeedDlg(nullptr, host), [](Driver& ui) { ui.Click("Select").Click("Close"); });
    // Pressing Select is no change of the view, so closing must leave the settings empty.
    EXPECT_EQ(diary.settings.size(), 0U);
    // The save box is not touched here, yet the next dialog must open on the quarter reached with
    // this one step back.
    Drive(CAverageSpeedDlg(nullptr, host), [](Driver& ui) { ui.Click("previous").ExpectFocus("next").Click("Close"); });
    Drive(CAverageSpeedDlg(nullptr, host),
          [](Driver& ui) { ui.ExpectText("range", "Weekly 1. quarter, 2025").Click("Close"); });
}

TEST_F(ViewDialogs, SavedValuesOutsideTheirRangeTakeTheDefault)
{
    build.Ride();
    build.Fitness(CDate::Today()).SetRestingRate(50);
    // One value lies below the ranges and one above, so both limits of a loader are tried.
    for (const int junk : {-7, 400}) {
        // The groups are walked by number and end with HeartRateView, so one numbered after it
        // would not be filled.
        for (int group = 1; group <= static_cast<int>(SettingsGroup::HeartRateView); ++group)
            for (std::uint16_t item = 1; item <= 5; ++item)
                diary.settings.SetInt({static_cast<SettingsGroup>(group), item}, junk);

        const WeeklySettings weekly = WeeklySettings::Load(diary);
        EXPECT_EQ(std::tuple(weekly.sport, weekly.quantity, weekly.graphType, weekly.year),
                  std::tuple(Sport::Bicycle, Quantity::OdoDistance, GraphType::Bars, 2026));
        const YearlySettings yearly = YearlySettings::Load(diary.settings);
        // Day -7 comes before 1 and day 400 after 366, so the span falls back to the whole year,
        // leap day included.
        EXPECT_EQ(std::pair(yearly.startDay, yearly.endDay), std::pair(1, 366));
        const TrainingTimeSettings time = TrainingTimeSettings::Load(diary);
        EXPECT_EQ(std::tuple(time.graph, time.range, time.year),
                  std::tuple(TimeGraph::Stacked, TimeRange::Months, 2026));
        EXPECT_EQ(AverageSpeedSettings::Load(diary).range, SpeedRange::FirstQuarter);
        EXPECT_EQ(MonthlySettings::Load(diary.settings, MonthlyMode::Months).quantity, Quantity::Distance);
        EXPECT_EQ(FitnessViewSettings::Load(diary).view, FitnessView::RestingRate);
        EXPECT_EQ(HrmViewSettings::Load(diary.settings).value, HrmValue::Average);
    }
}

TEST_F(ViewDialogs, ASelectionMadeInsideAViewEndsWithIt)
{
    build.Ride();
    build.Run();
    CRunningEntry& unselected = build.Run({.selected = false});
    // The host stands in for the selection dialog: it selects all the runs and reports whether
    // SetAllSelected returned more than zero. A second call would fail the test.
    EXPECT_CALL(host, SelectEntries(Sport::Running, CDiaryHost::Sports::OnlyThis)).WillOnce([&] {
        return diary.runningEntries.SetAllSelected(true) > 0;
    });
    // A named object, so the view still exists when the selection is checked. It is therefore
    // closing, not destruction, that must put the selection back.
    CMonthlyViewDlg view(nullptr, host, MonthlyMode::Months);
    Drive(view, [](Driver& ui) {
        // The second run counts only because of the selection just made, which gives 2 out of 2.
        ui.Click("Running").Click("Select").ExpectText("summary", "2 entries shown out of 2").Click("Copy graph");
        ui.Press(Qt::Key_Escape);
    });
    EXPECT_FALSE(unselected.IsSelected());
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
}

TEST_F(ViewDialogs, AnotherSportBringsItsOwnYearsAndQuantities)
{
    // One year of rides against two years of lifts, so the year buttons must change state along
    // with the sport.
    build.Ride({.date = CDate(1, 6, 2026)});
    build.Lift({.date = CDate(1, 6, 2020)});
    build.Lift({.date = CDate(1, 6, 2021)});
    Drive(CWeeklyDataDlg(nullptr, host), [](Driver& ui) {
        // There are no runs to show, and with 2026 as the only year there is nowhere to go.
        ui.ExpectDisabled({"Running", "previous", "next", "Goto year"}).Choose("quantity", "Distance");
        // Lifts have no distance, so the quantity chosen for the rides cannot stay and the chart
        // turns to training time. The view starts at 2020, the first year, which is why only going
        // back is disabled.
        ui.Click("Weightlifting").ExpectDisabled({"Distance", "Altitude", "previous"}).ExpectEnabled({"Goto year"});
        EXPECT_EQ(ChartOf(ui).title, "Training time - Weight lifting");
        ui.Click("next").ExpectText("summary", "1 entry shown out of 1 entry for 2021");
        EXPECT_EQ(ui.Title(), "Weekly data 2021");
        ui.Click("Close");
    });
}

TEST_F(ViewDialogs, TheTableGrowsWithTheWindowAsWellAsTheChart)
{
    build.Ride({.date = CDate(1, 6, 2026)});
    Drive(CWeeklyDataDlg(nullptr, host), [](Driver& ui) {
        const int chart = ui.Find("chart").height();
        const int grid = ui.Find("grid").height();
        ui.Window().resize(ui.Window().width(), ui.Window().height() + 300);
        // The new height reaches the grid and the chart through events, so these must be handled
        // before measuring.
        QApplication::processEvents();
        // Of the 300 extra pixels, the grid and the chart must each get more than 100.
        EXPECT_GT(ui.Find("grid").height() - grid, 100);
        EXPECT_GT(ui.Find("chart").height() - chart, 100);
        ui.Click("Close");
    });
}

TEST_F(ViewDialogs, TooManyYearsAreReducedWithAMessage)
{
    // 2013 to 2026 makes 14 years with one ride each, two more than the chart will show.
    for (int year = 2013; year <= 2026; ++year)
        build.Ride({.date = CDate(1, 6, year)});
    ExpectMessage("Reducing the number of years.\nSee the help file for more information.");
    Drive(CMonthlyViewDlg(nullptr, host, MonthlyMode::Months), [](Driver& ui) {
        // The oldest years go first: without 2013 and 2014, 12 entries are left and the first
        // series is 2015.
        ui.Choose("graphType", "Line").ExpectText("summary", "12 entries shown out of 14");
        EXPECT_EQ(ChartOf(ui).series.front().name, "2015");
        // Once the years are no longer kept apart nothing has to be dropped, so all 14 entries are
        // back.
        ui.Check("years", false).ExpectText("summary", "14 entries shown out of 14").Click("Close");
    });
}
