/*
 * Describes heart-rate monitors by their functions, ranges and time formats, and keeps them in a
 * list that remembers one as the default. The setters store what they are given without checking
 * it; only loading tests the time formats. The default is held as an id and looked up on each
 * request, so no pointer into the list has to be kept up to date.
 */
#pragma once

#include "model/equipment/device_time_format.h"
#include "model/record_list.h"

/// A heart-rate monitor, named by its model. Rates are in beats per minute, recovery times in seconds.
class CMonitor : public CBaseName
{
public:
    static constexpr std::string_view kClassName = "CMonitor";
    // Loading takes the last element as the highest format allowed, so the array must stay in the
    // order of the enum.
    static constexpr std::array kTimeFormats = {DeviceTimeFormat::HoursMinutesSeconds, DeviceTimeFormat::HoursMinutes,
                                                DeviceTimeFormat::Minutes, DeviceTimeFormat::TensOfSeconds};

    using CBaseName::CBaseName;

    const std::string& GetBrand() const { return m_brand; }
    void SetBrand(std::string brand) { m_brand = std::move(brand); }
    const std::string& GetSerialNumber() const { return m_serialNumber; }
    void SetSerialNumber(std::string serialNumber) { m_serialNumber = std::move(serialNumber); }

    bool HasTargetZone() const { return m_targetZone; }
    void SetTargetZoneFunction(bool on) { m_targetZone = on; }
    bool HasZoneTimers() const { return m_zoneTimers; }
    void SetZoneTimersFunction(bool on) { m_zoneTimers = on; }
    bool HasRecoveryTimer() const { return m_recoveryTimer; }
    void SetRecoveryTimerFunction(bool on) { m_recoveryTimer = on; }
    bool HasLaptimeFunction() const { return m_laptimeFunction; }
    void SetLaptimeFunction(bool on) { m_laptimeFunction = on; }
    bool HasAverageRate() const { return m_averageRate; }
    void SetAverageRateFunction(bool on) { m_averageRate = on; }
    bool HasRecordMaxHrm() const { return m_recordMaxHrm; }
    void SetRecordMaxHrmFunction(bool on) { m_recordMaxHrm = on; }
    bool HasRecordEndHrm() const { return m_recordEndHrm; }
    void SetRecordEndHrmFunction(bool on) { m_recordEndHrm = on; }

    std::uint16_t GetLaptimeCount() const { return m_laptimeCount; }
    void SetLaptimeCount(std::uint16_t count) { m_laptimeCount = count; }
    std::uint16_t GetMaxHeartRate() const { return m_maxHeartRate; }
    std::uint16_t GetMinHeartRate() const { return m_minHeartRate; }
    // The maximum comes first. Both parameters have the same type, so swapped arguments compile
    // without complaint.
    void SetHeartRateRange(std::uint16_t maximum, std::uint16_t minimum);
    std::uint16_t GetMaxRecoveryTime() const { return m_maxRecoveryTime; }
    std::uint16_t GetMinRecoveryTime() const { return m_minRecoveryTime; }
    // Takes the maximum first, like `SetHeartRateRange`.
    void SetRecoveryTimeRange(std::uint16_t maximum, std::uint16_t minimum);

    DeviceTimeFormat GetLaptimeFormat() const { return m_laptimeFormat; }
    void SetLaptimeFormat(DeviceTimeFormat format) { m_laptimeFormat = format; }
    DeviceTimeFormat GetZoneTimeFormat() const { return m_zoneTimeFormat; }
    void SetZoneTimeFormat(DeviceTimeFormat format) { m_zoneTimeFormat = format; }

    void Serialize(CArchive& ar) override;
    void Export(CExportWriter& out) const override;

private:
    // A static template lets one body serve a const and a non-const monitor. It is defined in the
    // source file, so it can only be used there.
    template <class Self, class Stream>
    static void TransferFields(Self& self, Stream& stream);

    std::string m_brand;
    std::string m_serialNumber;
    bool m_targetZone = false;
    bool m_zoneTimers = false;
    bool m_recoveryTimer = false;
    bool m_laptimeFunction = false;
    bool m_averageRate = false;
    // This flag and the next are absent from files before version 20, so a new monitor loaded from
    // one keeps these false values.
    bool m_recordMaxHrm = false;
    bool m_recordEndHrm = false;
    std::uint16_t m_laptimeCount = 0;
    // The starting range of 0 to 300 is wide, and stays in force until a range is set or loaded.
    std::uint16_t m_maxHeartRate = 300;
    std::uint16_t m_minHeartRate = 0;
    std::uint16_t m_maxRecoveryTime = 300;
    std::uint16_t m_minRecoveryTime = 0;
    // Both formats start with the first enum value, which passes the check made on loading.
    DeviceTimeFormat m_laptimeFormat = DeviceTimeFormat::HoursMinutesSeconds;
    DeviceTimeFormat m_zoneTimeFormat = DeviceTimeFormat::HoursMinutesSeconds;
};

class CMonitorList : public CRecordList<CMonitor, CBaseNameList>
{
public:
    Id GetDefaultMonitorId() const { return m_defaultMonitorId; }
    // The id is not looked up here. One that matches no monitor shows only later, when
    // `GetDefaultMonitor` returns null.
    void SetDefaultMonitorId(Id id) { m_defaultMonitorId = id; }
    /// The monitor of entries that get none from a cyclo-computer; null when there is none.
    const CMonitor* GetDefaultMonitor() const { return FindById(m_defaultMonitorId); }

    void Serialize(CArchive& ar) override;

private:
    // 0 until a default is chosen or loaded.
    Id m_defaultMonitorId = 0;
};
