/*
 * Brings a diary read from an older file up to the current state. Each step has its own version
 * limit, so a very old diary passes through all of them, while a newer one takes only the steps it
 * still needs.
 */
#include "model/diary.h"

namespace {

constexpr float kHour = 3600.0f;
constexpr float kNoon = 12 * kHour;

/// With the 12-hour clock, older versions mixed up the hour after midnight and the hour after noon.
float MendedStartTime(float time)
{
    // Half past midnight, 1800 s, becomes 45000 s, half past noon, and the next test does the
    // reverse. Exactly 0 is left out because it stands for no start time.
    if (time > 0.0f && time < kHour)
        return time + kNoon;
    if (time >= kNoon && time < kNoon + kHour)
        return time - kNoon;
    return time;
}

void MendStartTimes(CDiary& diary)
{
    for (const Sport sport : {Sport::Bicycle, Sport::Running, Sport::Ski, Sport::Swimming})
        for (CEntry& entry : diary.Entries(sport))
            entry.SetStartTime(MendedStartTime(entry.GetStartTime()));
}

void ConvertHoursToSeconds(CMaintScheduleList& schedules)
{
    for (CMaintSchedule& schedule : schedules)
        if (schedule.GetBasis() == ScheduleBasis::Time)
            schedule.SetTimeInterval(schedule.GetTimeInterval() * kHour);
}

} // namespace

bool CDiary::Upgrade()
{
    // Marks the diary as current at once, so a second call mends nothing and returns false.
    const int version = std::exchange(m_fileVersion, CArchive::kCurrentVersion);
    if (version < 24 && !setup.IsOptionSet(Option::Clock24Hour))
        MendStartTimes(*this);
    if (version < 23)
        selectGroups.SortRecords();
    if (version < 21)
        for (CGoal& goal : goals)
            goal.SetUseDistanceField(setup.IsOptionSet(Option::AnalyseGoalsByDistanceField));
    if (version < 20)
        ConvertHoursToSeconds(schedules);
    return version < CArchive::kCurrentVersion;
}
