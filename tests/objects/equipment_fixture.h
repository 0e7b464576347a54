#pragma once

#include "support/ui/feature_test.h"

/// Two bikes, of which the racer has wheels and tires, and a ride on each.
class CEquipmentTest : public CFeatureTest
{
protected:
    /// The next entry selection picks just this ride.
    void ExpectSelectionOf(const CBikeEntry& ride)
    {
        EXPECT_CALL(host, SelectEntries(Sport::Bicycle, CDiaryHost::Sports::OnlyThis)).WillOnce([&] {
            return diary.bikeEntries.SelectByIds(std::array{ride.GetId()}) == 1;
        });
    }

    CBike& racer = build.Bike("Racer");
    CBike& tourer = build.Bike("Tourer");
    CWheel& front = build.WheelOn("Racer", "Aero front", WheelPosition::Front);
    CWheel& back = build.WheelOn("Racer", "Aero back", WheelPosition::Back);
    CTire& slick = build.TireOn("Aero front", "Slick 23");
    CTire& grip = build.TireOn("Aero back", "Grip 25");
    CBikeEntry& race = build.Ride({.date = CDate(5, 3, 2026), .distance = 40.0f, .start = 34200.0f, .gear = "Racer"});
    CBikeEntry& tour = build.Ride({.date = CDate(8, 3, 2026), .distance = 25.0f, .gear = "Tourer"});
};
