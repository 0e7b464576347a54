/*
 * Holds the diary's units and option bits. All access by kind goes through `UnitOf`, and the
 * setters of units and options touch the record.
 */
#include "model/settings/setup.h"

namespace {

// Covers the lowest 20 bits, up to `Clock24Hour`. An option above them would be lost whenever
// another is switched off, unless this mask grows too.
constexpr std::uint32_t kAllOptionBits = 0xFFFFF;

} // namespace

// `Self` may be const or not, so one switch serves both getter and setter. The deduced return type
// requires this definition to stand before its callers.
template <class Self>
auto& CSetup::UnitOf(Self& setup, UnitKind kind)
{
    switch (kind) {
    case UnitKind::Height: return setup.m_heightUnit;
    case UnitKind::Speed: return setup.m_speedUnit;
    case UnitKind::Temperature: return setup.m_temperatureUnit;
    case UnitKind::Weight: return setup.m_weightUnit;
    case UnitKind::Width: return setup.m_widthUnit;
    case UnitKind::Distance:
    case UnitKind::DistanceTitle: break;
    }
    return setup.m_distanceUnit;
}

Unit CSetup::GetUnit(UnitKind kind) const
{
    return UnitOf(*this, kind);
}

void CSetup::SetUnit(Unit unit, UnitKind kind)
{
    UnitOf(*this, kind) = unit;
    Touch();
}

void CSetup::SetAllUnits(Unit unit)
{
    m_distanceUnit = m_heightUnit = m_speedUnit = m_temperatureUnit = m_weightUnit = m_widthUnit = unit;
    Touch();
}

std::string CSetup::GetUnitName(UnitKind kind, bool longForm) const
{
    return ::GetUnitName(kind, GetUnit(kind), longForm);
}

void CSetup::SetOption(bool on, Option option)
{
    const auto bit = static_cast<std::uint32_t>(option);
    // Switching off `AutoSave` (0x40000) turns 0xF34B4 into 0xB34B4.
    m_options = on ? m_options | bit : m_options & ~bit & kAllOptionBits;
    Touch();
}

void CSetup::Serialize(CArchive& ar)
{
    CRevision::Serialize(ar);
    ar(m_distanceUnit, m_heightUnit, m_speedUnit, m_temperatureUnit, m_weightUnit, m_options, m_widthUnit);
    ar(m_backupLevel);
    if (ar.Version() >= 19)
        ar(m_autoSaveMinutes);
    // This must follow the reading of `m_options`, which would otherwise overwrite the bit.
    if (ar.Version() < 22)
        m_options |= static_cast<std::uint32_t>(Option::Clock24Hour);
}

void CSetup::Export(CExportWriter& out) const
{
    CRevision::Export(out);
    out(m_distanceUnit, m_heightUnit, m_speedUnit, m_temperatureUnit, m_weightUnit, m_options, m_widthUnit);
    out(m_backupLevel, m_autoSaveMinutes);
}
