/*
 * Stores cyclo-computers and keeps track of which of them recorded a ride. The list moves a ride
 * by clearing it everywhere before marking one computer, so going through `SetUsage` keeps a ride
 * with one computer at most.
 */
#include "model/equipment/computer.h"

namespace {

constexpr int kUsageVersion = 21;

} // namespace

CComputer::CComputer(const CComputer& other)
    : CBaseName(other), m_brand(other.m_brand), m_model(other.m_model), m_setting(other.m_setting),
      m_convFactor(other.m_convFactor), m_functions(other.m_functions), m_maxOdo(other.m_maxOdo)
{}

void CComputer::SetFunction(bool on, ComputerFunction function)
{
    const auto bit = static_cast<std::uint16_t>(function);
    // With both correction bits set the value is 0x300; turning off 0x100 leaves 0x200.
    m_functions = on ? m_functions | bit : m_functions & ~bit;
}

void CComputer::Serialize(CArchive& ar)
{
    CBaseName::Serialize(ar);
    ar(m_brand, m_model, m_serialNumber, m_setting, m_functions, m_maxOdo, m_timeFormat, m_monitorId, m_convFactor);
    // The formats are compared by their enum order, so `TensOfSeconds`, which follows `Minutes`,
    // does not pass.
    ar.Require(m_timeFormat <= kTimeFormats.back());
    if (ar.Version() >= kUsageVersion)
        ar(m_usage);
}

void CComputer::Export(CExportWriter& out) const
{
    CBaseName::Export(out);
    out(m_brand, m_model, m_serialNumber, m_setting, m_convFactor, m_functions, m_maxOdo, m_timeFormat, m_monitorId);
    out(m_usage);
}

bool CComputerList::SetUsage(Id entryId, Id computerId)
{
    // The lookup comes before the clearing, so an unknown id leaves the ride with its present
    // computer.
    CComputer* computer = computerId != 0 ? FindById(computerId) : nullptr;
    if (!computer)
        return false;
    ClearUsage(entryId);
    computer->SetUsedBy(entryId, true);
    return true;
}

int CComputerList::ClearUsage(Id entryId)
{
    int cleared = 0;
    for (CComputer& computer : *this) {
        if (!computer.IsUsedBy(entryId))
            continue;
        computer.SetUsedBy(entryId, false);
        ++cleared;
    }
    return cleared;
}
