#include "model/equipment/carrier.h"

const CBaseName* FindCarrier(const CDiary& diary, const CEquipment& item)
{
    const CEquipmentType* type = diary.equipmentTypes.FindById(item.GetTypeId());
    if (!type || item.GetAttachedId() == 0)
        return nullptr;
    switch (type->GetAttachKind()) {
    case AttachKind::Bike: return diary.bikes.FindById(item.GetAttachedId());
    case AttachKind::Wheel: return diary.wheels.FindById(item.GetAttachedId());
    case AttachKind::Tire: return diary.tires.FindById(item.GetAttachedId());
    }
    return nullptr;
}
