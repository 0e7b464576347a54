#pragma once

#include "model/diary.h"

/// The bike, wheel or tire that the item is attached to; null when there is none, or the item's type is gone.
const CBaseName* FindCarrier(const CDiary& diary, const CEquipment& item);
