#include "diaries.h"
#include "support/every_view.h"
#include "ui/chart/chart_view.h"
#include "ui/lists/grid.h"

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

[[maybe_unused]] const bool kRegistered = [] {
    for (const NamedView& view : kEveryView)
        benchmark::RegisterBenchmark((std::string("View") + view.name).c_str(), ShowView, view)
            ->Apply(ByRides)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
