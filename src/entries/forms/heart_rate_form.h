#pragma once

#include "entries/forms/time_input.h"
#include "model/entries/entry.h"
#include "model/equipment/monitor.h"
#include "model/objects/training.h"
#include "util/message_box.h"

/// The readings of a heart-rate monitor, as the entry dialogs show them.
struct HeartRateForm
{
    void Load(const CEntry& entry);
    void SetTimeFormat(const CMonitor* monitor);
    void ShowTrainingTypeZone(const CTraining& type);
    float GetZoneTimeSum() const { return timeOver.GetValue() + timeWithin.GetValue() + timeUnder.GetValue(); }

    bool notAvailable = false;
    int zoneHigh = 0;
    int zoneLow = 0;
    CTimeInput timeOver;
    CTimeInput timeWithin;
    CTimeInput timeUnder;
    int recoveryTime = 0;
    int recoveryValue = 0;
    int averageRate = 0;
    int maxRate = 0;
    int endRate = 0;
    bool irregularities = false;
};

/// Whether the monitor has any function that an entry asks about.
bool HasEntryFunctions(const CMonitor& monitor);

Verdict ValidateHrmData(const HeartRateForm& form, const CMonitor& monitor);

/// A stored entry may have been recorded with another monitor, so it takes readings that this one does not have.
enum class Readings { OfThisMonitor, All };

void StoreHrmData(const HeartRateForm& form, const CMonitor& monitor, Readings readings, CEntry& entry);
/// Leaves the entry as a new one is: no readings, and marked as not available.
void ClearHrmData(CEntry& entry);
