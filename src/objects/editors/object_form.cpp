/*
 * Copies the common values and the flags of an object into plain forms and back, and holds two
 * checks that editors share. Each StoreTo writes back what its constructor read, so a new field
 * has to be added to both.
 */
#include "objects/editors/object_form.h"

ObjectForm::ObjectForm(const CKadzObject& object)
    : name(object.GetName()), description(object.GetDescription()), attachedFile(object.GetAttachedFile()),
      attributes(object.GetAttributes()), property(object.GetProperty())
{}

void ObjectForm::StoreTo(CKadzObject& object) const
{
    object.SetName(name);
    object.SetDescription(description);
    object.SetAttachedFile(attachedFile);
    // The attributes are replaced as a whole here, whereas AttributeFlagsForm sets single flags in
    // an attribute that exists already.
    object.SetAttributes(attributes);
    object.SetProperty(property);
}

AttributeFlagsForm::AttributeFlagsForm(const CAttribute& attributes)
    : disabled(attributes.IsDisabled()), selectable(attributes.GetFlag(AttributeFlag::Selectable)),
      printable(attributes.GetFlag(AttributeFlag::Printable)),
      isProtected(attributes.GetFlag(AttributeFlag::Protected)), deletable(attributes.GetFlag(AttributeFlag::Deletable))
{}

void AttributeFlagsForm::StoreTo(CAttribute& attributes) const
{
    attributes.SetDisabled(disabled);
    attributes.SetFlag(selectable, AttributeFlag::Selectable);
    attributes.SetFlag(printable, AttributeFlag::Printable);
    attributes.SetFlag(isProtected, AttributeFlag::Protected);
    attributes.SetFlag(deletable, AttributeFlag::Deletable);
}

bool ConfirmLocking(const AttributeFlagsForm& form)
{
    // Protection alone needs no question as long as the object can still be deleted.
    if (!form.isProtected || form.deletable)
        return true;
    return ShowMessageBox(Msg::ObjectWillBeLocked, {BoxIcon::Stop, BoxButtons::OkCancel, Answer::Cancel}) == Answer::Ok;
}

Verdict CheckPeriod(CDate from, CDate to)
{
    if (!from.IsSet())
        return Refusal{"from", Msg::InvalidDate};
    if (!to.IsSet())
        return Refusal{"to", Msg::InvalidDate};
    // Both dates are known to be set here. The period is tested by asking whether it contains its
    // own first day, which fails when the dates are the wrong way round.
    if (!CAttributeDates(0, from, to).Contains(from))
        return Refusal{"from", Msg::FromToDateMismatch};
    return {};
}
