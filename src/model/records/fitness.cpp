/*
 * Keeps one day's body measurements and moves them between memory, the archive and the export. One
 * field template serves both streams, so their fields come in the same order. Weight and widths
 * each carry their own unit, and a conversion changes the values together with it. The tests for
 * held data rely on 0 meaning not measured.
 */
#include "model/records/fitness.h"

float CFitness::GetWidth(BodyPart part) const
{
    // A negative value turns into a huge unsigned index, so one comparison rejects both ends.
    const auto index = static_cast<std::size_t>(part);
    return index < m_widths.size() ? m_widths[index] : 0.0f;
}

void CFitness::SetWidth(BodyPart part, float width)
{
    if (const auto index = static_cast<std::size_t>(part); index < m_widths.size())
        m_widths[index] = width;
}

float CFitness::GetWidthInUnit(BodyPart part, Unit unit) const
{
    return Convert(UnitKind::Width, GetWidth(part), m_widthUnit, unit);
}

Unit CFitness::GetUnit(UnitKind kind) const
{
    if (kind == UnitKind::Weight)
        return m_weightUnit;
    return kind == UnitKind::Width ? m_widthUnit : Unit::Metric;
}

void CFitness::SetUnit(UnitKind kind, Unit unit)
{
    if (kind == UnitKind::Weight)
        m_weightUnit = unit;
    else if (kind == UnitKind::Width)
        m_widthUnit = unit;
}

void CFitness::ConvertUnits(Unit weightUnit, Unit widthUnit)
{
    // The values go first: both conversions read the old units, which the last two lines
    // overwrite.
    m_weight = GetWeightInUnit(weightUnit);
    for (float& width : m_widths)
        width = Convert(UnitKind::Width, width, m_widthUnit, widthUnit);
    m_weightUnit = weightUnit;
    m_widthUnit = widthUnit;
}

bool CFitness::Holds(FitnessDataType type) const
{
    switch (type) {
    case FitnessDataType::RestingRate: return m_restingRate != 0;
    case FitnessDataType::AnaerobicThreshold: return m_anaerobicThreshold != 0;
    case FitnessDataType::Weight: return m_weight > 0.0f;
    case FitnessDataType::VO2Max: return m_vo2Max > 0.0f;
    case FitnessDataType::BodyFat: return m_bodyFat > 0.0f;
    case FitnessDataType::Widths: return std::ranges::any_of(m_widths, [](float width) { return width > 0.0f; });
    case FitnessDataType::BloodPressure: return m_diastolic != 0 || m_systolic != 0;
    case FitnessDataType::Cholesterol: return m_cholesterol > 0.0f || m_hdl > 0.0f;
    }
    return false;
}

void CFitness::MarkDataTypes(std::span<std::uint8_t> marks) const
{
    // Marks past the last type stay as they are, because Holds returns false for them.
    for (std::size_t i = 0; i < marks.size(); ++i)
        if (Holds(static_cast<FitnessDataType>(i)))
            marks[i] = 1;
}

template <class Self, class Stream>
void CFitness::TransferFields(Self& self, Stream& stream, int version)
{
    using enum BodyPart;
    const auto width = [&self](BodyPart part) -> auto&
    {
        return self.m_widths[static_cast<std::size_t>(part)];
    };

    // The order of these calls is the file layout. It does not follow the enum: chest, waist and
    // hips come near the end, though they have indexes 0 to 2.
    stream(self.m_restingRate, self.m_weight, self.m_weightUnit, self.m_note);
    stream(width(RightUpperArm), width(RightThigh), width(RightCalf));
    stream(width(LeftUpperArm), width(LeftThigh), width(LeftCalf));
    stream(self.m_widthUnit, self.m_anaerobicThreshold, self.m_vo2Max, self.m_bodyFat);
    stream(width(Chest), width(Waist), width(Hips), self.m_diastolic, self.m_systolic);
    // Older archives lack both fields, and reading them anyway would shift everything after.
    if (version >= 18)
        stream(self.m_cholesterol, self.m_hdl);
}

void CFitness::Serialize(CArchive& ar)
{
    CBaseDate::Serialize(ar);
    TransferFields(*this, ar, ar.Version());
}

void CFitness::Export(CExportWriter& out) const
{
    CBaseDate::Export(out);
    TransferFields(*this, out, CArchive::kCurrentVersion);
}

void CFitnessList::ConvertUnits(Unit weightUnit, Unit widthUnit)
{
    for (CFitness& record : *this)
        record.ConvertUnits(weightUnit, widthUnit);
}
