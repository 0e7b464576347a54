#include "entries/dialogs/entry_panel_dlg.h"
#include "entries/entry_store.h"
#include "model/entries/new_entry.h"
#include "running_program.h"

namespace {

/// From the command until the panel is on the screen with every ride.
void OpenEntryPanel(benchmark::State& state)
{
    auto [app, doc] = LargeDocument(SizeOf(state));
    doc.bikeEntries.SetAllSelected(true);
    for ([[maybe_unused]] auto _ : state)
        OpenAndClose(CEntryPanelDlg(nullptr, doc));
}
BENCHMARK(OpenEntryPanel)->Apply(ByRides);

/// A ride amid the others, with its equipment, the milestones and the recount of the schedules.
void StoreRide(benchmark::State& state)
{
    CDiary diary;
    diary.Load(LargeDiaryFile(SizeOf(state)));
    const RideWindows windows{[](const CBikeEntry&) {}, [](const std::vector<Id>& candidates) { return candidates; },
                              [](const std::string&) {}};
    const CEntry& source = diary.bikeEntries[diary.bikeEntries.size() / 2];
    for ([[maybe_unused]] auto _ : state) {
        EmptyCaches(state);
        StoreNewEntry(diary, CreateEntryFrom(source), {}, windows);
        diary.schedules.CheckAll(diary.bikeEntries);
    }
}
BENCHMARK(StoreRide)->Apply(ColdRuns);

/// Every sixth ride: 10,000 of 60,000.
void DeleteRides(benchmark::State& state)
{
    std::optional<CDiary> diary;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        diary.emplace().Load(LargeDiaryFile(SizeOf(state)));
        std::vector<Id> ids;
        for (std::size_t index = 0; index < diary->bikeEntries.size(); index += 6)
            ids.push_back(diary->bikeEntries[index].GetId());
        state.ResumeTiming();
        EmptyCaches(state);
        DeleteEntries(*diary, Sport::Bicycle, ids);
    }
}
BENCHMARK(DeleteRides)->Apply(ColdRuns);

} // namespace
