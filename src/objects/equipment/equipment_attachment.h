#pragma once

#include "model/diary.h"
#include "util/table.h"

/// "bike", "wheel" or "tire".
std::string GetAttachKindName(AttachKind kind);
/// The bike that holds a wheel, or the wheel that holds a tire; null when there is none.
const CBaseName* FindHolder(const CDiary& diary, AttachKind kind, Id id);

/// An item's name, type, kind and rides, and marks for whether it is active and attached.
Cells DescribeEquipment(const CEquipment& item, const CEquipmentTypeList& types);

enum class Attachment { Permanent, Conditional };

/// Refuses one item too many unless it is conditional, and asks before it moves an item. True when it is done.
bool AttachEquipment(CDiary& diary, CEquipment& item, const CBaseName& carrier, Attachment attachment);
/// True when the user agreed and it is done.
bool ConfirmAndDetach(const CDiary& diary, CEquipment& item);
/// The item keeps its rides.
void Detach(CEquipment& item);
