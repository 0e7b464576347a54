/*
 * Moves heart-rate readings between an entry and its dialog and checks them against a monitor. The
 * functions of the monitor steer both ways: ValidateHrmData looks only at what the monitor has,
 * and StoreHrmData writes just that or, with Readings::All, nearly everything. Storing does not
 * test the values, so validation has to come first. ClearHrmData goes through the same storing
 * code with an empty form.
 */
#include "entries/forms/heart_rate_form.h"

namespace {

Verdict CheckTargetZone(const HeartRateForm& form, const CMonitor& monitor)
{
    // Done first so that the low limit needs no upper bound of its own: once low is at most high
    // and high is at most the monitor's maximum, low is within it as well.
    if (form.zoneLow > form.zoneHigh)
        return Refusal{"zoneHigh", Msg::MonitorLowZoneAboveHighZone};
    // Has its own message, and so has to come before the range test, which would also turn down a
    // high limit of 0 on a monitor whose minimum is above it.
    if (form.zoneHigh == 0 && form.zoneLow == 0)
        return Refusal{"zoneHigh", Msg::BothZoneLimitsZero};
    if (form.zoneHigh > monitor.GetMaxHeartRate() || form.zoneHigh < monitor.GetMinHeartRate())
        return Refusal{"zoneHigh", Message(Msg::MonitorZoneOutOfRange, "High")};
    if (form.zoneLow < monitor.GetMinHeartRate())
        return Refusal{"zoneLow", Message(Msg::MonitorZoneOutOfRange, "Low")};
    return {};
}

Verdict CheckZoneTimes(const HeartRateForm& form)
{
    if (!form.timeOver.Read())
        return Refusal{"timeOver", Message(Msg::ErrorReadingMonitorZoneTime, "over")};
    if (!form.timeWithin.Read())
        return Refusal{"timeWithin", Message(Msg::ErrorReadingMonitorZoneTime, "within")};
    if (!form.timeUnder.Read())
        return Refusal{"timeUnder", Message(Msg::ErrorReadingMonitorZoneTime, "under")};
    return {};
}

} // namespace

void HeartRateForm::Load(const CEntry& entry)
{
    notAvailable = entry.IsHrmDataNotAvailable();
    zoneHigh = entry.GetTargetZoneHigh();
    zoneLow = entry.GetTargetZoneLow();
    timeOver.Load(entry.GetHrmTimeOver());
    timeWithin.Load(entry.GetHrmTimeWithin());
    timeUnder.Load(entry.GetHrmTimeUnder());
    recoveryTime = entry.GetRecoveryTime();
    recoveryValue = entry.GetRecoveryValue();
    averageRate = entry.GetAverageRate();
    maxRate = entry.GetMaxHeartRate();
    endRate = entry.GetEndHeartRate();
    irregularities = entry.HasHrmIrregularities();
}

void HeartRateForm::SetTimeFormat(const CMonitor* monitor)
{
    // The three zone times share one format; without a monitor they show hours, minutes and
    // seconds.
    const DeviceTimeFormat format = monitor ? monitor->GetZoneTimeFormat() : DeviceTimeFormat::HoursMinutesSeconds;
    for (CTimeInput* time : {&timeOver, &timeWithin, &timeUnder})
        time->SetFormat(TimeFormatText(format));
}

void HeartRateForm::ShowTrainingTypeZone(const CTraining& type)
{
    // Replaces the target zone and the recovery time but leaves the measured readings, including
    // the recovery value, as they are.
    zoneHigh = type.GetHighTargetZone();
    zoneLow = type.GetLowTargetZone();
    recoveryTime = type.GetRecoveryTime();
}

bool HasEntryFunctions(const CMonitor& monitor)
{
    return monitor.HasTargetZone() || monitor.HasZoneTimers() || monitor.HasRecoveryTimer() ||
           monitor.HasAverageRate() || monitor.HasRecordMaxHrm() || monitor.HasRecordEndHrm();
}

Verdict ValidateHrmData(const HeartRateForm& form, const CMonitor& monitor)
{
    // A function that the monitor lacks gives an empty verdict, so values it cannot record do not
    // hold up OK.
    if (Verdict verdict = monitor.HasTargetZone() ? CheckTargetZone(form, monitor) : Verdict())
        return verdict;
    if (Verdict verdict = monitor.HasZoneTimers() ? CheckZoneTimes(form) : Verdict())
        return verdict;
    // Both limits belong to the range. With limits of 10 and 120, the values 10 and 120 pass and
    // 121 is refused.
    if (monitor.HasRecoveryTimer() &&
        (form.recoveryTime > monitor.GetMaxRecoveryTime() || form.recoveryTime < monitor.GetMinRecoveryTime()))
        return Refusal{"recoveryTime", Msg::MonitorRecoveryTimeOutOfRange};
    // The two rates can be compared only if the monitor records both; equal rates pass.
    if (monitor.HasRecordMaxHrm() && monitor.HasRecordEndHrm() && form.endRate > form.maxRate)
        return Refusal{"maxRate", Msg::EndRateAboveMaxRate};
    return {};
}

void StoreHrmData(const HeartRateForm& form, const CMonitor& monitor, Readings readings, CEntry& entry)
{
    const bool all = readings == Readings::All;
    entry.SetHrmDataNotAvailable(form.notAvailable);
    if (all || monitor.HasTargetZone())
        entry.SetTargetZone(form.zoneHigh, form.zoneLow);
    if (all || monitor.HasZoneTimers()) {
        entry.SetHrmTimeOver(form.timeOver.GetValue());
        entry.SetHrmTimeWithin(form.timeWithin.GetValue());
        entry.SetHrmTimeUnder(form.timeUnder.GetValue());
    }
    if (all || monitor.HasRecoveryTimer()) {
        entry.SetRecoveryTime(form.recoveryTime);
        entry.SetRecoveryValue(form.recoveryValue);
    }
    if (all || monitor.HasAverageRate())
        entry.SetAverageRate(form.averageRate);
    // The maximum and end rates depend on the monitor even with Readings::All. A stored entry thus
    // keeps its own values when the present monitor does not record them.
    if (monitor.HasRecordMaxHrm())
        entry.SetMaxHeartRate(form.maxRate);
    if (monitor.HasRecordEndHrm())
        entry.SetEndHeartRate(form.endRate);
    entry.SetHrmIrregularities(form.irregularities);
}

void ClearHrmData(CEntry& entry)
{
    // A fresh form supplies the zeros for all readings, so only the mark has to be set.
    HeartRateForm none;
    none.notAvailable = true;
    StoreHrmData(none, CMonitor(), Readings::All, entry);
    // Set directly, because StoreHrmData writes these two only for a monitor that has the
    // functions, whatever the kind of storing.
    entry.SetMaxHeartRate(0);
    entry.SetEndHeartRate(0);
}
