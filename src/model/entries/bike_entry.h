#pragma once

#include "model/entries/entry_list.h"
#include "model/maint_object_type.h"

enum class WheelPosition { Front, Back };
enum class OdoReading { Before, After };
/// The factors that make up for a cyclo-computer that is set to another circumference than the wheel has.
enum class Correction { Distance, SpeedAndOdo };

/// A ride. The getters without a unit answer what the cyclo-computer showed; those with one correct and convert it.
class CBikeEntry : public CEntry
{
public:
    static constexpr std::string_view kClassName = "CBikeEntry";

    enum class CopyAs { Accumulator, NewRide };

    CBikeEntry() : CEntry(Sport::Bicycle) {}

    Id GetBikeId() const { return GetObjectId(ObjectKind::Bike); }
    void SetBikeId(Id id) { StoreObjectId(ObjectKind::Bike, id); }
    Id GetComputerId() const { return m_computerId; }
    void SetComputerId(Id id) { m_computerId = id; }
    Id GetWheelId(WheelPosition position) const { return m_wheelIds[Index(position)]; }
    void SetWheelId(Id id, WheelPosition position) { m_wheelIds[Index(position)] = id; }
    Id GetTireId(WheelPosition position) const { return m_tireIds[Index(position)]; }
    void SetTireId(Id id, WheelPosition position) { m_tireIds[Index(position)] = id; }
    /// At the front or at the back.
    bool UsesWheel(Id id) const { return m_wheelIds[0] == id || m_wheelIds[1] == id; }
    bool UsesTire(Id id) const { return m_tireIds[0] == id || m_tireIds[1] == id; }

    float GetTripDistance() const { return Measured(m_tripDistance); }
    void SetTripDistance(float distance);
    float GetDistanceIn(Unit unit) const override { return InUnit(GetCorrectedDistance(), unit); }

    float GetOdo(OdoReading reading) const { return Measured(m_odo[Index(reading)]); }
    /// Converted, but not corrected.
    float GetOdoIn(OdoReading reading, Unit unit) const { return InUnit(m_odo[Index(reading)], unit); }
    void SetOdo(OdoReading reading, float value);
    /// Allows for an odometer that rolled over; 0 without a reading after the ride.
    float GetOdoDifference() const;
    float GetOdoDistanceIn(Unit unit) const override { return InUnit(GetCorrectedOdoDistance(), unit); }
    /// What counts for the bike: the trip distance, or the odometer's where that is clearly longer.
    float GetUsedDistanceIn(Unit unit) const { return InUnit(m_usedDistance, unit); }

    float GetCorrection(Correction kind) const { return m_corrections[Index(kind)]; }
    void SetCorrection(float factor, Correction kind);

    float GetMaxSpeed() const { return Measured(m_maxSpeed); }
    /// The maximum speed is in distance units per hour, whatever the speed unit.
    float GetMaxSpeedIn(Unit unit) const { return InUnit(m_maxSpeed * GetCorrection(Correction::SpeedAndOdo), unit); }
    void SetMaxSpeed(float speed) { m_maxSpeed = speed; }

    float GetAccumAltitude() const { return Measured(m_altitude); }
    float GetAccumAltitudeIn(Unit unit) const override;
    void SetAltitude(float altitude) { Store(&Totals::altitude, m_altitude, altitude); }

    int GetCadence() const { return Measured(Exact(&Totals::cadence, m_cadence)); }
    void SetCadence(int cadence) { Store(&Totals::cadence, m_cadence, cadence); }

    Unit GetUnit(UnitKind kind) const override;
    /// Relabels the values without converting them.
    void SetUnits(Unit distance, Unit altitude, Unit speed, Unit temperature);

    /// The exercise time was worked out from a typed average speed. Not stored.
    bool IsTimeFromAverageSpeed() const { return m_timeFromAverageSpeed; }
    void SetTimeFromAverageSpeed(bool computed) { m_timeFromAverageSpeed = computed; }

    /// Takes the objects, the units, the altitude and the corrected distance, but no reading of the cyclo-computer
    /// and neither wheels nor tires. Only an accumulator keeps the source's ODO distance, as the start of its sum.
    void CopyFromBikeEntry(const CBikeEntry& source, CopyAs purpose = CopyAs::Accumulator);
    /// Takes a ride or another accumulator.
    void AddBikeEntry(const CBikeEntry& entry) { CombineRide(entry, Sign::Plus); }
    void SubtractBikeEntry(const CBikeEntry& entry) { CombineRide(entry, Sign::Minus); }
    void ResetTotals() override;
    float GetOdoDistanceSumIn(Unit unit) const { return InUnit(Exact(&Totals::odoDistanceSum, 0.0), unit); }
    /// Per ride of an accumulator, in its own unit; 0 for fewer than two rides.
    float GetAverageDistance() const { return PerRide(Exact(&Totals::distance, m_tripDistance)); }
    float GetAverageOdoDistance() const { return PerRide(Exact(&Totals::odoDistanceSum, 0.0)); }

    void Serialize(CArchive& ar) override;
    void Export(CExportWriter& out) const override;

protected:
    void WidenInto(Totals& totals) const override;

private:
    static constexpr std::array kUncorrected = {1.0f, 1.0f};

    static std::size_t Index(auto which) { return static_cast<std::size_t>(which); }

    float InUnit(double distance, Unit unit) const;
    float PerRide(double sum) const { return GetCount() < 2 ? 0.0f : static_cast<float>(sum / GetCount()); }
    double GetCorrectedDistance() const
    {
        return Exact(&Totals::distance, m_tripDistance) * GetCorrection(Correction::Distance);
    }
    float GetCorrectedOdoDistance() const { return GetOdoDifference() * GetCorrection(Correction::SpeedAndOdo); }
    void UpdateUsedDistance();
    void CombineRide(const CBikeEntry& entry, Sign sign);

    // In an order that leaves no gaps.
    std::array<float, 2> m_corrections = kUncorrected;
    std::array<float, 2> m_odo{};
    float m_maxSpeed = 0.0f;
    float m_tripDistance = 0.0f;
    float m_altitude = 0.0f;
    Id m_computerId = 0;
    std::array<Id, 2> m_wheelIds{};
    std::array<Id, 2> m_tireIds{};
    std::uint16_t m_cadence = 0;
    Unit m_distanceUnit = Unit::Metric;
    Unit m_speedUnit = Unit::Metric;
    Unit m_altitudeUnit = Unit::Metric;
    bool m_timeFromAverageSpeed = false; ///< Not stored.
    double m_usedDistance = 0.0;         ///< Not stored: what `GetUsedDistanceIn` gives, or the sum of it.
};

class CBikeEntryList : public CRecordList<CBikeEntry, CEntryList>
{
public:
    CBikeEntryList() : CRecordList(Sport::Bicycle) {}

    int CountWheelUse(Id wheelId, WheelPosition position) const;
    int CountTireUse(Id tireId) const;

    /// Whether another ride of that day and bike has times and a distance within 10 % of these.
    bool HasDuplicate(Id entryId, CDate date, Id bikeId, float exerciseTime, float totalTime, float distance,
                      Unit unit) const;
    /// Whether these readings may clash with those of the bike's other rides. A new ride has the id 0.
    bool HasOverlappingOdo(Id bikeId, Id entryId, float odoBefore, float odoAfter, CDate date) const;
    /// The highest reading of the newest day up to the date: of the cyclo-computer's rides, else of the bike's.
    float GetLastOdo(Id computerId, Id bikeId, std::optional<CDate> date, OdoReading reading, Unit unit) const;
    /// Up to and including the date: a bike's last ODO reading, or the distance ridden on a wheel or a tire.
    float GetUsageAt(CDate date, Id objectId, MaintObjectType type, Unit unit) const;
    /// Over all rides of the bike, selected or not.
    float GetTotalUsedDistance(Id bikeId, Unit unit) const;
    /// The same as it was before one of the rides and as it is with it, both from one pass: a second pass over a
    /// large diary finds none of its rides in the caches.
    std::pair<float, float> GetTotalUsedDistanceBeforeAndWith(Id bikeId, const CBikeEntry& ride, Unit unit) const;

private:
    bool HasOdoHistoryAfter(Id bikeId, CDate date) const;
    bool OverlapsNeighbours(Id bikeId, const CBikeEntry& ride, float odoBefore, float odoAfter) const;
};
