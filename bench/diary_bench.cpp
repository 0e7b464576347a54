/*
 * Times whole-diary work from cold caches: loading, storing, exporting, selecting and checking.
 * Each benchmark gets its data ready before its loop, so that generating or first loading a diary
 * is not in the figures.
 */
#include "diaries.h"

namespace {

void ReadDiary(benchmark::State& state)
{
    const Bytes& file = LargeDiaryFile(SizeOf(state));
    std::optional<CDiary> diary;
    for (auto _ : state) {
        // The previous round's diary is destroyed and an empty one made off the clock, which
        // leaves only Load to be timed. The clock must run again before EmptyCaches, which pauses
        // it itself.
        state.PauseTiming();
        diary.emplace();
        state.ResumeTiming();
        EmptyCaches(state);
        diary->Load(file);
    }
}
BENCHMARK(ReadDiary)->Apply(ColdRuns);

void WriteDiary(benchmark::State& state)
{
    CDiary& diary = LargeDiary(SizeOf(state));
    for (auto _ : state) {
        EmptyCaches(state);
        benchmark::DoNotOptimize(diary.Store());
    }
}
BENCHMARK(WriteDiary)->Apply(ColdRuns);

// No budget matches this name, so only an error or too much growth can make it miss.
void ExportDiary(benchmark::State& state)
{
    CDiary diary;
    diary.Load(LargeDiaryFile(SizeOf(state)));
    for (auto _ : state) {
        EmptyCaches(state);
        benchmark::DoNotOptimize(diary.Export());
    }
}
BENCHMARK(ExportDiary)->Apply(ColdRuns);

void SelectRidesByIds(benchmark::State& state)
{
    CBikeEntryList& rides = LargeDiary(SizeOf(state)).bikeEntries;
    const std::vector<Id> ids = rides.CollectSelectedIds();
    for (auto _ : state) {
        EmptyCaches(state);
        benchmark::DoNotOptimize(rides.SelectByIds(ids));
    }
}
BENCHMARK(SelectRidesByIds)->Apply(ColdRuns);

void CheckAllSchedules(benchmark::State& state)
{
    CDiary& diary = LargeDiary(SizeOf(state));
    for (auto _ : state) {
        EmptyCaches(state);
        benchmark::DoNotOptimize(diary.schedules.CheckAll(diary.bikeEntries));
    }
}
BENCHMARK(CheckAllSchedules)->Apply(ColdRuns);

} // namespace
