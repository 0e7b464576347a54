/*
 * Holds the editors' copies of wheels, tires, equipment and equipment types. Each form is filled
 * from an object, passed to its check function, and written back by StoreTo. The checks return an
 * empty verdict to accept, and test the name before the rest. For equipment and its types, StoreTo
 * also detaches items whose attachment no longer fits the kind.
 */
#include "objects/equipment/part_forms.h"

#include "model/equipment/carrier.h"
#include "objects/equipment/equipment_attachment.h"

// A wheel that is not a front wheel is shown as a back wheel.
WheelForm::WheelForm(const CWheel& wheel)
    : name(wheel.GetName()), description(wheel.GetDescription()), circumference(wheel.GetCircumference()),
      type(wheel.IsFront() ? WheelType::Front : WheelType::Back)
{}

void WheelForm::StoreTo(CWheel& wheel) const
{
    wheel.SetName(name);
    wheel.SetDescription(description);
    wheel.SetCircumference(circumference);
    wheel.SetWheelType(type);
}

std::unique_ptr<CWheel> NewWheel()
{
    auto wheel = std::make_unique<CWheel>();
    wheel->SetWheelType(WheelType::Front);
    return wheel;
}

Verdict CheckWheel(const WheelForm& form)
{
    if (Verdict refusal = CheckName(form.name, "wheel"))
        return refusal;
    // The box appears only for a circumference of zero or less. OK accepts it, and another answer
    // returns to the field without a further message.
    if (form.circumference <= 0.0f &&
        ShowMessageBox(Msg::WheelCircumferenceZero, {BoxIcon::Information, BoxButtons::OkCancel}) != Answer::Ok)
        return Refusal{"circumference"};
    return {};
}

TireForm::TireForm(const CTire& tire)
    : name(tire.GetName()), information(tire.GetInformation()), typeId(tire.GetTireTypeId())
{}

void TireForm::StoreTo(CTire& tire) const
{
    tire.SetName(name);
    tire.SetInformation(information);
    tire.SetTireTypeId(typeId);
}

Verdict CheckTire(const TireForm& form)
{
    if (Verdict refusal = CheckName(form.name, "tire"))
        return refusal;
    if (form.typeId == 0)
        return Refusal{"type", Msg::MustSelectTireType};
    return {};
}

EquipmentForm::EquipmentForm(const CEquipment& item)
    : name(item.GetName()), description(item.GetDescription()), typeId(item.GetTypeId()), disabled(!item.IsActive()),
      attached(item.GetAttachedId() != 0)
{}

void EquipmentForm::StoreTo(CEquipment& item, const CEquipmentTypeList& types) const
{
    // This has to come before SetTypeId, since it compares the form's type with the one the item
    // still has. Going from one wheel type to another keeps the attachment, and going from a wheel
    // type to a tire type ends it.
    if (FindAttachKind(types, typeId) != FindAttachKind(types, item.GetTypeId()))
        Detach(item);
    item.SetTypeId(typeId);
    item.SetName(name);
    item.SetActive(!disabled);
    item.SetDescription(description);
}

Verdict CheckEquipment(const EquipmentForm& form)
{
    if (Verdict refusal = CheckName(form.name, "equipment"))
        return refusal;
    if (form.typeId == 0)
        return Refusal{"type", Msg::UnknownType};
    // The question comes last, so it is not put to a user whose form is refused anyway. Declining
    // gives a refusal with neither field nor message, and `attached` is as it was when the form
    // was filled.
    if (form.disabled && form.attached && !AskYesNo(Msg::EquipmentDisabledWhileAttached, Answer::No))
        return Refusal{};
    return {};
}

EquipmentTypeForm::EquipmentTypeForm(const CEquipmentType& type)
    : name(type.GetName()), kind(type.GetAttachKind()), maxAttached(type.GetMaxAttached())
{}

void EquipmentTypeForm::StoreTo(CEquipmentType& type, CEquipmentList& equipment) const
{
    // A type with id 0 is new and has no items to detach. The old kind is needed for the
    // comparison, so SetAttachKind must come after this loop.
    if (type.GetId() != 0 && kind != type.GetAttachKind())
        for (CEquipment& item : equipment)
            if (item.GetTypeId() == type.GetId())
                Detach(item);
    type.SetAttachKind(kind);
    type.SetName(name);
    type.SetMaxAttached(maxAttached);
}

Verdict CheckEquipmentType(const EquipmentTypeForm& form)
{
    if (Verdict refusal = CheckName(form.name, "equipment type"))
        return refusal;
    // The test relies on the order of the enumerators: a kind beyond Tire is taken as no valid
    // choice.
    if (form.kind > AttachKind::Tire)
        return Refusal{"kind", Msg::MustSelectListItem};
    return {};
}
