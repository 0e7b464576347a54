#include "diaries.h"

#include "model/merge/merge.h"
#include "support/test_clock.h"

namespace {

/// Made on another day than the benchmarks' own, so that none of its records is taken for one of theirs.
Bytes StrangersFile(const DiarySize& size)
{
    const CTestClock clock(CDate(1, 7, 2026));
    CDiary diary;
    FillLargeDiary(diary, size);
    return diary.Store();
}

void MergeDiaries(benchmark::State& state)
{
    const Bytes& targetFile = LargeDiaryFile(SizeOf(state));
    const Bytes sourceFile = StrangersFile(SizeOf(state));
    std::optional<CDiary> target;
    std::optional<CDiary> source;
    for (auto _ : state) {
        state.PauseTiming();
        target.emplace().Load(targetFile);
        source.emplace().Load(sourceFile);
        state.ResumeTiming();
        EmptyCaches(state);
        MergeDocument(*target, std::move(*source), MergeOptions::Everything());
    }
}
// Twice as many rides must still have ids.
BENCHMARK(MergeDiaries)->Apply([](benchmark::internal::Benchmark* benchmark) { ColdRunsWith(benchmark, 3000, 30000); });

} // namespace
