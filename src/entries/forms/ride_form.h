#pragma once

#include "entries/forms/entry_form.h"

/// What is to become of a ride's wheels, or of its tires.
struct PartsChoice
{
    bool update = false; ///< Take those that are on the bike now.
    bool clear = false;
};

/// A ride: the readings of the bike's cyclo-computer, and what follows from them.
struct RideForm : EntryForm
{
    RideForm(const CDiary& diary, const CBikeEntry& ride);

    const CBike* GetBike() const { return diary.bikes.FindById(IdOf(ObjectKind::Bike)); }
    const CComputer* GetComputer() const;
    const CMonitor* GetMonitor() const override;
    bool ComputerHas(ComputerFunction function) const;
    /// The wheel and the tire now on the bike; 0 for none.
    Id GetWheelId(WheelPosition position) const;
    Id GetTireId(WheelPosition position) const;
    bool BikeHasWheels() const { return GetWheelId(WheelPosition::Front) != 0 || GetWheelId(WheelPosition::Back) != 0; }
    bool BikeHasTires() const { return GetTireId(WheelPosition::Front) != 0 || GetTireId(WheelPosition::Back) != 0; }

    bool IsStationary() const { return GetTrail() && GetTrail()->IsStationary(); }
    /// False on a stationary trail where no wheel turns.
    bool HasDistance() const;
    /// Whether the ride has a field for the reading of this function.
    bool HasReading(ComputerFunction function) const;
    /// The cyclo-computer shows the average speed but no trip time, so the exercise time is worked out.
    bool ComputesExerciseTime() const;
    bool AsksFor(ObjectKind kind) const override;

    void Begin() override;
    void OnChosen(ObjectKind kind) override;
    void UpdateTimeFormats() override;

    /// From the distance and the exercise time, in the ride's speed unit; 0 without them.
    float ComputeAverageSpeed() const;
    /// Works out whichever of the exercise time and the average speed is not typed.
    void UpdateTimeOrSpeed();
    /// Asks when a new ride's wheel and cyclo-computer hardly fit together; false to give the ride up.
    bool ConfirmCorrection() const;

    Verdict Check() override;
    void StoreTo(CEntry& entry) const override;

    const Unit altitudeUnit;
    const Unit speedUnit;

    float averageSpeed = 0.0f;
    float maxSpeed;
    float odoBefore;
    float odoAfter;
    float altitude;
    int cadence;
    bool setCorrection = false;
    PartsChoice wheels;
    PartsChoice tires;

    bool proposeAltitude;
    bool proposeOdoBefore = true;
    bool proposeOdoAfter = true;

private:
    void ApplyTrailDefaults() override;
    void ProposeParts();
    void DropOutdoorChoices();
    void UpdateAverageSpeed();
    const CWheel* GetSensorWheel() const;
    bool ComputerCorrects() const;
    float ComputeCorrection() const;

    void StoreReadings(CBikeEntry& ride) const;
    void StoreParts(CBikeEntry& ride) const;
    void StoreCorrection(CBikeEntry& ride) const;

    bool m_timeWasComputed;
    bool m_weatherIsDefault;
};
