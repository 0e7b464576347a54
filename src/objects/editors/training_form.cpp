/*
 * Moves the values of a training type into a form and back, checks them against the heart-rate
 * monitor, and suggests a target zone goal. For a suggestion, SumZoneTimes adds up the times of
 * the past trainings and SuggestZoneGoal turns them into percentages and widens them.
 */
#include "objects/editors/training_form.h"

#include "util/numbers.h"

namespace {

Verdict CheckTargetZone(const TrainingForm& form, const CMonitor& monitor)
{
    // Because the low zone may not exceed the high one, the tests below need no upper limit for
    // it. A high zone of 0 counts as not set and passes only with a low zone of 0.
    if (form.highZone < form.lowZone)
        return Refusal{"highZone", Msg::LowZoneAboveHighZone};
    if (form.highZone != 0 && (form.highZone > monitor.GetMaxHeartRate() || form.highZone < monitor.GetMinHeartRate()))
        return Refusal{"highZone", Message(Msg::TargetZoneOutOfRange, "High")};
    if (form.lowZone != 0 && form.lowZone < monitor.GetMinHeartRate())
        return Refusal{"lowZone", Message(Msg::TargetZoneOutOfRange, "Low")};
    if (form.goal.over.max < form.goal.over.min)
        return Refusal{"overMin", Message(Msg::MaxBelowMin, "Time over")};
    if (form.goal.within.max < form.goal.within.min)
        return Refusal{"withinMin", Message(Msg::MaxBelowMin, "Time in")};
    if (form.goal.under.max < form.goal.under.min)
        return Refusal{"underMin", Message(Msg::MaxBelowMin, "Time under")};
    return {};
}

Verdict CheckRecoveryTime(int seconds, const CMonitor& monitor)
{
    // A time of 0 means that none is set, so it passes even when the monitor's minimum is higher.
    if (seconds != 0 && (seconds > monitor.GetMaxRecoveryTime() || seconds < monitor.GetMinRecoveryTime()))
        return Refusal{"recoveryTime", Msg::RecoveryTimeOutOfRange};
    return {};
}

/// To a multiple of 2.5, and 100 at the most. Exactly half a step rounds down.
float RoundShare(double percent)
{
    constexpr double kStep = 2.5;
    const double remainder = std::fmod(percent, kStep);
    // For 41.3 the remainder is 1.3, more than 1.25, so the result is 42.5, while 41.2 gives 40.
    // The cap matters for widened shares, which can exceed 100.
    return static_cast<float>(std::min(percent - remainder + (remainder > kStep / 2 ? kStep : 0.0), 100.0));
}

} // namespace

TrainingForm::TrainingForm(const CTraining& type)
    : speed(type.GetSpeedValue()), endurance(type.GetEnduranceValue()), power(type.GetPowerValue()),
      highZone(type.GetHighTargetZone()), lowZone(type.GetLowTargetZone()), recoveryTime(type.GetRecoveryTime()),
      averageRate(type.GetAverageRate()), deviation(type.GetDeviation()),
      goalDisabled(type.IsTargetZoneGoalDisabled()), goal{.over = {type.GetTimeOverMin(), type.GetTimeOverMax()},
                                                          .within = {type.GetTimeWithinMin(), type.GetTimeWithinMax()},
                                                          .under = {type.GetTimeUnderMin(), type.GetTimeUnderMax()}}
{}

void TrainingForm::StoreTo(CTraining& type) const
{
    type.SetSpeedValue(speed);
    type.SetEnduranceValue(endurance);
    type.SetPowerValue(power);
    type.SetHighTargetZone(highZone);
    type.SetLowTargetZone(lowZone);
    type.SetRecoveryTime(recoveryTime);
    type.SetAverageRate(averageRate);
    type.SetDeviation(deviation);
    type.SetTargetZoneGoalDisabled(goalDisabled);
    // The flag is stored before this return, so disabling the goal takes effect while the type
    // keeps its former shares.
    if (goalDisabled)
        return;
    type.SetTimeOverMin(goal.over.min);
    type.SetTimeOverMax(goal.over.max);
    type.SetTimeWithinMin(goal.within.min);
    type.SetTimeWithinMax(goal.within.max);
    type.SetTimeUnderMin(goal.under.min);
    type.SetTimeUnderMax(goal.under.max);
}

Verdict CheckTraining(const TrainingForm& form, const CMonitor* monitor)
{
    // Without a monitor nothing is checked, and each group of values is checked only if the
    // monitor has the matching function.
    if (monitor && monitor->HasTargetZone())
        if (Verdict refusal = CheckTargetZone(form, *monitor))
            return refusal;
    if (monitor && monitor->HasRecoveryTimer())
        return CheckRecoveryTime(form.recoveryTime, *monitor);
    return {};
}

ZoneTimeSums SumZoneTimes(const CDiary& diary, const CTraining& type)
{
    ZoneTimeSums times;
    // Without this return, a new type with id 0 would collect the times of entries whose type id
    // is 0.
    if (type.GetId() == 0)
        return times;
    for (const CEntry& entry : diary.Entries(type.GetSport())) {
        if (entry.GetTrainingTypeId() != type.GetId())
            continue;
        times.over += entry.GetHrmTimeOver();
        times.within += entry.GetHrmTimeWithin();
        times.under += entry.GetHrmTimeUnder();
    }
    return times;
}

ZoneGoalForm SuggestZoneGoal(const TrainingForm& form, const ZoneTimeSums& times)
{
    const double over = Ratio(times.over * 100.0, times.GetTotal());
    const double within = Ratio(times.within * 100.0, times.GetTotal());
    const double under = Ratio(times.under * 100.0, times.GetTotal());

    // Speed and power each add up to half of the share if they go up to 100. With 20 per cent over
    // and both at 50, the limit is 20 + 5 + 5 = 30.
    const double overMax = over + form.power * over / 200.0 + form.speed * over / 200.0;
    // Endurance weighs more: at 50 it doubles the share under the zone, at 100 it triples it.
    const double underMax = under + form.endurance / 100.0 * 2.0 * under;
    const double thriceOutside = 3.0 * under + 3.0 * over;
    // The minimum cannot exceed the share within in either case. With 70 within, 20 over and 10
    // under, three times the outside is 90, so the minimum is 35. With 80, 10 and 10 it is 60,
    // which is taken as it stands.
    const double withinMin = within < thriceOutside ? within / 2.0 : thriceOutside;
    return {.over = {0.0f, RoundShare(overMax)},
            .within = {RoundShare(withinMin), RoundShare(within)},
            .under = {0.0f, RoundShare(underMax)}};
}
