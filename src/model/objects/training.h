/*
 * Declares the two classes of training type and the list that holds both. They share only the
 * object base, so the list hands records out as that base and recovers the class with a dynamic
 * cast where it matters. A percentage goes through `ClassifyPercent`, which picks one of the
 * stored ranges or builds one from the deviation. When a list is loaded, the class name decides
 * which object is created, and that object then checks the sport it has read.
 */
#pragma once

#include "model/objects/kadz_object.h"
#include "model/units.h"

/// The ranges of percentages that a training type sets: of the time around its target zone, and around its rate.
enum class GoalRange { TimeOver, TimeWithin, TimeUnder, Deviation };

// The values carry the sign of the departure from the range: -1 under it, 1 over it.
enum class RangePosition { Below = -1, Inside = 0, Above = 1 };

/// A training type of any sport but weight training. Rates are in beats per minute.
class CTraining : public CKadzObject
{
public:
    static constexpr std::string_view kClassName = "CTraining";

    // The sport should not be `Sport::Weight`, since a `CTraining` stored with it is refused on
    // loading. The default lets `CreateRecord` build an object before its real sport is read.
    explicit CTraining(Sport sport = Sport::Bicycle) : CKadzObject(ObjectKind::TrainingType, sport) {}
    explicit CTraining(std::string name, Sport sport = Sport::Bicycle)
        : CKadzObject(ObjectKind::TrainingType, sport, std::move(name))
    {}

    float GetSpeedValue() const { return m_speedValue; }
    void SetSpeedValue(float percent) { m_speedValue = percent; }
    float GetEnduranceValue() const { return m_enduranceValue; }
    void SetEnduranceValue(float percent) { m_enduranceValue = percent; }
    float GetPowerValue() const { return m_powerValue; }
    void SetPowerValue(float percent) { m_powerValue = percent; }

    float GetAverageRate() const { return m_averageRate; }
    void SetAverageRate(float rate) { m_averageRate = rate; }
    // A percentage to either side of zero, kept as one number; `GetRange` turns 5 into -5 to 5. It
    // should not be negative, as the lower bound would then exceed the upper.
    float GetDeviation() const { return m_deviation; }
    void SetDeviation(float percent) { m_deviation = percent; }
    std::uint16_t GetHighTargetZone() const { return m_highTargetZone; }
    void SetHighTargetZone(std::uint16_t rate) { m_highTargetZone = rate; }
    std::uint16_t GetLowTargetZone() const { return m_lowTargetZone; }
    void SetLowTargetZone(std::uint16_t rate) { m_lowTargetZone = rate; }
    // A low limit of 0 means that no zone is set. Limits of 120 and 150 make a zone, and so do 130
    // and 130, but 150 and 120 do not. The setters check nothing, so the limits can be set in
    // either order.
    bool HasTargetZone() const { return m_lowTargetZone != 0 && m_highTargetZone >= m_lowTargetZone; }
    std::uint16_t GetRecoveryTime() const { return m_recoveryTime; }
    void SetRecoveryTime(std::uint16_t seconds) { m_recoveryTime = seconds; }

    // Affects the export, which then leaves out the three time ranges. The ranges keep their
    // values, and `ClassifyPercent` does not look at this flag.
    bool IsTargetZoneGoalDisabled() const { return m_targetZoneGoalDisabled; }
    void SetTargetZoneGoalDisabled(bool disabled) { m_targetZoneGoalDisabled = disabled; }
    float GetTimeOverMax() const { return m_timeOver.max; }
    void SetTimeOverMax(float percent) { m_timeOver.max = percent; }
    float GetTimeOverMin() const { return m_timeOver.min; }
    void SetTimeOverMin(float percent) { m_timeOver.min = percent; }
    float GetTimeWithinMax() const { return m_timeWithin.max; }
    void SetTimeWithinMax(float percent) { m_timeWithin.max = percent; }
    float GetTimeWithinMin() const { return m_timeWithin.min; }
    void SetTimeWithinMin(float percent) { m_timeWithin.min = percent; }
    float GetTimeUnderMax() const { return m_timeUnder.max; }
    void SetTimeUnderMax(float percent) { m_timeUnder.max = percent; }
    float GetTimeUnderMin() const { return m_timeUnder.min; }
    void SetTimeUnderMin(float percent) { m_timeUnder.min = percent; }
    /// The bounds count as inside.
    RangePosition ClassifyPercent(float percent, GoalRange range) const;

    void Serialize(CArchive& ar) override;
    void Export(CExportWriter& out) const override;

private:
    // The bounds of one time goal, in percent. A fresh range runs from 0 to 100 and so accepts
    // every share of time. Nothing enforces that `min` stays at or below `max`.
    struct PercentRange
    {
        float max = 100.0f;
        float min = 0.0f;

        // The upper bound comes first, here and in the export; swapping the two would misread
        // files already saved.
        void Serialize(CArchive& ar) { ar(max, min); }
        void Export(CExportWriter& out) const { out(max, min); }
    };

    // Any value other than the three time goals yields the range around the rate.
    PercentRange GetRange(GoalRange range) const;

    // This value and the next two go into the archive but not into the export.
    float m_speedValue = 0.0f;
    float m_enduranceValue = 0.0f;
    float m_powerValue = 0.0f;
    float m_averageRate = 0.0f;
    float m_deviation = 0.0f;
    std::uint16_t m_highTargetZone = 0;
    std::uint16_t m_lowTargetZone = 0;
    std::uint16_t m_recoveryTime = 0;
    // A new training type starts with its time goals off, so its export has no ranges until this
    // is cleared.
    bool m_targetZoneGoalDisabled = true;
    PercentRange m_timeOver;
    PercentRange m_timeWithin;
    PercentRange m_timeUnder;
};

enum class WeightLimit { Min, Max };

/// A training type of weight training: an exercise. Its weights are in its own unit.
class CWeightTraining : public CKadzObject
{
public:
    static constexpr std::string_view kClassName = "CWeightTraining";

    // The sport is fixed here because loading accepts this class for weight training only. The
    // empty default name also allows `CreateRecord` to build one without arguments.
    explicit CWeightTraining(std::string name = {})
        : CKadzObject(ObjectKind::TrainingType, Sport::Weight, std::move(name))
    {}

    // Only a flag: the limits below are kept, converted, stored and exported whether or not it is
    // set.
    bool GetWeightsNotInUse() const { return m_weightsNotInUse; }
    void SetWeightsNotInUse(bool notInUse) { m_weightsNotInUse = notInUse; }
    float GetMinWeight() const { return m_minWeight; }
    void SetMinWeight(float weight) { m_minWeight = weight; }
    float GetMaxWeight() const { return m_maxWeight; }
    void SetMaxWeight(float weight) { m_maxWeight = weight; }
    // Returns a converted limit and leaves the record as it is.
    float GetWeightIn(Unit unit, WeightLimit limit) const;
    Unit GetWeightUnit() const { return m_weightUnit; }
    void SetWeightUnit(Unit unit) { m_weightUnit = unit; }
    /// Converts the weights, which `SetWeightUnit` does not, and touches the record, unless it has that unit already.
    void ChangeWeightUnit(Unit unit);

    std::uint16_t GetMinRepetitions() const { return m_minRepetitions; }
    void SetMinRepetitions(std::uint16_t count) { m_minRepetitions = count; }
    std::uint16_t GetMaxRepetitions() const { return m_maxRepetitions; }
    void SetMaxRepetitions(std::uint16_t count) { m_maxRepetitions = count; }

    void Serialize(CArchive& ar) override;
    void Export(CExportWriter& out) const override;

private:
    // Takes the object as a parameter so that the const export and the non-const archive can share
    // one field list.
    template <class Self, class Stream>
    static void TransferFields(Self& self, Stream& stream);

    bool m_weightsNotInUse = true;
    float m_minWeight = 0.0f;
    float m_maxWeight = 0.0f;
    // Applies to both limits, so it must change together with them; `ChangeWeightUnit` does that.
    Unit m_weightUnit = Unit::Metric;
    std::uint16_t m_minRepetitions = 0;
    std::uint16_t m_maxRepetitions = 0;
};

/// Holds a `CWeightTraining` for weight training and a `CTraining` for every other sport.
class CTrainingList : public CKadzObjectList
{
public:
    // Passes on the whole of `kSports`, as one list serves weight training and the other sports
    // alike.
    CTrainingList() : CKadzObjectList("training type", {kSports.begin(), kSports.end()}) {}

    /// Null also when the type is of the other class.
    CTraining* FindTraining(Id id) { return dynamic_cast<CTraining*>(FindById(id)); }
    const CTraining* FindTraining(Id id) const { return dynamic_cast<const CTraining*>(FindById(id)); }
    // Null for an unknown id and for a record that is a `CTraining`.
    CWeightTraining* FindWeightTraining(Id id) { return dynamic_cast<CWeightTraining*>(FindById(id)); }
    const CWeightTraining* FindWeightTraining(Id id) const
    {
        return dynamic_cast<const CWeightTraining*>(FindById(id));
    }

    // Reaches only the `CWeightTraining` records; those already in the unit stay untouched.
    void ChangeWeightUnit(Unit unit);

    void Export(CExportWriter& out) const override;

protected:
    // Must return the very names that `CreateRecord` accepts, or a saved record could not be
    // created again.
    std::string_view GetClassNameOf(const CBase& record) const override;
    // Null for a name that belongs to neither class.
    std::unique_ptr<CBase> CreateRecord(std::string_view className) const override;
};
