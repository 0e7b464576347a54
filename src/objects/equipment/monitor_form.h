#pragma once

#include "model/equipment/monitor.h"
#include "util/message_box.h"

/// A heart-rate monitor as its editor shows it.
struct MonitorForm
{
    explicit MonitorForm(const CMonitor& monitor);
    void StoreTo(CMonitor& monitor) const;

    std::string name;
    std::string brand;
    std::string serialNumber;
    bool targetZone;
    bool zoneTimers;
    bool recoveryTimer;
    bool laptimeFunction;
    bool averageRate;
    bool recordMaxHrm;
    bool recordEndHrm;
    std::uint16_t laptimes;
    std::uint16_t maxHeartRate;
    std::uint16_t minHeartRate;
    std::uint16_t maxRecoveryTime;
    std::uint16_t minRecoveryTime;

    /// A new monitor or a copy starts with no format chosen, and keeps its own unless the user chooses one.
    static constexpr int kNoFormat = -1;
    int laptimeFormat = kNoFormat;
    int zoneTimeFormat = kNoFormat;
};

Verdict CheckMonitor(const MonitorForm& form);
