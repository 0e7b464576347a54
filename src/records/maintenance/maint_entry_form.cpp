/*
 * Carries a maintenance entry to and from its editor, checks that an object and a service type are
 * chosen, proposes an ODO value from the rides, and tells whether the cost can be booked. The form
 * works in the diary's distance unit, whatever unit the entry had.
 */
#include "records/maintenance/maint_entry_form.h"

#include "model/records/serviced_objects.h"
#include "records/maintenance/maint_costs.h"
#include "util/numbers.h"

// The initialisers build on each other: objectType is needed for objectId, and unit for odo, so
// their order of declaration matters.
MaintEntryForm::MaintEntryForm(const CMaintEntry& entry, const CDiary& diary)
    : isNew(entry.GetId() == 0), objectType(entry.GetObjectType()),
      objectId(FindServicedObject(diary, objectType, entry.GetObjectId()) ? entry.GetObjectId() : 0),
      typeIds(entry.GetTypeIds()), date(entry.GetDate()), unit(diary.setup.GetUnit(UnitKind::Distance)),
      odo(entry.GetOdoInUnit(unit)), cost(entry.GetCost()), usedTime(entry.GetUsedTime()),
      description(entry.GetDescription())
{}

void MaintEntryForm::StoreTo(CMaintEntry& entry) const
{
    // Clearing first keeps old ids from staying in the later slots when the new list is shorter.
    entry.ClearTypeIds();
    for (std::size_t slot = 0; slot < typeIds.size(); ++slot)
        entry.SetTypeId(typeIds[slot], slot);
    entry.SetDate(date);
    entry.SetObjectType(objectType);
    entry.SetObjectId(objectId);
    // The value and its unit belong together, as the form may have converted the reading.
    entry.SetOdo(odo);
    entry.SetDistanceUnit(unit);
    entry.SetCost(cost);
    entry.SetUsedTime(usedTime);
    entry.SetDescription(description);
}

Verdict CheckMaintEntry(const MaintEntryForm& form)
{
    // An object that is gone was turned into 0 by the form, so the user has to pick another.
    if (form.objectId == 0)
        return Refusal{"object", Msg::MustSelectObject};
    if (form.typeIds.empty())
        return Refusal{"services", Msg::MustSelectServiceType};
    return {};
}

float SuggestOdo(const MaintEntryForm& form, const CBikeEntryList& rides)
{
    if (form.objectId == 0)
        return 0.0f;
    const float usage = rides.GetUsageAt(form.date, form.objectId, form.objectType, form.unit);
    // A usage of 1234.56 is proposed as 1234.6; zero or a negative one as 0.
    return usage > 0.0f ? RoundToTenths(usage) : 0.0f;
}

bool CanBookCost(const MaintEntryForm& form, const CDiary& diary)
{
    return form.isNew && diary.setup.IsOptionSet(Option::AutomaticAccounting) && form.cost > 0.0f &&
           !GetAccountClassesOf(diary, form.typeIds).empty();
}
