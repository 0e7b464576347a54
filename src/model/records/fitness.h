#pragma once

#include "model/record_list.h"
#include "model/units.h"

enum class BodyPart { Chest, Waist, Hips, RightUpperArm, LeftUpperArm, RightThigh, LeftThigh, RightCalf, LeftCalf };

inline constexpr std::size_t kBodyPartCount = 9;

/// The groups of measurements that a fitness record can hold.
enum class FitnessDataType {
    RestingRate,
    AnaerobicThreshold,
    Weight,
    VO2Max,
    BodyFat,
    Widths,
    BloodPressure,
    Cholesterol
};

inline constexpr std::size_t kFitnessDataTypeCount = 8;

/// The body measurements of one day. What was not measured is 0.
class CFitness : public CBaseDate
{
public:
    static constexpr std::string_view kClassName = "CFitness";

    int GetRestingRate() const { return m_restingRate; }
    void SetRestingRate(int rate) { m_restingRate = static_cast<std::uint16_t>(rate); }
    int GetAnaerobicThreshold() const { return m_anaerobicThreshold; }
    void SetAnaerobicThreshold(int threshold) { m_anaerobicThreshold = static_cast<std::uint16_t>(threshold); }
    float GetVO2Max() const { return m_vo2Max; }
    void SetVO2Max(float vo2Max) { m_vo2Max = vo2Max; }
    float GetBodyFat() const { return m_bodyFat; }
    void SetBodyFat(float fat) { m_bodyFat = fat; }
    int GetDiastolic() const { return m_diastolic; }
    void SetDiastolic(int diastolic) { m_diastolic = static_cast<std::uint16_t>(diastolic); }
    int GetSystolic() const { return m_systolic; }
    void SetSystolic(int systolic) { m_systolic = static_cast<std::uint16_t>(systolic); }
    float GetCholesterol() const { return m_cholesterol; }
    void SetCholesterol(float cholesterol) { m_cholesterol = cholesterol; }
    float GetHdl() const { return m_hdl; }
    void SetHdl(float hdl) { m_hdl = hdl; }
    const std::string& GetNote() const { return m_note; }
    void SetNote(std::string note) { m_note = std::move(note); }

    float GetWeight() const { return m_weight; }
    void SetWeight(float weight) { m_weight = weight; }
    float GetWeightInUnit(Unit unit) const { return Convert(UnitKind::Weight, m_weight, m_weightUnit, unit); }
    /// 0 for a part that does not exist.
    float GetWidth(BodyPart part) const;
    void SetWidth(BodyPart part, float width);
    float GetWidthInUnit(BodyPart part, Unit unit) const;

    /// The record has units for `Weight` and `Width`; any other kind is metric.
    Unit GetUnit(UnitKind kind) const;
    void SetUnit(UnitKind kind, Unit unit);
    /// Changes the units and the values with them.
    void ConvertUnits(Unit weightUnit, Unit widthUnit);

    bool Holds(FitnessDataType type) const;
    /// Sets the mark of every `FitnessDataType` that the record holds to 1, and leaves the others alone.
    void MarkDataTypes(std::span<std::uint8_t> marks) const;

    void Serialize(CArchive& ar) override;
    void Export(CExportWriter& out) const override;

private:
    template <class Self, class Stream>
    static void TransferFields(Self& self, Stream& stream, int version);

    std::uint16_t m_restingRate = 0;
    float m_weight = 0.0f;
    std::array<float, kBodyPartCount> m_widths{};
    std::uint16_t m_anaerobicThreshold = 0;
    float m_vo2Max = 0.0f;
    float m_bodyFat = 0.0f;
    std::uint16_t m_diastolic = 0;
    std::uint16_t m_systolic = 0;
    float m_cholesterol = 0.0f;
    float m_hdl = 0.0f;
    Unit m_weightUnit = Unit::Metric;
    Unit m_widthUnit = Unit::Metric;
    std::string m_note;
};

class CFitnessList : public CRecordList<CFitness, CBaseDateList>
{
public:
    void ConvertUnits(Unit weightUnit, Unit widthUnit);
};
