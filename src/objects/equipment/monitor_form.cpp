/*
 * Carries a monitor's settings into an editable form and back, and checks the form in between. The
 * constructor copies the values out, CheckMonitor gives a verdict on the edited form without
 * changing it, and StoreTo writes them to a monitor. StoreTo does no checking itself, so a caller
 * has to run CheckMonitor first.
 */
#include "objects/equipment/monitor_form.h"

#include "util/text.h"

MonitorForm::MonitorForm(const CMonitor& monitor)
    : name(monitor.GetName()), brand(monitor.GetBrand()), serialNumber(monitor.GetSerialNumber()),
      targetZone(monitor.HasTargetZone()), zoneTimers(monitor.HasZoneTimers()),
      recoveryTimer(monitor.HasRecoveryTimer()), laptimeFunction(monitor.HasLaptimeFunction()),
      averageRate(monitor.HasAverageRate()), recordMaxHrm(monitor.HasRecordMaxHrm()),
      recordEndHrm(monitor.HasRecordEndHrm()), laptimes(monitor.GetLaptimeCount()),
      maxHeartRate(monitor.GetMaxHeartRate()), minHeartRate(monitor.GetMinHeartRate()),
      maxRecoveryTime(monitor.GetMaxRecoveryTime()), minRecoveryTime(monitor.GetMinRecoveryTime())
{
    // With id 0 both formats stay at kNoFormat from their member initializers, and StoreTo then
    // leaves the monitor's formats alone.
    if (monitor.GetId() != 0) {
        laptimeFormat = static_cast<int>(monitor.GetLaptimeFormat());
        zoneTimeFormat = static_cast<int>(monitor.GetZoneTimeFormat());
    }
}

void MonitorForm::StoreTo(CMonitor& monitor) const
{
    monitor.SetName(name);
    monitor.SetBrand(brand);
    monitor.SetSerialNumber(serialNumber);
    monitor.SetTargetZoneFunction(targetZone);
    monitor.SetZoneTimersFunction(zoneTimers);
    monitor.SetRecoveryTimerFunction(recoveryTimer);
    monitor.SetLaptimeFunction(laptimeFunction);
    monitor.SetAverageRateFunction(averageRate);
    monitor.SetRecordMaxHrmFunction(recordMaxHrm);
    monitor.SetRecordEndHrmFunction(recordEndHrm);
    monitor.SetLaptimeCount(laptimes);
    // Both range setters are given the maximum first and the minimum second.
    monitor.SetHeartRateRange(maxHeartRate, minHeartRate);
    monitor.SetRecoveryTimeRange(maxRecoveryTime, minRecoveryTime);
    // kNoFormat is -1, a marker of the form alone, and must not be cast to a format and stored.
    if (laptimeFormat != kNoFormat)
        monitor.SetLaptimeFormat(static_cast<DeviceTimeFormat>(laptimeFormat));
    if (zoneTimeFormat != kNoFormat)
        monitor.SetZoneTimeFormat(static_cast<DeviceTimeFormat>(zoneTimeFormat));
}

// The first failed check decides the verdict, and an empty verdict accepts the form. Trimming
// serves the test only: a name of blanks is refused, while StoreTo writes names as typed.
Verdict CheckMonitor(const MonitorForm& form)
{
    if (Trim(form.name).empty())
        return Refusal{"name", Message(Msg::MonitorMustHave, "model name")};
    if (Trim(form.brand).empty())
        return Refusal{"brand", Message(Msg::MonitorMustHave, "brand name")};
    // A range is checked only while its function is on. A minimum of 150 with a maximum of 140 is
    // refused, and 140 with 140 passes.
    if (form.targetZone && form.minHeartRate > form.maxHeartRate)
        return Refusal{"maxHeartRate", Msg::MaxHeartRateBelowMin};
    if (form.recoveryTimer && form.minRecoveryTime > form.maxRecoveryTime)
        return Refusal{"maxRecoveryTime", Msg::MaxRecoveryTimeBelowMin};
    return {};
}
