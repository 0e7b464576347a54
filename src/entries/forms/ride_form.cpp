/*
 * Adds to the entry form what the chosen bike brings with it. The cyclo-computer, monitor, wheels
 * and tires are looked up from the bike at each call, and the computer's functions decide which
 * readings count. ComputesExerciseTime sets the direction between time and speed, and
 * UpdateTimeOrSpeed follows it whenever the bike or a new ride's trail changes. StoreTo lets the
 * base class write first and then adds or overrides the ride's own values; it relies on Check
 * having passed, since it uses the trail without testing it.
 */
#include "entries/forms/ride_form.h"

#include "entries/forms/ride_checks.h"
#include "model/equipment/carrier.h"
#include "util/app_options.h"
#include "util/number_text.h"
#include "util/numbers.h"

#include <cmath>

namespace {

constexpr float kDefaultMaxCorrection = 1.5f;

/// The circumference in millimetres that the cyclo-computer is set to.
float GetAssumedCircumference(const CComputer& computer)
{
    // A conversion factor that is not set counts as 1. A setting of 210 with a factor of 10 means
    // 2100 mm.
    return computer.GetSetting() * (computer.GetConvFactor() > 0.0f ? computer.GetConvFactor() : 1.0f);
}

bool Uses(const CTrail& trail, WheelPosition position)
{
    return position == WheelPosition::Front ? trail.UsesFrontWheelTire() : trail.UsesBackWheelTire();
}

} // namespace

RideForm::RideForm(const CDiary& diary, const CBikeEntry& ride)
    : EntryForm(diary, ride), altitudeUnit(ride.GetUnit(UnitKind::Height)), speedUnit(ride.GetUnit(UnitKind::Speed)),
      maxSpeed(ride.GetMaxSpeed()), odoBefore(ride.GetOdo(OdoReading::Before)),
      odoAfter(ride.GetOdo(OdoReading::After)), altitude(ride.GetAccumAltitude()), cadence(ride.GetCadence()),
      proposeAltitude(isNew), m_timeWasComputed(ride.IsTimeFromAverageSpeed()), m_weatherIsDefault(ride.IsEmpty())
{
    distance = ride.GetTripDistance();
    // Loading has switched the proposal off for a copy as well; a copied ride is new and gets it
    // back.
    temperature.proposeMin = isNew;
}

const CComputer* RideForm::GetComputer() const
{
    return GetBike() ? diary.computers.FindById(GetBike()->GetComputerId()) : nullptr;
}

const CMonitor* RideForm::GetMonitor() const
{
    // The monitor built into the bike's computer goes before the default one.
    const CMonitor* attached = GetComputer() ? diary.monitors.FindById(GetComputer()->GetMonitorId()) : nullptr;
    return attached ? attached : EntryForm::GetMonitor();
}

bool RideForm::ComputerHas(ComputerFunction function) const
{
    return GetComputer() && GetComputer()->HasFunction(function);
}

Id RideForm::GetWheelId(WheelPosition position) const
{
    return GetBike() ? GetWheelIdAt(*GetBike(), position) : 0;
}

Id RideForm::GetTireId(WheelPosition position) const
{
    const CWheel* wheel = diary.wheels.FindById(GetWheelId(position));
    return wheel ? wheel->GetTireId() : 0;
}

bool RideForm::HasDistance() const
{
    // A stationary ride still has a distance if its trail uses a tire at either wheel.
    return !IsStationary() || GetTrail()->UsesFrontWheelTire() || GetTrail()->UsesBackWheelTire();
}

bool RideForm::HasReading(ComputerFunction function) const
{
    if (!HasDistance() || !GetComputer())
        return false;
    if (function == ComputerFunction::Altimeter)
        return HasOption(ExtraOption::AlwaysAltitude) || (ComputerHas(function) && !IsOff(EntryData::Altitude));
    return ComputerHas(function) && (function != ComputerFunction::MaxSpeed || !IsOff(EntryData::MaxSpeed));
}

bool RideForm::ComputesExerciseTime() const
{
    // The time follows from the speed when the computer has no trip time, and also when the ride
    // was stored that way. The second reason lasts until the user chooses another bike.
    return HasReading(ComputerFunction::AverageSpeed) &&
           (m_timeWasComputed || !ComputerHas(ComputerFunction::TripTime));
}

bool RideForm::AsksFor(ObjectKind kind) const
{
    // A weather or road condition that is already chosen stays open to change even if the options
    // no longer ask for it.
    return EntryForm::AsksFor(kind) || GetChosen(kind);
}

void RideForm::Begin()
{
    // Has to come before the base class, which can replace the distance by the trail's length. A
    // copy of 20 km in 3600 s gives 20 km/h here; if the trail is 30 km long, a computed time then
    // becomes 5400 s.
    if (!isNew || ComputesExerciseTime())
        UpdateAverageSpeed();
    EntryForm::Begin();
    DropOutdoorChoices();
    ProposeParts();
}

void RideForm::OnChosen(ObjectKind kind)
{
    EntryForm::OnChosen(kind);
    if (kind == ObjectKind::Bike) {
        // How the ride was stored says nothing about the new bike, whose computer alone decides
        // from here on. This has to be cleared before UpdateTimeOrSpeed asks.
        m_timeWasComputed = false;
        UpdateTimeFormats();
        UpdateTimeOrSpeed();
        ProposeParts();
    } else if (kind == ObjectKind::Trail) {
        DropOutdoorChoices();
    } else if (kind == ObjectKind::Weather) {
        m_weatherIsDefault = false;
    }
}

void RideForm::UpdateTimeFormats()
{
    EntryForm::UpdateTimeFormats();
    exerciseTime.SetFormat(
        TimeFormatText(GetComputer() ? GetComputer()->GetTimeFormat() : DeviceTimeFormat::HoursMinutesSeconds));
}

void RideForm::ApplyTrailDefaults()
{
    EntryForm::ApplyTrailDefaults();
    if (proposeAltitude)
        altitude = GetTrailToPropose() ? RoundToTenths(GetTrailToPropose()->GetAccumAltitudeIn(altitudeUnit)) : 0.0f;
    // Comes after the distance is set, since it computes from it. A stored ride keeps its time and
    // speed when the trail changes.
    if (isNew)
        UpdateTimeOrSpeed();
}

void RideForm::ProposeParts()
{
    if (isNew) {
        wheels.update = BikeHasWheels();
        tires.update = BikeHasTires();
    }
}

void RideForm::DropOutdoorChoices()
{
    // Only choices that the user has not made are dropped from the form. StoreTo clears both kinds
    // for a stationary ride in any case.
    if (IsStationary() && roadFollowsTrail)
        IdOf(ObjectKind::RoadCondition) = 0;
    if (IsStationary() && m_weatherIsDefault)
        IdOf(ObjectKind::Weather) = 0;
}

float RideForm::ComputeAverageSpeed() const
{
    const double time = exerciseTime.GetValue();
    // The 0 stands for no speed and also keeps the division below from a time of 0.
    if (!(distance > 0.0f && time > 0.0))
        return 0.0f;
    // The distance is first brought into the unit of the speed: 10 km in 1200 s gives 30 km/h.
    return static_cast<float>(Convert(UnitKind::Distance, distance, distanceUnit, speedUnit) / time * kSecondsPerHour);
}

void RideForm::UpdateAverageSpeed()
{
    // If nothing can be computed, the speed already in the field stays.
    if (const float speed = ComputeAverageSpeed(); speed > 0.0f)
        averageSpeed = speed;
}

void RideForm::UpdateTimeOrSpeed()
{
    if (!ComputesExerciseTime()) {
        // A computer with both average speed and trip time shows two readings of its own, so
        // neither is derived from the other.
        if (!ComputerHas(ComputerFunction::AverageSpeed))
            UpdateAverageSpeed();
        return;
    }
    if (!(distance > 0.0f && averageSpeed > 0.0f))
        return;
    // The speed is brought into the unit of the distance so that the quotient is in hours. 25 km
    // at 20 km/h is 1.25 h, which makes 4500 s.
    const float hours = distance / Convert(UnitKind::Distance, averageSpeed, speedUnit, distanceUnit);
    const float time = std::round(hours * kSecondsPerHour);
    // Compared in whole seconds, so that a mere rounding difference does not replace the time in
    // the field.
    if (time != std::round(exerciseTime.GetValue()))
        exerciseTime.Type(time);
}

const CWheel* RideForm::GetSensorWheel() const
{
    const bool atFront = GetBike() && GetBike()->IsSensorOnFrontWheel();
    return diary.wheels.FindById(GetWheelId(atFront ? WheelPosition::Front : WheelPosition::Back));
}

bool RideForm::ComputerCorrects() const
{
    return ComputerHas(ComputerFunction::CorrectDistance) || ComputerHas(ComputerFunction::CorrectSpeedAndOdo);
}

float RideForm::ComputeCorrection() const
{
    const CWheel* wheel = GetSensorWheel();
    // Needs a computer, which callers make sure of through ComputerCorrects.
    const float assumed = GetAssumedCircumference(*GetComputer());
    // The real circumference over the assumed one: 2100 mm on a computer set to 2000 mm gives
    // 1.05. If either is unknown the factor is 1 and changes nothing.
    return wheel && wheel->GetCircumference() > 0.0f && assumed > 0.0f ? wheel->GetCircumference() / assumed : 1.0f;
}

bool RideForm::ConfirmCorrection() const
{
    if (!isNew || !ComputerCorrects() || !GetSensorWheel())
        return true;
    const float factor = ComputeCorrection();
    // Taking the larger of the factor and its inverse treats too small and too large alike. With a
    // limit of 1.5, a factor of 0.5 counts as 2 and asks.
    if (std::max(factor, 1.0f / factor) <= GetProfileFloat(Section::kOptions, "MaxCorr", kDefaultMaxCorrection))
        return true;
    return AskYesNo({Msg::CorrectionOutOfRange, FormatNumber(GetSensorWheel()->GetCircumference(), 1),
                     FormatNumber(GetAssumedCircumference(*GetComputer()), 1)},
                    Answer::No, BoxIcon::Exclamation);
}

Verdict RideForm::Check()
{
    return CheckRide(*this);
}

void RideForm::StoreTo(CEntry& entry) const
{
    EntryForm::StoreTo(entry);
    // The reference cast throws if the entry is not a ride.
    auto& ride = dynamic_cast<CBikeEntry&>(entry);
    // Has to come before SetBikeId, because it compares with the bike stored so far. A stored ride
    // that keeps its bike also keeps the computer it was recorded with.
    if (GetComputer() && (isNew || ride.GetBikeId() != GetBike()->GetId()))
        ride.SetComputerId(GetComputer()->GetId());
    ride.SetBikeId(IdOf(ObjectKind::Bike));
    // Takes back what the base class may have written just before.
    if (IsStationary()) {
        ride.SetRoadConditionId(0);
        ride.SetWeatherId(0);
    }
    StoreReadings(ride);
    StoreParts(ride);
    if ((isNew || setCorrection) && ComputerCorrects())
        StoreCorrection(ride);
}

void RideForm::StoreReadings(CBikeEntry& ride) const
{
    ride.SetTripDistance(distance);
    // A stored ride takes all values back, as the form was filled from it. A new one takes only
    // those that its computer can show.
    if (!isNew || ComputerHas(ComputerFunction::Odometer)) {
        ride.SetOdo(OdoReading::Before, odoBefore);
        ride.SetOdo(OdoReading::After, odoAfter);
    }
    if (!isNew || (ComputerHas(ComputerFunction::MaxSpeed) && !IsOff(EntryData::MaxSpeed)))
        ride.SetMaxSpeed(maxSpeed);
    ride.SetAltitude(altitude);
    ride.SetCadence(cadence);
    // The next form made from this ride reads the flag to know that its time was computed.
    ride.SetTimeFromAverageSpeed(ComputesExerciseTime());
}

void RideForm::StoreParts(CBikeEntry& ride) const
{
    for (const WheelPosition position : {WheelPosition::Front, WheelPosition::Back}) {
        const bool isUsed = Uses(*GetTrail(), position);
        // Clearing goes before updating and affects both positions, while an update reaches only
        // the wheels whose tires the trail uses. The tires below follow the same rule.
        if (wheels.clear || (wheels.update && isUsed))
            ride.SetWheelId(wheels.clear ? 0 : GetWheelId(position), position);
        if (tires.clear || (tires.update && isUsed))
            ride.SetTireId(tires.clear ? 0 : GetTireId(position), position);
    }
}

void RideForm::StoreCorrection(CBikeEntry& ride) const
{
    // This only informs the user; ComputeCorrection then gives 1, and that is what gets stored.
    if (const CWheel* wheel = GetSensorWheel(); wheel && wheel->GetCircumference() <= 0.0f)
        ShowMessageBox2(Msg::AttachedWheelCircumferenceNotSet, wheel->GetName(), GetBike()->GetName(),
                        BoxIcon::Information);
    if (ComputerHas(ComputerFunction::CorrectDistance))
        ride.SetCorrection(ComputeCorrection(), Correction::Distance);
    if (ComputerHas(ComputerFunction::CorrectSpeedAndOdo))
        ride.SetCorrection(ComputeCorrection(), Correction::SpeedAndOdo);
}
