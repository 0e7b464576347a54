#pragma once

#include "model/diary.h"
#include "util/message_box.h"
#include "util/range.h"

/// The shares of the heart-rate time, in per cent, that a training should spend around its target zone.
struct ZoneGoalForm
{
    Range<float> over;
    Range<float> within;
    Range<float> under;
};

/// The values of a training type beside those of its `ObjectForm`.
struct TrainingForm
{
    explicit TrainingForm(const CTraining& type);
    /// Leaves the goal's shares alone while it is disabled.
    void StoreTo(CTraining& type) const;

    float speed;
    float endurance;
    float power;
    std::uint16_t highZone;
    std::uint16_t lowZone;
    std::uint16_t recoveryTime;
    float averageRate;
    float deviation;
    bool goalDisabled;
    ZoneGoalForm goal;
};

/// Checks the values that the monitor, if there is one, has a function for.
Verdict CheckTraining(const TrainingForm& form, const CMonitor* monitor);

/// Seconds spent around the target zone.
struct ZoneTimeSums
{
    double GetTotal() const { return over + within + under; }

    double over = 0.0;
    double within = 0.0;
    double under = 0.0;
};

/// Over all trainings of this type; nothing for a type that is not in the diary yet.
ZoneTimeSums SumZoneTimes(const CDiary& diary, const CTraining& type);

/// A goal that fits the trainings so far, widened by the form's speed, endurance and power.
ZoneGoalForm SuggestZoneGoal(const TrainingForm& form, const ZoneTimeSums& times);
