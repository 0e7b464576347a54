#pragma once

#include "support/large_diary.h"

#include <benchmark/benchmark.h>

/// The file of a made-up diary, generated once for each size. A benchmark that changes a diary loads its own from this.
const Bytes& LargeDiaryFile(const DiarySize& size = {});
/// Shared by all benchmarks, which must leave it as they found it.
CDiary& LargeDiary(const DiarySize& size = {});

/// `BENCHMARK(Name)->Apply(ByRides)` runs with 6,000 and 60,000 rides, to show how the cost grows.
void ByRides(benchmark::internal::Benchmark* benchmark);
/// The size of this run of such a benchmark.
DiarySize SizeOf(const benchmark::State& state);
