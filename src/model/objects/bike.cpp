/*
 * Loads, saves and exports bikes, and finds or removes the parts attached to them. Serialization
 * runs the base object first and then the bike's own fields; for older files, one flag word is
 * translated into property flags and the sensor setting. In the list, clearing is built on
 * searching: it asks for the next bike that carries the id until none is left.
 */
#include "model/objects/bike.h"

namespace {

// The bits of the flag word that bikes had before objects had properties.
constexpr std::uint32_t kOldNoAltitude = 0x2;
constexpr std::uint32_t kOldNoTemperature = 0x4;
constexpr std::uint32_t kOldNoHeartRate = 0x8;
constexpr std::uint32_t kOldSensorOnFrontWheel = 0x400;

} // namespace

// Members absent from this list silently start at their defaults. Declaring this copy also
// suppresses the implicit move, so a bike constructed from an rvalue loses its parts too.
CBike::CBike(const CBike& other)
    : CKadzObject(other), m_brand(other.m_brand), m_model(other.m_model), m_serialNumber(other.m_serialNumber),
      m_bikeType(other.m_bikeType), m_sensorOnFrontWheel(other.m_sensorOnFrontWheel)
{}

void CBike::CopyGearingFrom(const CBike& other)
{
    m_chainwheels = other.m_chainwheels;
    Touch();
}

void CBike::Serialize(CArchive& ar)
{
    CKadzObject::Serialize(ar);
    ar(m_brand, m_model, m_serialNumber, m_bikeType);
    // The old flag word sits where newer files hold the sensor setting, so the archive gets one or
    // the other.
    if (ar.Version() >= kPropertyVersion)
        ar(m_sensorOnFrontWheel);
    else
        ReadOldFlags(ar);
    ar(m_frontWheelId, m_backWheelId, m_computerId, m_chainwheels);
}

void CBike::ReadOldFlags(CArchive& ar)
{
    std::uint32_t flags = 0;
    ar(flags);
    // With flags 0x40A, altitude and heart rate become Disable, temperature becomes Keep, and the
    // sensor is on the front wheel.
    const auto toFlag = [flags](std::uint32_t bit) { return flags & bit ? PropertyFlag::Disable : PropertyFlag::Keep; };
    CKadzProperty& property = GetProperty();
    property.SetFlag(EntryData::Altitude, toFlag(kOldNoAltitude));
    property.SetFlag(EntryData::Temperature, toFlag(kOldNoTemperature));
    property.SetFlag(EntryData::HeartRate, toFlag(kOldNoHeartRate));
    property.SetPriority(CKadzProperty::kFirstPriority);
    m_sensorOnFrontWheel = (flags & kOldSensorOnFrontWheel) != 0;
}

void CBike::Export(CExportWriter& out) const
{
    CKadzObject::Export(out);
    out(m_brand, m_model, m_serialNumber, m_bikeType, m_sensorOnFrontWheel);
    out(m_frontWheelId, m_backWheelId, m_computerId, m_chainwheels);
}

CBike* CBikeList::FindByAttachment(BikeAttachment kind, Id id)
{
    return const_cast<CBike*>(std::as_const(*this).FindByAttachment(kind, id));
}

const CBike* CBikeList::FindByAttachment(BikeAttachment kind, Id id) const
{
    if (id == 0)
        return nullptr;
    return FindIf([kind, id](const CBike& bike) {
        if (kind == BikeAttachment::Computer)
            return bike.GetComputerId() == id;
        return bike.GetFrontWheelId() == id || bike.GetBackWheelId() == id;
    });
}

void CBikeList::ClearAttachment(BikeAttachment kind, Id id)
{
    // Each pass zeroes one slot, so a bike with the id on both wheels takes two passes. Id 0 finds
    // nothing and ends the loop at once.
    while (CBike* bike = FindByAttachment(kind, id)) {
        if (kind == BikeAttachment::Computer) {
            bike->SetComputerId(0);
            continue;
        }
        if (bike->GetFrontWheelId() == id)
            bike->SetFrontWheelId(0);
        else
            bike->SetBackWheelId(0);
        bike->Touch();
    }
}
