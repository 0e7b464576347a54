#include "records/maintenance/maint_type_form.h"

MaintTypeForm::MaintTypeForm(const CMaintType& type, const CAccountClassList& classes)
    : name(type.GetName()), accountClassId(classes.FindByIdOrUnknown(type.GetAccountClassId()).GetId()),
      showDistance(type.GetShowDistance()), description(type.GetDescription())
{}

void MaintTypeForm::StoreTo(CMaintType& type) const
{
    type.SetName(name);
    type.SetAccountClassId(accountClassId);
    type.SetShowDistance(showDistance);
    type.SetDescription(description);
}

bool IsMaintTypeInUse(const CDiary& diary, const CMaintType& type)
{
    const auto isOfType = [&type](const CMaintSchedule& schedule) { return schedule.GetMaintTypeId() == type.GetId(); };
    return diary.maintEntries.CountUsingType(type) > 0 || diary.schedules.FindIf(isOfType);
}
