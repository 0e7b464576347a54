/*
 * Finds, counts, selects and replaces the references that diary entries make to objects. Counting
 * goes through the sports that have the kind, and adds the sets of weight entries for training
 * types. Deleting redirects the references in every sport before the object goes.
 */
#include "objects/panel/object_usage.h"

std::unordered_map<Id, int> CountUsesOfAll(const CDiary& diary, ObjectKind kind)
{
    std::unordered_map<Id, int> uses;
    for (const Sport sport : kSports)
        if (HasObjectKind(sport, kind))
            for (const CEntry& entry : diary.Entries(sport))
                ++uses[entry.GetObjectId(kind)];
    // The sets name training types themselves: an entry with three sets of type 4 adds 3 to the
    // count of 4.
    if (kind == ObjectKind::TrainingType)
        for (const CWeightEntry& entry : diary.weightEntries)
            for (const CWTypeEntry& set : entry.GetSets())
                ++uses[set.GetTrainingTypeId()];
    return uses;
}

int CountUses(const CDiary& diary, const CKadzObject& object)
{
    // An object without uses is missing from the map, and the subscript yields 0 for it.
    return CountUsesOfAll(diary, object.GetKind())[object.GetId()];
}

std::optional<Sport> FindFirstSportUsing(const CDiary& diary, const CKadzObject& object)
{
    for (const Sport sport : kSports)
        if (diary.Entries(sport).CountObjectRefs(object.GetKind(), object.GetId()) > 0)
            return sport;
    return std::nullopt;
}

void SelectEntriesUsing(CEntryList& entries, const CKadzObject& object)
{
    for (CEntry& entry : entries)
        entry.SetSelected(entry.RefersTo(object.GetKind(), object.GetId()));
}

void DeleteObject(CDiary& diary, const CKadzObject& object, Id replacement)
{
    // The object must still exist here, as its kind and id are read for each sport. The reference
    // is not to be used after Delete.
    for (const Sport sport : kSports)
        diary.Entries(sport).ReplaceObjectRefs(object.GetKind(), object.GetId(), replacement);
    diary.Objects(object.GetKind()).Delete(object);
}
