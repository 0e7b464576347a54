/*
 * Loads and exports heart-rate monitors through one shared field list, so that both keep the same
 * order. The list of monitors adds the id of the default one behind its records.
 */
#include "model/equipment/monitor.h"

namespace {

constexpr int kRecordFunctionsVersion = 20;

} // namespace

void CMonitor::SetHeartRateRange(std::uint16_t maximum, std::uint16_t minimum)
{
    m_maxHeartRate = maximum;
    m_minHeartRate = minimum;
}

void CMonitor::SetRecoveryTimeRange(std::uint16_t maximum, std::uint16_t minimum)
{
    m_maxRecoveryTime = maximum;
    m_minRecoveryTime = minimum;
}

// `Self` is const for an export and not for an archive. A field added here changes the layout of
// both.
template <class Self, class Stream>
void CMonitor::TransferFields(Self& self, Stream& stream)
{
    stream(self.m_brand, self.m_serialNumber, self.m_targetZone, self.m_zoneTimers, self.m_recoveryTimer,
           self.m_laptimeFunction, self.m_averageRate, self.m_laptimeCount, self.m_maxHeartRate, self.m_minHeartRate,
           self.m_maxRecoveryTime, self.m_minRecoveryTime, self.m_laptimeFormat, self.m_zoneTimeFormat);
}

void CMonitor::Serialize(CArchive& ar)
{
    CBaseName::Serialize(ar);
    TransferFields(*this, ar);
    // Checking the greater of the two formats covers both.
    ar.Require(std::max(m_laptimeFormat, m_zoneTimeFormat) <= kTimeFormats.back());
    // Older files end before these two flags and leave them unchanged.
    if (ar.Version() >= kRecordFunctionsVersion)
        ar(m_recordMaxHrm, m_recordEndHrm);
}

void CMonitor::Export(CExportWriter& out) const
{
    CBaseName::Export(out);
    TransferFields(*this, out);
}

void CMonitorList::Serialize(CArchive& ar)
{
    CBaseNameList::Serialize(ar);
    ar(m_defaultMonitorId);
}
