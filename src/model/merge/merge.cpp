#include "model/merge/merge.h"

#include "model/merge/id_map.h"
#include "model/merge/references.h"

namespace {

/// Calls `visit(target's list, source's list)` for each list that is merged.
template <class Visit>
void ForEachMergedList(CDiary& target, CDiary& source, const MergeOptions& options, Visit visit)
{
    const auto visitIf = [&](bool chosen, auto... lists) {
        if (chosen)
            (visit(target.*lists, source.*lists), ...);
    };

    for (const ObjectKind kind : kObjectKinds)
        visit(target.Objects(kind), source.Objects(kind));
    visitIf(true, &CDiary::monitors, &CDiary::computers, &CDiary::tireTypes, &CDiary::tires, &CDiary::wheels);
    for (const Sport sport : kSports)
        if (options.entries[sport])
            visit(target.Entries(sport), source.Entries(sport));
    visitIf(options.accounting, &CDiary::accountClasses, &CDiary::accounts);
    visitIf(options.fitness, &CDiary::fitness);
    visitIf(options.goals, &CDiary::goals);
    visitIf(options.maintenance, &CDiary::maintTypes, &CDiary::maintEntries);
    visitIf(options.equipment, &CDiary::equipmentTypes, &CDiary::equipment);
    visitIf(options.events, &CDiary::events);
    visitIf(options.notes, &CDiary::notes);
}

/// Only to be asked before the list grows: a record just moved in could pass for a later one made on the same day.
bool IsDuplicate(const CBaseList& target, const CBase& record)
{
    return target.ContainsSameObject(record);
}

bool IsDuplicate(const CEntryList&, const CBase&)
{
    return false;
}

/// Foresees the ids that `MoveRecords` will hand out.
template <class List>
void PlanIds(const List& target, const List& source, CIdMap& ids)
{
    std::size_t newcomers = 0;
    for (const CBase& record : source) {
        const Id oldId = record.GetId();
        ids.Add(source, oldId, IsDuplicate(target, record) ? oldId : static_cast<Id>(target.GetLastId() + ++newcomers));
    }
    target.RequireFreeIds(newcomers);
}

template <class List>
void MoveRecords(List& target, List& source)
{
    auto records = source.RemoveAll();
    std::erase_if(records, [&](const auto& record) { return IsDuplicate(target, *record); });
    for (const auto& record : records)
        record->SetId(0);
    target.AddAllSorted(std::move(records));
}

} // namespace

void MergeDocument(CDiary& target, CDiary&& source, const MergeOptions& options)
{
    // All ids are settled first, since references run both ways, and so that a full list stops the merge in time.
    CIdMap ids;
    ForEachMergedList(target, source, options, [&](const auto& to, const auto& from) { PlanIds(to, from, ids); });
    RemapReferences(source, target, ids);
    ForEachMergedList(target, source, options, [](auto& to, auto& from) { MoveRecords(to, from); });
}
