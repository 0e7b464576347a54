/*
 * Reads and changes which bike, wheel or tire an item of equipment is on. The item itself holds
 * the link, as the carrier's id and a conditional flag, so attaching and detaching write only to
 * the item. AttachEquipment gets the limit from the item's type and counts what is already on the
 * carrier. ConfirmAndDetach asks first and then leaves the work to Detach, which asks nothing.
 */
#include "objects/equipment/equipment_attachment.h"

#include "model/equipment/carrier.h"
#include "util/message_box.h"
#include "util/string_table.h"
#include "util/text.h"

std::string GetAttachKindName(AttachKind kind)
{
    return ListItem(TextList::AttachKinds, kind);
}

const CBaseName* FindHolder(const CDiary& diary, AttachKind kind, Id id)
{
    // Wheels are looked up among the bikes and tires among the wheels. Another kind, such as a
    // bike, has no holder and gives null.
    switch (kind) {
    case AttachKind::Wheel: return diary.bikes.FindByAttachment(BikeAttachment::Wheel, id);
    case AttachKind::Tire: return diary.wheels.FindByTireId(id);
    default: return nullptr;
    }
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
    // Choosing the same carrier again skips the limit and the question, and only rewrites the
    // conditional flag.
    if (item.GetAttachedId() != carrier.GetId()) {
        // With a limit of 2 and two items attached, 2 >= 2 is full: a permanent third is refused,
        // a conditional one goes on.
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
    const CBaseName* carrier = FindCarrier(diary, item);
    if (!AskYesNo({Msg::ConfirmClearAttachment, item.GetName(), carrier ? carrier->GetName() : "?"}, Answer::No))
        return false;
    Detach(item);
    return true;
}

void Detach(CEquipment& item)
{
    // Id 0 stands for no carrier. The flag is cleared too, so that it does not outlive the
    // attachment it described.
    item.SetAttachedId(0);
    item.SetConditional(false);
}
