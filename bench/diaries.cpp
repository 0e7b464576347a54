/*
 * Keeps one stored file and one loaded diary per size until the process ends, and sets the sizes,
 * rounds and run lengths of the benchmarks. The small size is registered first, because the
 * reporter takes the first size it meets as the base of the growth.
 */
#include "diaries.h"

#include <map>

const Bytes& LargeDiaryFile(const DiarySize& size)
{
    // A map's elements stay in place when others are added, so references handed out earlier
    // remain valid.
    static std::map<DiarySize, Bytes> files;
    Bytes& file = files[size];
    if (file.empty()) {
        CDiary diary;
        FillLargeDiary(diary, size);
        file = diary.Store();
        file.shrink_to_fit();
    }
    return file;
}

CDiary& LargeDiary(const DiarySize& size)
{
    static std::map<DiarySize, CDiary> diaries;
    const auto [found, isNew] = diaries.try_emplace(size);
    if (isNew)
        found->second.Load(LargeDiaryFile(size));
    return found->second;
}

namespace {

constexpr int kRounds = 10;
constexpr double kRoundSeconds = 0.05;
constexpr int kColdRunsInRound = 3;
constexpr int kSmallRides = 6000;
constexpr int kLargeRides = 60000;

void TakeTurns(benchmark::internal::Benchmark* benchmark, const char* name, int small, int large)
{
    benchmark->ArgName(name);
    // Registers 6000, 60000, 6000, 60000 and so on for the rides, 20 runs in all, so that
    // neighbouring runs form a pair.
    for (int round = 0; round < kRounds; ++round)
        benchmark->Arg(small)->Arg(large);
}

} // namespace

void ByRides(benchmark::internal::Benchmark* benchmark)
{
    InRounds(benchmark, "rides", kSmallRides, kLargeRides);
}

void InRounds(benchmark::internal::Benchmark* benchmark, const char* name, int small, int large)
{
    TakeTurns(benchmark, name, small, large);
    benchmark->MinTime(kRoundSeconds);
}

void ByRidesOnce(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("rides")->Arg(kSmallRides)->Arg(kLargeRides);
}

DiarySize SizeOf(const benchmark::State& state)
{
    return {.rides = static_cast<int>(state.range(0))};
}

void ColdRuns(benchmark::internal::Benchmark* benchmark)
{
    ColdRunsWith(benchmark, kSmallRides, kLargeRides);
}

void ColdRunsWith(benchmark::internal::Benchmark* benchmark, int small, int large)
{
    TakeTurns(benchmark, "rides", small, large);
    benchmark->Iterations(kColdRunsInRound);
}

void EmptyCaches(benchmark::State& state)
{
    state.PauseTiming(); // before the ballast is first made, which would count against the first run of all
    // 128 MiB, or 16,777,216 words, kept for later calls. The loop writes to each word, so that
    // the ballast takes the diary's place in the caches.
    static std::vector<std::uint64_t> ballast((std::size_t{128} << 20) / sizeof(std::uint64_t));
    for (std::uint64_t& word : ballast)
        ++word;
    benchmark::ClobberMemory();
    state.ResumeTiming();
}
