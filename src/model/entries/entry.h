#pragma once

#include "model/entries/entry_result.h"
#include "model/objects/trail_check_point.h"
#include "model/sport.h"
#include "model/units.h"

#include <algorithm>
#include <memory>
#include <optional>

/// Whether the entries of a sport name one object of that kind. In weight training the sets name the training types.
constexpr bool HasObjectKind(Sport sport, ObjectKind kind)
{
    const bool onTrails = sport == Sport::Bicycle || sport == Sport::Running || sport == Sport::Ski;
    switch (kind) {
    case ObjectKind::Bike: return sport == Sport::Bicycle;
    case ObjectKind::Shoe: return sport == Sport::Running;
    case ObjectKind::Ski: return sport == Sport::Ski;
    case ObjectKind::Trail:
    case ObjectKind::Weather:
    case ObjectKind::RoadCondition: return onTrails;
    case ObjectKind::TrainingType: return onTrails || sport == Sport::Swimming;
    case ObjectKind::Rating: return IsSport(sport);
    case ObjectKind::None: break;
    }
    return false;
}

/// What the trainings of all sports share. Times are in seconds, heart rates in beats per minute.
///
/// An entry is either one training or an accumulator that sums many. Both start out empty, and while they are, the
/// getters of measured values answer 0 whatever was set; only the start, exercise and total time do not.
///
/// What gets summed is held as a double, since a float drifts by minutes over decades of trainings. Files and getters
/// have floats: a sum is rounded once, when it is read. A training needs no more than the file holds, so the fields
/// have the file's widths, and an entry that sums keeps its sums apart, in its totals.
class CEntry : public CBaseDate
{
public:
    /// Temperatures from here on are not available.
    static constexpr float kNoTemperature = 999.0f;

    Sport GetSport() const { return m_sport; }
    /// "Cycling" to "Weight lifting".
    std::string GetSportName() const;
    int GetWeekNumber() const;

    bool IsEmpty() const { return m_empty; }
    void SetEmpty(bool empty);
    /// The number of trainings that the entry stands for.
    int GetCount() const;
    void SetCount(int count);
    /// Makes the entry stand for one training. Call it before setting the values.
    void MarkAsTraining();

    std::string_view GetText() const { return m_text.View(); }
    void SetText(std::string_view text) { m_text.Assign(text); }

    /// After midnight; 0 when not given.
    float GetStartTime() const { return m_startTime; }
    /// Hours and minutes on the 24-hour clock; empty when not given.
    std::string GetStartTimeText() const;
    void SetStartTime(float seconds) { m_startTime = seconds; }
    float GetSleepTime() const { return Measured(m_sleepTime); }
    void SetSleepTime(float seconds) { m_sleepTime = seconds; }
    float GetExerciseTime() const { return m_exerciseTime; }
    void SetExerciseTime(float seconds) { Store(&Totals::exerciseTime, m_exerciseTime, seconds); }
    float GetTotalTime() const { return m_totalTime; }
    void SetTotalTime(float seconds) { Store(&Totals::totalTime, m_totalTime, seconds); }

    /// These three are 0 in a sport that does not measure them.
    virtual float GetDistanceIn(Unit) const { return 0.0f; }
    virtual float GetOdoDistanceIn(Unit) const { return 0.0f; }
    virtual float GetAccumAltitudeIn(Unit) const { return 0.0f; }
    /// Per hour of exercise time; 0 without one.
    float GetAverageSpeedIn(Unit unit) const;

    /// The unit that values of this kind were entered in; metric for a kind that the sport does not have.
    virtual Unit GetUnit(UnitKind kind) const;
    std::string GetUnitName(UnitKind kind) const { return ::GetUnitName(kind, GetUnit(kind)); }

    float GetMaxTemperature() const { return m_maxTemperature; }
    float GetMaxTemperatureIn(Unit unit) const { return ConvertTemperature(m_maxTemperature, unit); }
    void SetMaxTemperature(float degrees) { m_maxTemperature = degrees; }
    float GetMinTemperature() const { return m_minTemperature; }
    float GetMinTemperatureIn(Unit unit) const { return ConvertTemperature(m_minTemperature, unit); }
    void SetMinTemperature(float degrees) { m_minTemperature = degrees; }
    void SetTemperatureUnit(Unit unit) { m_temperatureUnit = unit; }

    int GetTargetZoneHigh() const { return m_hrm.zoneHigh; }
    int GetTargetZoneLow() const { return m_hrm.zoneLow; }
    void SetTargetZone(int high, int low);
    float GetHrmTimeOver() const { return Measured(m_hrm.timeOver); }
    void SetHrmTimeOver(float seconds) { Store(&Totals::timeOver, m_hrm.timeOver, seconds); }
    float GetHrmTimeWithin() const { return Measured(m_hrm.timeWithin); }
    void SetHrmTimeWithin(float seconds) { Store(&Totals::timeWithin, m_hrm.timeWithin, seconds); }
    float GetHrmTimeUnder() const { return Measured(m_hrm.timeUnder); }
    void SetHrmTimeUnder(float seconds) { Store(&Totals::timeUnder, m_hrm.timeUnder, seconds); }
    float GetHrmTotalTime() const;
    int GetRecoveryTime() const { return Measured(m_hrm.recoveryTime); }
    void SetRecoveryTime(int seconds) { m_hrm.recoveryTime = static_cast<std::uint16_t>(seconds); }
    /// May be negative.
    int GetRecoveryValue() const { return Measured(Exact(&Totals::recoveryValue, m_hrm.recoveryValue)); }
    void SetRecoveryValue(int rate) { Store(&Totals::recoveryValue, m_hrm.recoveryValue, rate); }
    int GetAverageRate() const { return Measured(m_hrm.averageRate); }
    void SetAverageRate(int rate) { m_hrm.averageRate = static_cast<std::uint16_t>(rate); }
    int GetMaxHeartRate() const { return Measured(Exact(&Totals::maxRate, m_hrm.maxRate)); }
    void SetMaxHeartRate(int rate) { Store(&Totals::maxRate, m_hrm.maxRate, rate); }
    int GetEndHeartRate() const { return Measured(Exact(&Totals::endRate, m_hrm.endRate)); }
    void SetEndHeartRate(int rate) { Store(&Totals::endRate, m_hrm.endRate, rate); }
    bool HasHrmIrregularities() const { return m_hrm.irregularities; }
    void SetHrmIrregularities(bool irregularities) { m_hrm.irregularities = irregularities; }
    bool IsHrmDataNotAvailable() const { return m_hrm.notAvailable; }
    void SetHrmDataNotAvailable(bool notAvailable) { m_hrm.notAvailable = notAvailable; }

    /// 0 for a kind that the sport does not have; see `HasObjectKind`.
    Id GetObjectId(ObjectKind kind) const;
    /// Touches the entry, which the setters of the single kinds do not.
    void SetObjectId(ObjectKind kind, Id id);
    /// How often the entry names the object: once at the most, but for the sets of a weight training.
    virtual int CountObjectRefs(ObjectKind kind, Id id) const { return GetObjectId(kind) == id ? 1 : 0; }
    bool RefersTo(ObjectKind kind, Id id) const { return CountObjectRefs(kind, id) > 0; }
    /// Touches the entry and returns true when it named the old object.
    virtual bool ReplaceObjectRefs(ObjectKind kind, Id oldId, Id newId);

    Id GetTrailId() const { return GetObjectId(ObjectKind::Trail); }
    void SetTrailId(Id id) { StoreObjectId(ObjectKind::Trail, id); }
    Id GetTrainingTypeId() const { return GetObjectId(ObjectKind::TrainingType); }
    void SetTrainingTypeId(Id id) { StoreObjectId(ObjectKind::TrainingType, id); }
    Id GetRatingId() const { return GetObjectId(ObjectKind::Rating); }
    void SetRatingId(Id id) { StoreObjectId(ObjectKind::Rating, id); }
    Id GetWeatherId() const { return GetObjectId(ObjectKind::Weather); }
    void SetWeatherId(Id id) { StoreObjectId(ObjectKind::Weather, id); }
    Id GetRoadConditionId() const { return GetObjectId(ObjectKind::RoadCondition); }
    void SetRoadConditionId(Id id) { StoreObjectId(ObjectKind::RoadCondition, id); }

    /// Null when the training was no race.
    const CEntryResult* GetResult() const { return m_rare ? m_rare->result.get() : nullptr; }
    CEntryResult* GetResult() { return m_rare ? m_rare->result.get() : nullptr; }
    void SetResult(const CEntryResult& result) { Rare().result = std::make_unique<CEntryResult>(result); }
    void DeleteResult();

    /// Copies of the trail's checkpoints, with the times at which they were passed.
    const std::vector<CTrailCheckPoint>& GetCheckPoints() const;
    /// For changing them: makes room for them in an entry that has none.
    std::vector<CTrailCheckPoint>& GetCheckPoints() { return Rare().checkPoints; }
    bool HasCheckPoints() const { return !GetCheckPoints().empty(); }
    void CopyCheckPointsFrom(const std::vector<CTrailCheckPoint>& checkPoints) { Rare().checkPoints = checkPoints; }
    void DeleteCheckPoints();

    /// Takes the values that all sports share, but neither passing times nor result. Returns false, having copied
    /// nothing, when the source is empty or is this entry.
    bool CopyFrom(const CEntry& source);

    /// Sums the times, the count, the recovery value and the maximum and end heart rate. The first entry gives the
    /// sum its date; an empty entry changes nothing.
    void AddTotals(const CEntry& entry) { CombineTotals(entry, Sign::Plus); }
    void SubtractTotals(const CEntry& entry) { CombineTotals(entry, Sign::Minus); }
    virtual void AddEntry(const CEntry& entry) { AddTotals(entry); }
    void SubtractEntry(const CEntry& entry) { SubtractTotals(entry); }
    virtual void ResetTotals();

    void Serialize(CArchive& ar) override;
    void Export(CExportWriter& out) const override;

protected:
    enum class Sign { Plus = 1, Minus = -1 };

    /// The values of an entry at the width that a sum needs. Few entries have them: those that sum, from their first
    /// sum or reset on, and the odd training with a value that its field cannot hold. They are made from the fields,
    /// which from then on hold them as the file would, and the getters that need more than that read them here.
    struct Totals
    {
        int count = 0;
        double exerciseTime = 0.0;
        double totalTime = 0.0;
        double timeOver = 0.0;
        double timeWithin = 0.0;
        double timeUnder = 0.0;
        int recoveryValue = 0;
        int maxRate = 0;
        int endRate = 0;
        // Those of a sport that measures them.
        double distance = 0.0; ///< The trip distance of a ride.
        double altitude = 0.0;
        double odoDistanceSum = 0.0;
        int cadence = 0; ///< Not summed.
    };

    explicit CEntry(Sport sport) : m_sport(sport) {}

    int Measured(int value) const { return m_empty ? 0 : value; }
    float Measured(double value) const { return m_empty ? 0.0f : static_cast<float>(value); }

    /// Null while the fields hold all there is.
    const Totals* FindTotals() const { return m_rare && m_rare->totals ? &*m_rare->totals : nullptr; }
    Totals* FindTotals() { return m_rare && m_rare->totals ? &*m_rare->totals : nullptr; }
    /// Makes them from the fields when there are none.
    Totals& MakeTotals()
    {
        Totals* totals = FindTotals();
        return totals ? *totals : MakeNewTotals();
    }
    /// What the fields of each class come to at full width.
    virtual void WidenInto(Totals& totals) const;
    /// The value in the totals, or else the field's.
    template <class Wide, class Narrow>
    Wide Exact(Wide Totals::*total, Narrow field) const
    {
        const Totals* totals = FindTotals();
        return totals ? totals->*total : field;
    }
    /// Stores the value in the field, and in the totals while there are any; a value that the field cannot hold makes
    /// them.
    template <class Wide, class Narrow, class Value>
    void Store(Wide Totals::*total, Narrow& field, Value value)
    {
        field = static_cast<Narrow>(value);
        if (FindTotals() || static_cast<Value>(field) != value)
            MakeTotals().*total = value;
    }

    void CombineTotals(const CEntry& entry, Sign sign);
    /// What a length in the unit `from` counts for in a sum that is kept in `to`.
    static double SumFactor(UnitKind kind, Unit from, Unit to, Sign sign);

    /// Ignores a kind that the sport does not have.
    void StoreObjectId(ObjectKind kind, Id id);
    void CopyObjectIdsFrom(const CEntry& source) { m_objectIds = source.m_objectIds; }
    void ClearObjectIds() { m_objectIds = {}; }
    /// The ids of the kinds that the sport has.
    void SerializeObjectIds(CArchive& ar);
    void ExportObjectIds(CExportWriter& out) const;

private:
    /// The rates are 16 bits in a file, and in a training.
    struct HrmData
    {
        float timeOver = 0.0f;
        float timeWithin = 0.0f;
        float timeUnder = 0.0f;
        std::int16_t recoveryValue = 0;
        std::uint16_t maxRate = 0;
        std::uint16_t endRate = 0;
        std::uint16_t zoneHigh = 0;
        std::uint16_t zoneLow = 0;
        std::uint16_t recoveryTime = 0;
        std::uint16_t averageRate = 0;
        bool irregularities = false;
        bool notAvailable = true;
    };

    /// What few entries have. It is held apart, and only once there is some, for a diary holds tens of thousands
    /// of entries.
    struct RareParts
    {
        std::unique_ptr<CEntryResult> result;
        std::vector<CTrailCheckPoint> checkPoints;
        std::optional<Totals> totals;
    };

    /// The most kinds that the entries of one sport name.
    static constexpr std::size_t kMostObjectKinds = [] {
        std::size_t most = 0;
        for (const Sport sport : kSports)
            most = std::max(most, static_cast<std::size_t>(std::ranges::count_if(
                                      kObjectKinds, [sport](ObjectKind kind) { return HasObjectKind(sport, kind); })));
        return most;
    }();

    float ConvertTemperature(float degrees, Unit unit) const;
    RareParts& Rare();
    Totals& MakeNewTotals();
    /// Sets the fields again from the totals.
    void NarrowFrom(const Totals& totals);
    void SerializeResult(CArchive& ar);
    void SerializeCheckPoints(CArchive& ar);

    // In an order that leaves no gaps, with four bytes at the end for the first fields of a derived class.
    Sport m_sport;
    bool m_empty = true;
    Unit m_temperatureUnit = Unit::Metric;
    std::array<Id, kMostObjectKinds> m_objectIds{}; ///< Those of the sport's kinds, in their stored order.
    float m_startTime = 0.0f;
    CCompactText m_text;
    std::unique_ptr<RareParts> m_rare;
    HrmData m_hrm;
    float m_sleepTime = 0.0f;
    float m_maxTemperature = kNoTemperature;
    float m_minTemperature = kNoTemperature;
    float m_thirdTemperature = kNoTemperature; ///< Never shown, but part of the file.
    float m_exerciseTime = 0.0f;
    float m_totalTime = 0.0f;
};
