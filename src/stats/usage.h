#pragma once

#include "model/diary.h"
#include "stats/figures.h"

struct EquipmentUsage
{
    std::vector<const CBikeEntry*> rides; ///< Oldest first, selected or not.
    CBikeEntry total;                     ///< Their accumulator.
};

EquipmentUsage GetEquipmentUsage(const CDiary& diary, const CEquipment& item);
/// The bike, wheel or tire that the item is attached to; null when there is none, or the item's type is gone.
const CBaseName* FindCarrier(const CDiary& diary, const CEquipment& item);
/// "Lamp @Racer", or "Lamp @[?]Racer" when the attachment is conditional.
std::string NameWithCarrier(const CDiary& diary, const CEquipment& item);

/// The rides with one piece of equipment. Without one the table has no rows.
Figures EquipmentUsageFigures(const CDiary& diary, Id equipmentId);
/// The selected entries of a sport, which the caller has made the uses of one object.
Figures ObjectUsageFigures(const CDiary& diary, Sport sport);
