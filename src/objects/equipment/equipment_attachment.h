#pragma once

#include "model/diary.h"
#include "util/table.h"

/// None for an id that names no type.
std::optional<AttachKind> FindAttachKind(const CEquipmentTypeList& types, Id typeId);
/// "bike", "wheel" or "tire".
std::string GetAttachKindName(AttachKind kind);
/// The bikes, the wheels or the tires.
const CBaseNameList& GetCarriers(const CDiary& diary, AttachKind kind);
/// The bike that holds a wheel, or the wheel that holds a tire; null when there is none.
const CBaseName* FindHolder(const CDiary& diary, AttachKind kind, Id id);
/// The object of that id among those that the item can go on; null when there is none.
const CBaseName* FindCarrier(const CDiary& diary, const CEquipment& item, Id id);

/// An item's name, type, kind and rides, and marks for whether it is active and attached.
Cells DescribeEquipment(const CEquipment& item, const CEquipmentTypeList& types);

enum class Attachment { Permanent, Conditional };

/// Refuses one item too many unless it is conditional, and asks before it moves an item. True when it is done.
bool AttachEquipment(CDiary& diary, CEquipment& item, const CBaseName& carrier, Attachment attachment);
/// True when the user agreed and it is done.
bool ConfirmAndDetach(const CDiary& diary, CEquipment& item);
/// The item keeps its rides.
void Detach(CEquipment& item);
