#include "diaries.h"

#include <map>

const Bytes& LargeDiaryFile(const DiarySize& size)
{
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

void ByRides(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("rides")->Arg(6000)->Arg(60000);
}

DiarySize SizeOf(const benchmark::State& state)
{
    return {.rides = static_cast<int>(state.range(0))};
}

void ColdRuns(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations(3)->Repetitions(10)->ReportAggregatesOnly(true);
}

void EmptyCaches(benchmark::State& state)
{
    state.PauseTiming(); // before the ballast is first made, which would count against the first run of all
    static std::vector<std::uint64_t> ballast((std::size_t{128} << 20) / sizeof(std::uint64_t));
    for (std::uint64_t& word : ballast)
        ++word;
    benchmark::ClobberMemory();
    state.ResumeTiming();
}
