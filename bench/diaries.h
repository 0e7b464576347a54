#pragma once

#include "support/large_diary.h"

#include <benchmark/benchmark.h>

/// The file of a made-up diary, generated once for each size. A benchmark that changes a diary loads its own from this.
const Bytes& LargeDiaryFile(const DiarySize& size = {});
/// Shared by all benchmarks, which must leave it as they found it.
CDiary& LargeDiary(const DiarySize& size = {});

/// `BENCHMARK(Name)->Apply(ByRides)` runs with 6,000 and 60,000 rides, to show how the cost grows. The two sizes take
/// turns in ten rounds of at least 50 ms, and the growth is the median of the rounds' ratios: a shared machine is
/// slower by spells of seconds, and a size timed after the other would put that spell into their ratio.
void ByRides(benchmark::internal::Benchmark* benchmark);
/// The same with other sizes, of records that `name` names.
void InRounds(benchmark::internal::Benchmark* benchmark, const char* name, int small, int large);
/// For a figure that the machine's load does not move, such as the memory: one run of each size.
void ByRidesOnce(benchmark::internal::Benchmark* benchmark);
/// The size of this run of such a benchmark.
DiarySize SizeOf(const benchmark::State& state);

/// Pushes the diary out of the processor's caches, off the clock, as it is when a user gives a command. Otherwise a
/// small diary stays in them from run to run and a large one cannot, and their ratio measures the caches.
void EmptyCaches(benchmark::State& state);
/// For a benchmark that empties the caches, which takes a while: `->Apply(ColdRuns)` in place of `ByRides` times three
/// runs a round, and the median round is the figure, which one run slowed by the rest of a shared machine does not
/// move.
void ColdRuns(benchmark::internal::Benchmark* benchmark);
/// The same with other sizes of the rides.
void ColdRunsWith(benchmark::internal::Benchmark* benchmark, int small, int large);
