/*
 * Puts the shared checks and those special to a ride into the order in which OK runs them. The run
 * ends at the first refusal, so a check can build on those before it: the trail and bike are
 * chosen and the times readable by the time speeds, heart rate and duplicates are looked at.
 */
#include "entries/forms/ride_checks.h"

#include "entries/forms/entry_checks.h"

namespace {

/// In km/h and in mph alike.
constexpr float kSuspiciousSpeed = 70.0f;

Verdict CheckRideTimes(const RideForm& form)
{
    // The time is worked out from the speed and the distance, so the user is sent to whichever is missing.
    if (form.ComputesExerciseTime() && !form.exerciseTime.ReadRequired()) {
        // Written as a negation so that a value that is not a number is refused too.
        if (!(form.averageSpeed > 0.0f))
            return Refusal{"averageSpeed", Message(Msg::MustBeAboveZero, "Average speed")};
        return Refusal{"distance", Message(Msg::MustBeAboveZero, "Distance")};
    }
    return ReadTrainingTimes(form);
}

Verdict CheckAverageSpeed(const RideForm& form)
{
    // A speed shown by the cyclo-computer is judged as typed, otherwise it is worked out: 20 km in
    // 900 s gives 80 and asks. A missing distance gives 0 and passes here.
    const bool isTyped = form.ComputerHas(ComputerFunction::AverageSpeed);
    if ((isTyped ? form.averageSpeed : form.ComputeAverageSpeed()) < kSuspiciousSpeed)
        return {};
    return AskToContinue(isTyped ? Msg::AverageSpeedVeryHigh : Msg::ComputedSpeedVeryHigh,
                         form.ComputesExerciseTime() ? "averageSpeed" : "exerciseTime", Answer::No,
                         BoxIcon::Exclamation);
}

Verdict CheckRideDistance(const RideForm& form)
{
    // A ride on a stationary trail may have no distance.
    return form.IsStationary() ? Verdict() : CheckDistance(form);
}

Verdict CheckRideTemperatures(RideForm& form)
{
    // Temperatures that are switched off are stored as not available, so their order does not
    // matter.
    return form.IsOff(EntryData::Temperature) ? Verdict() : CheckTemperatures(form);
}

Verdict CheckOdoOrder(const RideForm& form)
{
    // Equal readings pass.
    if (form.options.checkOdoValues && form.ComputerHas(ComputerFunction::Odometer) && form.odoAfter < form.odoBefore)
        return AskToContinue(Msg::OdoBeforeAboveAfter, "odoBefore");
    return {};
}

Verdict CheckOdoOverlap(const RideForm& form)
{
    if (form.options.checkOdoOverlap && form.ComputerHas(ComputerFunction::Odometer) &&
        form.diary.bikeEntries.HasOverlappingOdo(form.IdOf(ObjectKind::Bike), form.entryId, form.odoBefore,
                                                 form.odoAfter, form.date))
        return AskToContinue(Msg::OverlappingOdo, "odoBefore");
    return {};
}

} // namespace

Verdict CheckRide(RideForm& form)
{
    // The times have to come before the average speed, which is computed from them.
    return FirstRefusal(form, CheckObjects, CheckDate, CheckStartAndSleep, CheckRideTimes, CheckAverageSpeed,
                        CheckRideDistance, CheckHeartRate, CheckRideTemperatures, CheckOdoOrder, CheckOdoOverlap,
                        CheckDuplicates);
}
