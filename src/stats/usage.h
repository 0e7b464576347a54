#pragma once

#include "model/equipment/carrier.h"
#include "stats/figures.h"

struct EquipmentUsage
{
    std::vector<const CBikeEntry*> rides; ///< Oldest first, selected or not.
    CBikeEntry total;                     ///< Their accumulator.
};

EquipmentUsage GetEquipmentUsage(const CDiary& diary, const CEquipment& item);
/// "Lamp @Racer", or "Lamp @[?]Racer" when the attachment is conditional.
std::string NameWithCarrier(const CDiary& diary, const CEquipment& item);

/// The rides with one piece of equipment. Without one the table has no rows.
Figures EquipmentUsageFigures(const CDiary& diary, Id equipmentId);
/// The selected entries of a sport, which the caller has made the uses of one object.
Figures ObjectUsageFigures(const CDiary& diary, Sport sport);
