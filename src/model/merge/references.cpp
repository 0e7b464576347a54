/*
 * Rewrites the ids held by the source's records from the source's numbering to the target's, by
 * way of the id map. An id that the map does not know translates to 0. A field must be translated
 * once only, because a new id can equal the old id of another record. Where the meaning of an id
 * depends on another field, such as the type of an equipment item, that field is read before it is
 * translated itself.
 */
#include "model/merge/references.h"

#include "model/diary.h"
#include "model/merge/id_map.h"

namespace {

/// For the records that keep the set of their rides.
template <class Part>
void RemapUsage(Part& part, const CDiary& source, const CIdMap& ids)
{
    const int count = part.GetUsageCount();
    std::vector<Id> rides;
    // The count ends the scan as soon as the last ride is found. The test for 0 ends it when the
    // id wraps around after its highest value.
    for (Id ride = 1; ride != 0 && std::ssize(rides) < count; ++ride)
        if (part.IsUsedBy(ride))
            rides.push_back(ride);
    // Old ids are cleared in a pass of their own, because old and new numbers can overlap. If 3
    // becomes 5 and 5 becomes 8, a single pass would add 5 for the first ride and then take it out
    // again for the second.
    for (const Id ride : rides)
        part.SetUsedBy(ride, false);
    // A ride that was not merged maps to 0, which a CIDBitArray does not take in.
    for (const Id ride : rides)
        part.SetUsedBy(ids.MapId(source.bikeEntries, ride), true);
}

void RemapObjectReferences(CDiary& source, const CDiary& target, const CIdMap& ids)
{
    // A wheel or tire that both diaries have stays where the target has mounted it.
    const auto mapWheel = [&](Id sourceId) {
        // A wheel that comes along gets an id above the target's last one, so the search below
        // matters for a wheel that was dropped and kept its id. If wheel 4 is in both diaries and
        // on a bike of the target, the source's bike gets 0. An id of 0 stays 0 whatever the
        // search finds.
        const Id id = ids.MapId(source.wheels, sourceId);
        return target.bikes.FindByAttachment(BikeAttachment::Wheel, id) ? Id{} : id;
    };
    const auto mapTire = [&](Id sourceId) {
        const Id id = ids.MapId(source.tires, sourceId);
        return target.wheels.FindByTireId(id) ? Id{} : id;
    };

    for (CTrail& trail : source.trails)
        trail.SetDefaultRoadConditionId(ids.MapId(source.roadConditions, trail.GetDefaultRoadConditionId()));
    for (CBike& bike : source.bikes) {
        bike.SetComputerId(ids.MapId(source.computers, bike.GetComputerId()));
        bike.SetFrontWheelId(mapWheel(bike.GetFrontWheelId()));
        bike.SetBackWheelId(mapWheel(bike.GetBackWheelId()));
    }
    for (CComputer& computer : source.computers) {
        computer.SetMonitorId(ids.MapId(source.monitors, computer.GetMonitorId()));
        RemapUsage(computer, source, ids);
    }
    // The wheel's own usage set is left alone, because the export fills it in beforehand.
    for (CWheel& wheel : source.wheels)
        wheel.SetTireId(mapTire(wheel.GetTireId()));
    for (CTire& tire : source.tires)
        tire.SetTireTypeId(ids.MapId(source.tireTypes, tire.GetTireTypeId()));
}

void RemapEntryReferences(CDiary& source, const CIdMap& ids)
{
    // These fields are common to the entries of the sports. The loops further down translate
    // fields that belong to one sport, so no id is translated twice.
    for (const Sport sport : kSports) {
        for (CEntry& entry : source.Entries(sport)) {
            entry.SetTrailId(ids.MapId(source.trails, entry.GetTrailId()));
            entry.SetTrainingTypeId(ids.MapId(source.trainingTypes, entry.GetTrainingTypeId()));
            entry.SetRatingId(ids.MapId(source.ratings, entry.GetRatingId()));
            entry.SetWeatherId(ids.MapId(source.weatherTypes, entry.GetWeatherId()));
            entry.SetRoadConditionId(ids.MapId(source.roadConditions, entry.GetRoadConditionId()));
        }
    }
    for (CBikeEntry& ride : source.bikeEntries) {
        ride.SetBikeId(ids.MapId(source.bikes, ride.GetBikeId()));
        ride.SetComputerId(ids.MapId(source.computers, ride.GetComputerId()));
        for (const WheelPosition position : {WheelPosition::Front, WheelPosition::Back}) {
            // A ride records what was used, not where it is mounted now, so the plain mapping
            // applies and a wheel on one of the target's bikes keeps its id here.
            ride.SetWheelId(ids.MapId(source.wheels, ride.GetWheelId(position)), position);
            ride.SetTireId(ids.MapId(source.tires, ride.GetTireId(position)), position);
        }
    }
    for (CRunningEntry& run : source.runningEntries)
        run.SetShoeId(ids.MapId(source.shoes, run.GetShoeId()));
    for (CSkiEntry& tour : source.skiEntries)
        tour.SetSkiId(ids.MapId(source.skis, tour.GetSkiId()));
    for (CWeightEntry& training : source.weightEntries)
        for (CWTypeEntry& set : training.GetSets())
            set.SetTrainingTypeId(ids.MapId(source.trainingTypes, set.GetTrainingTypeId()));
}

void RemapAccountReferences(CDiary& source, const CIdMap& ids)
{
    for (CAccount& account : source.accounts)
        account.SetClassId(ids.MapId(source.accountClasses, account.GetClassId()));
}

void RemapGoalReferences(CDiary& source, const CIdMap& ids)
{
    for (CGoal& goal : source.goals) {
        // The goal's type decides which list its object ids belong to. With no such list the ids
        // cannot be translated and are set to 0.
        const ObjectKind kind = GetGoalObjectKind(goal.GetGoalType());
        for (std::size_t i = 0; i < goal.GetObjectIds().size(); ++i)
            goal.SetObjectIdAt(i,
                               kind == ObjectKind::None ? 0 : ids.MapId(source.Objects(kind), goal.GetObjectIdAt(i)));
        // Comes after the loop, when it is known which slots have become 0.
        goal.CompactObjectIds();

        // Select groups are not merged, so the old id would name some other group in the target.
        goal.SetSelectGroupId(0);
        goal.SetUseSelectGroupInAnalysis(false);
        goal.SetUseSelectGroupInCalendar(false);
    }
}

Id MapServicedId(const CMaintEntry& entry, const CDiary& source, const CIdMap& ids)
{
    switch (entry.GetObjectType()) {
    case MaintObjectType::Bike: return ids.MapId(source.bikes, entry.GetObjectId());
    case MaintObjectType::Wheel: return ids.MapId(source.wheels, entry.GetObjectId());
    case MaintObjectType::Tire: return ids.MapId(source.tires, entry.GetObjectId());
    case MaintObjectType::Computer: return ids.MapId(source.computers, entry.GetObjectId());
    case MaintObjectType::General: break;
    }
    // A general entry, or one whose type is outside the enum, has no list to look in and gets 0.
    return 0;
}

void RemapMaintenanceReferences(CDiary& source, const CIdMap& ids)
{
    for (CMaintType& type : source.maintTypes)
        type.SetAccountClassId(ids.MapId(source.accountClasses, type.GetAccountClassId()));
    for (CMaintEntry& entry : source.maintEntries) {
        for (std::size_t slot = 0; slot < entry.GetTypeIds().size(); ++slot)
            entry.SetTypeId(ids.MapId(source.maintTypes, entry.GetTypeId(slot)), slot);
        entry.CompactTypeIds();
        entry.SetObjectId(MapServicedId(entry, source, ids));
        entry.SetAccountRecordId(ids.MapId(source.accounts, entry.GetAccountRecordId()));
    }
}

// An attached id names a bike, a wheel or a tire, depending on the attach kind of the item's type.
// The item will take on the target's version of a type that both hold. If that version goes on a
// bike and the source's on a wheel, a translated wheel id would be read as a bike's, so the result
// is 0.
Id MapAttachedId(const CEquipment& item, const CDiary& source, const CDiary& target, const CIdMap& ids)
{
    const Id attachedId = item.GetAttachedId();
    const CEquipmentType* type = source.equipmentTypes.FindById(item.GetTypeId());
    if (!type)
        return attachedId;
    // The target's version of a type that both hold may go on another kind of part.
    if (target.equipmentTypes.ContainsSameObject(*type) &&
        target.equipmentTypes.FindById(type->GetId())->GetAttachKind() != type->GetAttachKind())
        return 0;

    switch (type->GetAttachKind()) {
    case AttachKind::Bike: return ids.MapId(source.bikes, attachedId);
    case AttachKind::Wheel: return ids.MapId(source.wheels, attachedId);
    case AttachKind::Tire: return ids.MapId(source.tires, attachedId);
    }
    return attachedId;
}

void RemapEquipmentReferences(CDiary& source, const CDiary& target, const CIdMap& ids)
{
    for (CEquipment& item : source.equipment) {
        // Must come before SetTypeId: it looks the type up in the source, where a translated type
        // id could find a different type.
        item.SetAttachedId(MapAttachedId(item, source, target, ids));
        item.SetTypeId(ids.MapId(source.equipmentTypes, item.GetTypeId()));
        RemapUsage(item, source, ids);
    }
}

} // namespace

// The steps write separate fields, so their order is free. Call it once for a merge, because a
// second run would take new ids for old ones.
void RemapReferences(CDiary& source, const CDiary& target, const CIdMap& ids)
{
    RemapObjectReferences(source, target, ids);
    RemapEntryReferences(source, ids);
    RemapAccountReferences(source, ids);
    RemapGoalReferences(source, ids);
    RemapMaintenanceReferences(source, ids);
    RemapEquipmentReferences(source, target, ids);
}
