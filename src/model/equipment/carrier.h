#pragma once

#include "model/diary.h"

// What is mounted on what: equipment on bikes, wheels and tires; tires on wheels; wheels on bikes.

/// None for an id that names no type.
std::optional<AttachKind> FindAttachKind(const CEquipmentTypeList& types, Id typeId);
/// The bikes, the wheels or the tires.
const CBaseNameList& GetCarriers(const CDiary& diary, AttachKind kind);
/// The object of that id among those that the item can go on; null when there is none.
const CBaseName* FindCarrier(const CDiary& diary, const CEquipment& item, Id id);
/// The bike, wheel or tire that the item is attached to; null when there is none, or the item's type is gone.
const CBaseName* FindCarrier(const CDiary& diary, const CEquipment& item);
/// "  @Racer", to stand behind the name of what it carries; empty for null.
std::string CarrierSuffix(const CBaseName* carrier);

/// A front wheel counts at the front, and any other at the back.
WheelPosition PositionOf(const CWheel& wheel);
/// 0 when the bike has no wheel there.
Id GetWheelIdAt(const CBike& bike, WheelPosition position);
