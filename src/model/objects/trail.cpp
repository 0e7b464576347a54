/*
 * Implements the trail's checked and converting setters, its storage, and the change of units for
 * a whole list. A conversion reads the stored unit as its source, so values are converted before
 * the unit is replaced.
 */
#include "model/objects/trail.h"

void CTrail::SetSkillLevel(int level)
{
    if (level >= kMinSkillLevel && level <= kMaxSkillLevel)
        m_skillLevel = static_cast<std::uint16_t>(level);
}

void CTrail::SetFlag(TrailFlag flag, bool on)
{
    const auto bit = static_cast<std::uint8_t>(flag);
    // From the initial 0x6, clearing UsesFrontWheelTire leaves 0x4, and setting Stationary then
    // gives 0x5.
    m_flags = on ? m_flags | bit : m_flags & ~bit;
}

void CTrail::ChangeUnits(Unit distanceUnit, Unit altitudeUnit)
{
    // Must come before the unit is assigned; afterwards source and target would be the same and
    // the number would stay unconverted.
    m_length = GetLengthIn(distanceUnit);
    m_distanceUnit = distanceUnit;
    for (float* altitude : {&m_maxAltitude, &m_minAltitude, &m_accumAltitude})
        *altitude = ConvertAltitude(*altitude, altitudeUnit);
    m_altitudeUnit = altitudeUnit;
    for (CTrailCheckPoint& checkpoint : m_checkpoints)
        checkpoint.ChangeUnits(distanceUnit, altitudeUnit);
    Touch();
}

template <class Self, class Stream>
void CTrail::TransferFields(Self& self, Stream& stream)
{
    stream(self.m_mapRef, self.m_maxAltitude, self.m_minAltitude, self.m_accumAltitude, self.m_length,
           self.m_skillLevel, self.m_multipleStage, self.m_distanceUnit, self.m_altitudeUnit,
           self.m_defaultRoadConditionId, self.m_flags);
}

void CTrail::Serialize(CArchive& ar)
{
    CKadzObject::Serialize(ar);
    ar.Objects(m_checkpoints);
    TransferFields(*this, ar);
}

void CTrail::Export(CExportWriter& out) const
{
    CKadzObject::Export(out);
    out.Array(m_checkpoints);
    TransferFields(*this, out);
}

int CTrailList::ChangeUnits(Unit distanceUnit, Unit altitudeUnit)
{
    int changed = 0;
    for (CTrail& trail : *this) {
        // One differing unit is enough to convert. Skipping the rest also keeps them from being
        // touched.
        if (trail.GetDistanceUnit() == distanceUnit && trail.GetAltitudeUnit() == altitudeUnit)
            continue;
        trail.ChangeUnits(distanceUnit, altitudeUnit);
        ++changed;
    }
    return changed;
}
