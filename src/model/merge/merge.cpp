/*
 * Merges one diary into another in three phases. Planning picks the records to drop, foresees the
 * new ids and queues a move for each list; then the source's references are translated while its
 * records still have their old ids; last, the queued moves run. CMergePlan carries the id map and
 * the queue from phase to phase. Free ids are checked during planning, ahead of the first change.
 */
#include "model/merge/merge.h"

#include "model/merge/id_map.h"
#include "model/merge/references.h"

#include <functional>
#include <unordered_set>

namespace {

/// Settles every new id before it moves a record: references run both ways between the lists, and a full list must
/// stop the merge in time.
class CMergePlan
{
public:
    /// For records that others may refer to.
    template <class List>
    void MergeObjectList(List& target, List& source)
    {
        const Dropped dropped = FindDropped(target, source, Duplicates::Drop);
        MapIds(target, source, dropped);
        PlanMove(target, source, dropped);
    }

    /// For records that nothing refers to.
    template <class List>
    void MergeDatedList(List& target, List& source)
    {
        PlanMove(target, source, FindDropped(target, source, Duplicates::Drop));
    }

    // An entry comes along even if the target has the same one. Its id is mapped all the same,
    // because computers and equipment keep sets of ride ids.
    void MergeEntryList(CEntryList& target, CEntryList& source)
    {
        const Dropped dropped = FindDropped(target, source, Duplicates::Keep);
        MapIds(target, source, dropped);
        PlanMove(target, source, dropped);
    }

    const CIdMap& GetIdMap() const { return m_ids; }

    void MoveRecords()
    {
        for (const auto& move : m_moves)
            move();
    }

private:
    enum class Duplicates { Drop, Keep };
    using Dropped = std::unordered_set<const CBase*>;

    /// Decided before anything changes: the references of the source's records are translated before they move, and a
    /// record just moved in could pass for a later one of the same day.
    template <class List>
    static Dropped FindDropped(const List& target, const List& source, Duplicates duplicates)
    {
        Dropped dropped;
        if (duplicates == Duplicates::Drop)
            for (const CBase& record : source)
                if (target.ContainsSameObject(record))
                    dropped.insert(&record);
        return dropped;
    }

    /// Foresees the ids that the target will hand out.
    template <class List>
    void MapIds(const List& target, const List& source, const Dropped& dropped)
    {
        // A dropped record maps to its own id, which relies on the same object having the same id
        // in the target. With a last id of 7 and source ids 3, 5 and 6, of which 5 is dropped, the
        // map gets 3 to 8, 5 to 5 and 6 to 9.
        Id lastId = target.GetLastId();
        for (const CBase& record : source)
            m_ids.Add(source, record.GetId(), dropped.contains(&record) ? record.GetId() : ++lastId);
    }

    template <class List>
    void PlanMove(List& target, List& source, Dropped dropped)
    {
        target.RequireFreeIds(source.size() - dropped.size());
        // The move holds the lists by reference, so both diaries must outlive the plan. The
        // dropped set holds addresses, so the source's records must stay in place until the move
        // has compared them.
        m_moves.emplace_back([&target, &source, dropped = std::move(dropped)] {
            auto records = source.RemoveAll();
            std::erase_if(records, [&](const auto& record) { return dropped.contains(record.get()); });
            for (const auto& record : records)
                record->SetId(0);
            // The ids given here must be those that MapIds foresaw, counting up from the last id
            // in the source's order, because the references already use them.
            target.AddAllSorted(std::move(records));
        });
    }

    CIdMap m_ids;
    std::vector<std::function<void()>> m_moves;
};

// The order of the lists is free, because references are translated after the whole plan is made.
void PlanObjectsAndParts(CMergePlan& plan, CDiary& target, CDiary& source)
{
    for (const ObjectKind kind : kObjectKinds)
        plan.MergeObjectList(target.Objects(kind), source.Objects(kind));
    plan.MergeObjectList(target.monitors, source.monitors);
    plan.MergeObjectList(target.computers, source.computers);
    plan.MergeObjectList(target.tireTypes, source.tireTypes);
    plan.MergeObjectList(target.tires, source.tires);
    plan.MergeObjectList(target.wheels, source.wheels);
}

// A list that is left out puts no ids in the map, so references to its records become 0.
// Maintenance without accounting, for example, loses its links to accounts.
void PlanChosenLists(CMergePlan& plan, CDiary& target, CDiary& source, const MergeOptions& options)
{
    for (const Sport sport : kSports)
        if (options.entries[sport])
            plan.MergeEntryList(target.Entries(sport), source.Entries(sport));
    if (options.accounting) {
        plan.MergeObjectList(target.accountClasses, source.accountClasses);
        plan.MergeObjectList(target.accounts, source.accounts);
    }
    if (options.fitness)
        plan.MergeDatedList(target.fitness, source.fitness);
    if (options.goals)
        plan.MergeObjectList(target.goals, source.goals);
    if (options.maintenance) {
        plan.MergeObjectList(target.maintTypes, source.maintTypes);
        plan.MergeDatedList(target.maintEntries, source.maintEntries);
    }
    if (options.equipment) {
        plan.MergeObjectList(target.equipmentTypes, source.equipmentTypes);
        plan.MergeObjectList(target.equipment, source.equipment);
    }
    if (options.events)
        plan.MergeDatedList(target.events, source.events);
    if (options.notes)
        plan.MergeDatedList(target.notes, source.notes);
}

} // namespace

void MergeDocument(CDiary& target, CDiary&& source, const MergeOptions& options)
{
    CMergePlan plan;
    PlanObjectsAndParts(plan, target, source);
    PlanChosenLists(plan, target, source, options);
    // Belongs between planning and moving: it needs the finished map, and it looks records up by
    // the old ids that the moves reset.
    RemapReferences(source, target, plan.GetIdMap());
    plan.MoveRecords();
}
