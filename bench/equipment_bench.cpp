#include "objects/dialogs/equipment/usage_editors.h"
#include "objects/tools/trailseek.h"
#include "running_program.h"

namespace {

/// Opens the editor on an item that was used on every ride, and stores it with OK.
void EditUsage(benchmark::State& state)
{
    auto [app, doc] = LargeDocument(SizeOf(state));
    CIDBitArray usage;
    StoreUsage(doc.bikeEntries, usage, RideMarks().set());
    for ([[maybe_unused]] auto _ : state)
        OpenAndClose(CEquipmentUsageDlg(nullptr, doc, "Helmet", usage), &QDialog::accept);
}
BENCHMARK(EditUsage)->Apply(ByRides);

/// With limits that every ride fits.
void SearchTrails(benchmark::State& state)
{
    const CDiary& diary = LargeDiary(SizeOf(state));
    TrailseekCriteria criteria(diary.settings);
    criteria.seconds.max = criteria.altitude.max = criteria.distance.max = std::numeric_limits<float>::max();
    for (const CBike& bike : diary.bikes)
        criteria.bikeIds.push_back(bike.GetId());
    for ([[maybe_unused]] auto _ : state) {
        EmptyCaches(state);
        benchmark::DoNotOptimize(SeekTrails(diary, criteria));
    }
}
BENCHMARK(SearchTrails)->Apply(ColdRuns);

} // namespace
