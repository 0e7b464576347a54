/*
 * Sets up a new diary and maps a sport or an object kind to the member list that holds its
 * records. The constructor supplies the defaults that every diary starts from, while the built-in
 * maintenance types and the opening selection are separate steps for the caller. The opening
 * selection goes through the same sport lookup to reach each list.
 */
#include "model/diary.h"

CDiary::CDiary()
{
    entryOptions.EnsureSport(Sport::None);
    fitnessOptions.fill(1);
    // The ids exist only once the options have been added, and the current view below copies the
    // default one, so the default must be set first.
    viewOptions.SetDefaultViewId(viewOptions.AddSorted(std::make_unique<CViewOption>("default")).GetId());
    viewOptions.SetDefaultPrintId(viewOptions.AddSorted(std::make_unique<CViewOption>("printer")).GetId());
    viewOptions.SetCurrentId(viewOptions.GetDefaultViewId());
}

const CEntryList& CDiary::Entries(Sport sport) const
{
    switch (sport) {
    case Sport::Bicycle: return bikeEntries;
    case Sport::Running: return runningEntries;
    case Sport::Ski: return skiEntries;
    case Sport::Swimming: return swimmingEntries;
    case Sport::Weight: return weightEntries;
    case Sport::None: break;
    }
    // Reached for `None` and for a value outside the enumeration.
    throw std::invalid_argument("no such sport");
}

CEntryList& CDiary::Entries(Sport sport)
{
    // `as_const` picks the const overload; without it this function would call itself forever.
    // Casting const away is allowed because the diary here is not const.
    return const_cast<CEntryList&>(std::as_const(*this).Entries(sport));
}

const CKadzObjectList& CDiary::Objects(ObjectKind kind) const
{
    switch (kind) {
    case ObjectKind::Bike: return bikes;
    case ObjectKind::Trail: return trails;
    case ObjectKind::TrainingType: return trainingTypes;
    case ObjectKind::Rating: return ratings;
    case ObjectKind::Weather: return weatherTypes;
    case ObjectKind::RoadCondition: return roadConditions;
    case ObjectKind::Shoe: return shoes;
    case ObjectKind::Ski: return skis;
    case ObjectKind::None: break;
    }
    throw std::invalid_argument("no such kind of object");
}

CKadzObjectList& CDiary::Objects(ObjectKind kind)
{
    return const_cast<CKadzObjectList&>(std::as_const(*this).Objects(kind));
}

void CDiary::CreateBuiltinMaintTypes()
{
    const auto add = [this](const char* name, MaintObjectType objectType) {
        auto type = std::make_unique<CMaintType>(name, CMaintType::Protection::BuiltIn, objectType);
        return maintTypes.AddSorted(std::move(type)).GetId();
    };
    // The ids are kept because the automatic log finds its types by them, not by name.
    computerChangesTypeId = add("Computer-data changes", MaintObjectType::Computer);
    gearingChangesTypeId = add("Gearing-data changes", MaintObjectType::General);
}

void CDiary::ApplyOpeningSelection()
{
    // A sport without a default group keeps the selection it has.
    for (const Sport sport : kSports)
        if (const CSelectGroup* group = selectGroups.FindGroup(CSelectGroup::kDefaultName, sport))
            group->ApplyToEntries(Entries(sport));

    // Only cycling also gets a current group here, and only cycling falls back to selecting all
    // its entries when it has no default group and the option is set.
    if (const CSelectGroup* group = selectGroups.FindGroup(CSelectGroup::kDefaultName, Sport::Bicycle))
        selectGroups.SetCurrentGroupId(Sport::Bicycle, group->GetId());
    else if (setup.IsOptionSet(Option::SelectReadEntries))
        bikeEntries.SetAllSelected(true);

    goals.SetAllSelected(true);
}
