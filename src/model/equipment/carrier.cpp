/*
 * Finds what an item is mounted on in two steps: the item's type gives the kind of carrier, and
 * the kind picks the list in which the attached id is looked up. The id alone is not enough,
 * because it does not say which list it belongs to.
 */
#include "model/equipment/carrier.h"

std::optional<AttachKind> FindAttachKind(const CEquipmentTypeList& types, Id typeId)
{
    const CEquipmentType* type = types.FindById(typeId);
    // The kind is a plain number underneath, so a value past `Tire` is treated like a missing type
    // and never reaches `GetCarriers`.
    if (!type || type->GetAttachKind() > AttachKind::Tire)
        return std::nullopt;
    return type->GetAttachKind();
}

const CBaseNameList& GetCarriers(const CDiary& diary, AttachKind kind)
{
    switch (kind) {
    case AttachKind::Wheel: return diary.wheels;
    case AttachKind::Tire: return diary.tires;
    default: return diary.bikes;
    }
}

const CBaseName* FindCarrier(const CDiary& diary, const CEquipment& item, Id id)
{
    const std::optional<AttachKind> kind = FindAttachKind(diary.equipmentTypes, item.GetTypeId());
    return kind && id != 0 ? GetCarriers(diary, *kind).FindById(id) : nullptr;
}

const CBaseName* FindCarrier(const CDiary& diary, const CEquipment& item)
{
    return FindCarrier(diary, item, item.GetAttachedId());
}

std::string CarrierSuffix(const CBaseName* carrier)
{
    return carrier ? "  @" + carrier->GetName() : std::string();
}

WheelPosition PositionOf(const CWheel& wheel)
{
    return wheel.IsFront() ? WheelPosition::Front : WheelPosition::Back;
}

Id GetWheelIdAt(const CBike& bike, WheelPosition position)
{
    return position == WheelPosition::Front ? bike.GetFrontWheelId() : bike.GetBackWheelId();
}
