/*
 * Computes spoke lengths, copies settings between wheels, stores and exports wheels, and finds
 * them by the tire they carry. Serialize and Export share TransferFields, so both follow one field
 * order; Export then adds the usage set.
 */
#include "model/equipment/wheel.h"

#include <cmath>
#include <numbers>

double SpokeGeometry::GetSpokeLength(WheelSide side) const
{
    if (spokeCount == 0.0)
        return 0.0;
    // Each flange holds half the spokes, so its holes lie 720 / spokeCount degrees apart: 3
    // crosses with 36 spokes give 3 * 720 / 36 = 60 degrees.
    const double degrees = crossPattern * 720.0 / spokeCount;
    const double angle = degrees * 2.0 * std::numbers::pi / 360.0;
    const double hubRadius = (side == WheelSide::Right ? rightHubDiameter : leftHubDiameter) / 2.0;
    const double axial = side == WheelSide::Right ? rightFlangeSpacing : leftFlangeSpacing;
    const double radial = rimDiameter / 2.0 - hubRadius * std::cos(angle);
    const double tangential = hubRadius * std::sin(angle);
    // The three offsets are at right angles, so the root of their squares is the distance from the
    // flange hole's centre to the rim. The spoke bears on the edge of the hole, hence the half
    // diameter.
    return std::sqrt(axial * axial + radial * radial + tangential * tangential) - spokeHoleDiameter / 2.0;
}

std::string CWheel::GetTypeName(bool capitalised) const
{
    switch (m_wheelType) {
    case WheelType::Front: return capitalised ? "Front" : "front";
    case WheelType::Back: return capitalised ? "Back" : "back";
    default: return capitalised ? "Unknown" : "unknown";
    }
}

void CWheel::CopyGeometryFrom(const CWheel& source)
{
    m_geometry = source.m_geometry;
    m_circumference = source.m_circumference;
}

void CWheel::CopyGearingFrom(const CWheel& source)
{
    m_cogs = source.m_cogs;
    m_wheelSize = source.m_wheelSize;
    Touch();
}

template <class Self, class Stream>
void CWheel::TransferFields(Self& self, Stream& stream)
{
    auto& geometry = self.m_geometry;
    stream(self.m_description, self.m_wheelType, self.m_tireId, self.m_disabled);
    stream(geometry.rimDiameter, geometry.rightHubDiameter, geometry.leftHubDiameter, geometry.rightFlangeSpacing,
           geometry.leftFlangeSpacing, geometry.spokeHoleDiameter, geometry.crossPattern, geometry.spokeCount);
    stream(self.m_cogs, self.m_wheelSize, self.m_circumference);
}

void CWheel::Serialize(CArchive& ar)
{
    CBaseName::Serialize(ar);
    TransferFields(*this, ar);
}

void CWheel::Export(CExportWriter& out) const
{
    CBaseName::Export(out);
    TransferFields(*this, out);
    out(m_usage);
}

CWheel* CWheelList::FindByTireId(Id tireId)
{
    return const_cast<CWheel*>(std::as_const(*this).FindByTireId(tireId));
}

const CWheel* CWheelList::FindByTireId(Id tireId) const
{
    return tireId == 0 ? nullptr : FindIf([tireId](const CWheel& wheel) { return wheel.GetTireId() == tireId; });
}

int CWheelList::ClearTireId(Id tireId)
{
    int cleared = 0;
    // Setting the id to 0 takes the wheel out of the next search, which is what ends the loop. A
    // tireId of 0 finds no wheel, so the result is 0.
    while (CWheel* wheel = FindByTireId(tireId)) {
        wheel->SetTireId(0);
        ++cleared;
    }
    return cleared;
}
