#pragma once

#include "model/equipment/wheel.h"
#include "model/objects/bike.h"
#include "util/message_box.h"

/// A bike's chainwheels or a wheel's cogs, as they are typed.
struct GearingForm
{
    explicit GearingForm(const CBike& bike);
    explicit GearingForm(const CWheel& wheel);
    /// Only after `CheckGearing` has passed.
    void StoreTo(CBike& bike) const;
    void StoreTo(CWheel& wheel) const;

    /// 0 for a text that is no number.
    int GetCount() const;

    std::string countName;
    std::string count;
    std::vector<std::string> teeth; ///< One text for each place that there is room for.
};

/// "teeth1" for the first place.
std::string TeethFieldName(int place);

Verdict CheckGearCount(const GearingForm& form);
Verdict CheckGearing(const GearingForm& form);
