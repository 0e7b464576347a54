#pragma once

#include "model/equipment/device_time_format.h"
#include "model/id_bit_array.h"
#include "model/record_list.h"

enum class ComputerFunction : std::uint16_t {
    TripDistance = 0x1,
    Odometer = 0x2,
    TripTime = 0x4,
    Altimeter = 0x8,
    MaxSpeed = 0x10,
    AverageSpeed = 0x20,
    AverageCadence = 0x40,
    CorrectDistance = 0x100,   ///< For the wheel's circumference.
    CorrectSpeedAndOdo = 0x200 ///< Likewise.
};

/// A cyclo-computer, and the rides recorded with it.
class CComputer : public CBaseName
{
public:
    static constexpr std::string_view kClassName = "CComputer";
    static constexpr std::array kTimeFormats = {DeviceTimeFormat::HoursMinutesSeconds, DeviceTimeFormat::HoursMinutes,
                                                DeviceTimeFormat::Minutes};

    CComputer() = default;
    using CBaseName::CBaseName;
    /// The copy has no serial number, monitor or usage, and the first time format; an assignment takes them.
    CComputer(const CComputer& other);
    CComputer& operator=(const CComputer&) = default;

    const std::string& GetBrand() const { return m_brand; }
    void SetBrand(std::string brand) { m_brand = std::move(brand); }
    const std::string& GetModel() const { return m_model; }
    void SetModel(std::string model) { m_model = std::move(model); }
    const std::string& GetSerialNumber() const { return m_serialNumber; }
    void SetSerialNumber(std::string serialNumber) { m_serialNumber = std::move(serialNumber); }

    /// The wheel value entered into the device. Times the conversion factor, it is the circumference in millimetres.
    float GetSetting() const { return m_setting; }
    void SetSetting(float setting) { m_setting = setting; }
    float GetConvFactor() const { return m_convFactor; }
    void SetConvFactor(float factor) { m_convFactor = factor; }
    /// Where the odometer starts again from 0.
    float GetMaxOdo() const { return m_maxOdo; }
    void SetMaxOdo(float maxOdo) { m_maxOdo = maxOdo; }

    bool HasFunction(ComputerFunction function) const
    {
        return (m_functions & static_cast<std::uint16_t>(function)) != 0;
    }
    void SetFunction(bool on, ComputerFunction function);
    DeviceTimeFormat GetTimeFormat() const { return m_timeFormat; }
    void SetTimeFormat(DeviceTimeFormat format) { m_timeFormat = format; }
    std::string GetTimeFormatText() const { return TimeFormatText(m_timeFormat); }
    Id GetMonitorId() const { return m_monitorId; }
    void SetMonitorId(Id id) { m_monitorId = id; }

    bool IsUsedBy(Id entryId) const { return m_usage.IsSet(entryId); }
    void SetUsedBy(Id entryId, bool on) { m_usage.SetBit(entryId, on); }
    int GetUsageCount() const { return m_usage.CountSet(); }
    CIDBitArray& GetUsage() { return m_usage; }

    void Serialize(CArchive& ar) override;
    void Export(CExportWriter& out) const override;

private:
    std::string m_brand;
    std::string m_model;
    std::string m_serialNumber;
    float m_setting = 0.0f;
    float m_convFactor = 1.0f;
    std::uint16_t m_functions = static_cast<std::uint16_t>(ComputerFunction::CorrectDistance) |
                                static_cast<std::uint16_t>(ComputerFunction::CorrectSpeedAndOdo);
    float m_maxOdo = 10000.0f;
    DeviceTimeFormat m_timeFormat = DeviceTimeFormat::HoursMinutesSeconds;
    Id m_monitorId = 0;
    CIDBitArray m_usage;
};

class CComputerList : public CRecordList<CComputer, CBaseNameList>
{
public:
    /// Makes it the one cyclo-computer that recorded the ride. When there is no such computer, false and no change.
    bool SetUsage(Id entryId, Id computerId);
    /// Returns how many cyclo-computers held the ride.
    int ClearUsage(Id entryId);
};
