#include "objects/equipment/equipment_attachment.h"

#include "util/message_box.h"
#include "util/string_table.h"
#include "util/text.h"

std::optional<AttachKind> FindAttachKind(const CEquipmentTypeList& types, Id typeId)
{
    const CEquipmentType* type = types.FindById(typeId);
    if (!type || type->GetAttachKind() > AttachKind::Tire)
        return std::nullopt;
    return type->GetAttachKind();
}

std::string GetAttachKindName(AttachKind kind)
{
    return ListItem(TextList::AttachKinds, static_cast<int>(kind));
}

const CBaseNameList& GetCarriers(const CDiary& diary, AttachKind kind)
{
    switch (kind) {
    case AttachKind::Wheel: return diary.wheels;
    case AttachKind::Tire: return diary.tires;
    default: return diary.bikes;
    }
}

const CBaseName* FindHolder(const CDiary& diary, AttachKind kind, Id id)
{
    switch (kind) {
    case AttachKind::Wheel: return diary.bikes.FindByAttachment(BikeAttachment::Wheel, id);
    case AttachKind::Tire: return diary.wheels.FindByTireId(id);
    default: return nullptr;
    }
}

const CBaseName* FindCarrier(const CDiary& diary, const CEquipment& item, Id id)
{
    const std::optional<AttachKind> kind = FindAttachKind(diary.equipmentTypes, item.GetTypeId());
    return kind ? GetCarriers(diary, *kind).FindById(id) : nullptr;
}

Cells DescribeEquipment(const CEquipment& item, const CEquipmentTypeList& types)
{
    const CEquipmentType* type = types.FindById(item.GetTypeId());
    const char* attachedMark = item.IsConditional() ? "?" : "+";
    return {Cut(item.GetName(), 22),
            type ? Cut(type->GetName(), 20) : "-",
            type ? GetAttachKindName(type->GetAttachKind()) : "?",
            std::to_string(item.GetUsageCount()),
            item.IsActive() ? "+" : "-",
            item.GetAttachedId() != 0 ? attachedMark : "-"};
}

bool AttachEquipment(CDiary& diary, CEquipment& item, const CBaseName& carrier, Attachment attachment)
{
    const CEquipmentType* type = diary.equipmentTypes.FindById(item.GetTypeId());
    if (!type)
        return false;
    if (item.GetAttachedId() != carrier.GetId()) {
        const bool isFull = diary.equipment.CountAttached(type->GetId(), carrier.GetId()) >= type->GetMaxAttached();
        if (isFull && attachment == Attachment::Permanent) {
            ShowMessageBox2(Msg::TooManyAttachments, std::to_string(type->GetMaxAttached()), carrier.GetName());
            return false;
        }
        if (item.GetAttachedId() != 0 && !AskYesNo({Msg::EquipmentAlreadyAttached, item.GetName()}, Answer::No))
            return false;
    }
    item.SetAttachedId(carrier.GetId());
    item.SetConditional(attachment == Attachment::Conditional);
    return true;
}

bool ConfirmAndDetach(const CDiary& diary, CEquipment& item)
{
    const CBaseName* carrier = FindCarrier(diary, item, item.GetAttachedId());
    if (!AskYesNo({Msg::ConfirmClearAttachment, item.GetName(), carrier ? carrier->GetName() : "?"}, Answer::No))
        return false;
    Detach(item);
    return true;
}

void Detach(CEquipment& item)
{
    item.SetAttachedId(0);
    item.SetConditional(false);
}
