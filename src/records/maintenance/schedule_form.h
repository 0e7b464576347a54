#pragma once

#include "model/records/maint_schedule.h"
#include "util/message_box.h"

/// A maintenance schedule as its editor shows it.
struct ScheduleForm
{
    explicit ScheduleForm(const CMaintSchedule& schedule);
    /// Only for a form that has passed both checks.
    void StoreTo(CMaintSchedule& schedule) const;

    /// After a change of `type`: the interval becomes the schedule's own of that kind, unless the kind is still the
    /// same.
    void FollowType(const CMaintSchedule& schedule);
    /// Rewrites a time in its usual form.
    void TidyInterval();

    std::string name;
    Id bikeId;
    Id maintTypeId;
    ScheduleType type;
    CDate date;
    std::string interval; ///< Days, a distance or a time, as the type has it.
    int repeatCount;
    float increase;
    bool isProtected;

private:
    std::optional<ScheduleBasis> m_intervalBasis;
};

/// What is to be done to which bike, and from when.
Verdict CheckSchedulePlan(const ScheduleForm& form);
Verdict CheckScheduleInterval(const ScheduleForm& form);

/// "days", "km", "h:m"; empty for a type without an interval.
std::string GetIntervalUnitName(ScheduleType type, Unit distanceUnit);

struct ScheduleProgress
{
    std::string nextAt;
    std::string missing;
};

/// As of the schedule's last check. Empty for a schedule by date.
ScheduleProgress GetScheduleProgress(const CMaintSchedule& schedule);
