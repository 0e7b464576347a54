/*
 * Times the statistics views in two ways, over a range of diary sizes. One calls a view's compute
 * function on the diary and paints the results into a chart and a grid of its own; the other opens
 * the view's dialog on a loaded document and steps one option inside the dialog's event loop. Both
 * sets are registered from tables during static initialization, so a new table row is a new
 * benchmark.
 */
#include "running_program.h"
#include "stats/dialogs/by_object_dialogs.h"
#include "stats/dialogs/last_maintenance_dlg.h"
#include "stats/dialogs/period_dialogs.h"
#include "stats/dialogs/trend_dialogs.h"
#include "stats/dialogs/usage_dialogs.h"
#include "support/every_view.h"
#include "ui/chart/chart_view.h"
#include "ui/lists/grid.h"

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>

namespace {

/// Computes the figures, and paints the chart and the grid at the size that they have in a view.
void ShowView(benchmark::State& state, const NamedView& view)
{
    const CDiary& diary = LargeDiary(SizeOf(state));
    CChartView chart;
    chart.resize(860, 520);
    CGridCtrl grid("grid");
    grid.resize(860, 300);
    for (auto _ : state) {
        Figures figures = view.compute(diary);
        // A view without series or without rows skips that paint. The figures are computed anew
        // each round, so their parts can be moved out.
        if (!figures.chart.series.empty()) {
            chart.SetChart(std::move(figures.chart));
            benchmark::DoNotOptimize(chart.grab());
        }
        if (!figures.table.rows.empty()) {
            grid.SetTable(std::move(figures.table));
            benchmark::DoNotOptimize(grid.grab());
        }
    }
}

/// A view's dialog, and the field that the benchmark changes in it.
struct ViewDialog
{
    const char* name;
    std::unique_ptr<CStatisticsDlg> (*open)(CKadzDoc&);
    // The object name by which SwitchView finds the field: a combo box, or a widget that holds
    // radio buttons.
    const char* option;
};

// Extra constructor arguments are template parameters, so that every instance fits the plain
// function pointer in ViewDialog.
template <class Dialog, auto... arguments>
std::unique_ptr<CStatisticsDlg> Open(CKadzDoc& doc)
{
    return std::make_unique<Dialog>(nullptr, doc, arguments...);
}

/// In the order of `kEveryView`; the usage of an object has nothing to change.
const ViewDialog kViewDialogs[] = {
    {"Weekly", Open<CWeeklyDataDlg>, "quantity"},
    {"Monthly", Open<CMonthlyViewDlg, MonthlyMode::Months>, "quantity"},
    {"Weekday", Open<CMonthlyViewDlg, MonthlyMode::Weekdays>, "quantity"},
    {"Yearly", Open<CViewYearlyDlg>, "quantity"},
    {"TrainingTime", Open<CViewTrainingTimeDlg>, "time"},
    {"TotalMileage", Open<CTotalMileageDlg>, "kind"},
    {"ByBike", Open<CSummaryByBikeDlg>, "quantity"},
    {"Ratings", Open<CViewRatingsDlg>, "quantity"},
    {"AverageSpeed", Open<CAverageSpeedDlg>, "view"},
    {"Fitness", Open<CViewFitnessDataDlg>, "view"},
    {"Correlation", Open<CViewCorrelationDlg>, "view"},
    {"HeartRates", Open<CHrmDataDlg>, "view"},
    {"LastMaintenance", Open<CViewLastMaintenanceDlg>, "kind"},
    {"EquipmentUsage", Open<CViewEquipmentUsageDlg>, "equipment"},
};

/// Chooses the next of the field's choices, as a click would.
void ChooseNext(QWidget& field)
{
    if (auto* list = qobject_cast<QComboBox*>(&field)) {
        const int next = (list->currentIndex() + 1) % list->count();
        list->setCurrentIndex(next);
        // Setting the index in code does not emit activated, which Qt keeps for a user's choice.
        Q_EMIT list->activated(next);
        return;
    }
    std::vector<QRadioButton*> offered;
    for (QRadioButton* button : field.findChildren<QRadioButton*>())
        if (button->isEnabled())
            offered.push_back(button);
    const auto on = std::ranges::find_if(offered, &QRadioButton::isChecked);
    // Wraps round: with the last of four checked, (3 + 1) % 4 gives the first. With none checked
    // it also starts at the first.
    offered[on == offered.end() ? 0 : (on - offered.begin() + 1) % offered.size()]->click();
}

/// From the change of an option until the view is painted again.
void SwitchView(benchmark::State& state, const ViewDialog& view)
{
    auto [app, doc] = LargeDocument(SizeOf(state));
    const std::unique_ptr<CStatisticsDlg> dialog = view.open(doc);
    QWidget& field = *dialog->findChild<QWidget*>(view.option);
    constexpr QSize kScreen(1366, 768);
    // At most 1346 by 708, each side bounded on its own.
    dialog->resize(dialog->sizeHint().boundedTo(kScreen - QSize(20, 60))); // as the program opens it there
    // Queued before Run, so that it fires once the dialog's event loop is running. The first
    // processEvents handles what opening left pending, which would otherwise count towards the
    // first round.
    QTimer::singleShot(0, dialog.get(), [&] {
        QApplication::processEvents();
        for (auto _ : state) {
            ChooseNext(field);
            QApplication::processEvents();
        }
        dialog->reject();
    });
    dialog->Run();
}

[[maybe_unused]] const bool kRegistered = [] {
    for (const NamedView& view : kEveryView)
        benchmark::RegisterBenchmark((std::string("View") + view.name).c_str(), ShowView, view)
            ->Apply(ByRides)
            ->Unit(benchmark::kMillisecond);
    for (const ViewDialog& view : kViewDialogs)
        benchmark::RegisterBenchmark((std::string("SwitchView") + view.name).c_str(), SwitchView, view)
            ->Apply(ByRides)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
