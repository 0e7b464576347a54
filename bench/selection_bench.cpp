#include "diaries.h"
#include "entries/selection/entry_selection.h"
#include "entries/selection/hrm_criteria.h"
#include "model/selection_guard.h"

namespace {

using MakeCriterion = Criterion (*)(const CDiary&);

template <class List>
std::vector<Id> AllIds(const List& records)
{
    std::vector<Id> ids;
    for (const auto& record : records)
        ids.push_back(record.GetId());
    return ids;
}

void SelectRides(benchmark::State& state, MakeCriterion make)
{
    CDiary& diary = LargeDiary(SizeOf(state));
    const CSelectionGuard guard(diary);
    for (auto _ : state) {
        // Off the clock, for clearing the selection would bring the rides into the caches for the criterion: the
        // small diary's stay there, and the large one's only while the rest of the machine leaves them room.
        state.PauseTiming();
        diary.bikeEntries.SetAllSelected(false);
        state.ResumeTiming();
        EmptyCaches(state);
        ApplyCriterion(diary.bikeEntries, make(diary), SelectMode::Or);
    }
}

#define CRITERION_BENCHMARK(name, criterion)                                                                           \
    BENCHMARK_CAPTURE(SelectRides, name, []([[maybe_unused]] const CDiary& diary) {                                    \
        return criterion;                                                                                              \
    })->Apply(ColdRuns)

CRITERION_BENCHMARK(year, ByYear(2020));
CRITERION_BENCHMARK(weekday, ByWeekday({6, 7}));
CRITERION_BENCHMARK(speed, BySpeed({15.0f, 20.0f}, Unit::Imperial));
CRITERION_BENCHMARK(trails, ByObjects(ObjectKind::Trail, AllIds(diary.trails)));
CRITERION_BENCHMARK(equipment, ByEquipment(diary.equipment, AllIds(diary.equipment)));
CRITERION_BENCHMARK(heartRate, ByHeartRate({}));
CRITERION_BENCHMARK(textWord, ByText("[Rr]ain").value());
CRITERION_BENCHMARK(textClosures, ByText(".*a.*e.*i.*#").value());

} // namespace
