/*
 * Creates, stores and deletes entries, and keeps the select groups, equipment and computers in
 * step with them. A new entry goes into its sport's list first, because groups and usage refer to
 * it by the id it has there. For a ride on a known bike the maintenance reminder, the usage and
 * the milestone follow, and each may open a window. Deleting goes the other way round: the
 * references are dropped before the entries.
 */
#include "entries/entry_store.h"

#include "model/entries/new_entry.h"
#include "util/message_box.h"
#include "util/number_text.h"
#include "util/text.h"

namespace {

// Must stay in ascending order for the binary search. The numbers count in the diary's distance
// unit, whichever that is.
constexpr std::array<float, 13> kMilestones = {5000,  10000, 15000,  20000,  25000,  30000, 40000,
                                               50000, 75000, 100000, 150000, 200000, 500000};

// Does nothing if the sport has no default group; CreateDefaultGroups is what makes one.
void JoinDefaultGroup(CDiary& diary, const CEntry& entry)
{
    if (CSelectGroup* group = diary.selectGroups.FindGroup(CSelectGroup::kDefaultName, entry.GetSport()))
        group->Set(true, entry.GetId());
}

// Clearing comes first, so a chosen group ends up with the entry even if it held it before. Ids
// without a group are skipped.
void UpdateEntryGroups(CDiary& diary, const CEntry& entry, const GroupChoice& choice)
{
    if (choice.clearOld)
        diary.selectGroups.RemoveEntry(entry.GetId(), entry.GetSport());
    for (const Id id : choice.groupIds)
        if (CSelectGroup* group = diary.selectGroups.FindById(id))
            group->Set(true, entry.GetId());
}

const CEntry& AddEntry(CDiary& diary, std::unique_ptr<CEntry> entry, const GroupChoice& groups)
{
    entry->SetSelected(diary.setup.IsOptionSet(Option::SelectNewEntries));
    CEntryList& list = diary.Entries(entry->GetSport());
    // The list owns the entry from here on and the pointer is empty, so the entry is looked up
    // again by its new id.
    const CEntry& added = *list.FindById(list.AddEntry(std::move(entry)));
    if (diary.entryOptions.Get(added.GetSport()).addToDefaultGroup)
        JoinDefaultGroup(diary, added);
    UpdateEntryGroups(diary, added, groups);
    return added;
}

// Records which parts the ride used. Items that cannot be decided from the parts come back as
// candidates, and those the user confirms are marked as used and join the list of used items.
void RecordUsage(CDiary& diary, const CBikeEntry& ride, const CBike& bike, const RideWindows& windows)
{
    using enum WheelPosition;
    const RideParts parts{bike.GetId(), ride.GetWheelId(Front), ride.GetWheelId(Back), ride.GetTireId(Front),
                          ride.GetTireId(Back)};
    RecordedUsage usage = diary.equipment.RecordUsage(diary.equipmentTypes, ride.GetId(), parts);
    diary.computers.SetUsage(ride.GetId(), bike.GetComputerId());
    if (!usage.candidates.empty()) {
        for (const Id id : windows.confirmEquipment(usage.candidates)) {
            diary.equipment.FindById(id)->SetUsedBy(ride.GetId(), true);
            usage.usedIds.push_back(id);
        }
    }

    // A single used item is not worth a window, so the list opens from two items on.
    if (diary.entryOptions.Get(Sport::Bicycle).showEquipmentUsage && usage.usedIds.size() > 1) {
        std::string names;
        for (const Id id : usage.usedIds)
            names += diary.equipment.FindById(id)->GetName() + "\r\n";
        windows.showUsedEquipment(names);
    }
}

void AnnounceMilestone(const CDiary& diary, const CBike& bike, const CBikeEntry& ride)
{
    const auto [before, with] = diary.bikeEntries.GetTotalUsedDistanceBeforeAndWith(
        bike.GetId(), ride, diary.setup.GetUnit(UnitKind::Distance));
    // Finds the first milestone above the old total. From 9990 to 10020 that is 10000, which is
    // announced. From 10000 to 10050 it is 15000, which is still ahead, so reaching a milestone
    // exactly announces it once. A ride that passes two announces the lower one.
    const auto next = std::ranges::upper_bound(kMilestones, before);
    if (next == kMilestones.end() || *next > with)
        return;
    ShowMessageBox(Printf("Congratulation. You have reached a milestone!\nYour bike '%s' have passed %s %s.",
                          bike.GetName().c_str(), FormatNumber(*next, 1).c_str(),
                          diary.setup.GetUnitName(UnitKind::Distance).c_str()),
                   BoxIcon::Information);
}

} // namespace

std::unique_ptr<CEntry> CreateFreshEntry(const CDiary& diary, Sport sport, CDate calendarDate)
{
    std::unique_ptr<CEntry> entry = CreateEntry(sport);
    const ApplyDate applyDate = diary.entryOptions.Get(sport).applyDate;
    // With Off or Today the entry keeps the date that it was created with.
    if (applyDate != ApplyDate::Off && applyDate != ApplyDate::Today)
        entry->SetDate(calendarDate);

    using enum UnitKind;
    const CSetup& setup = diary.setup;
    if (auto* ride = dynamic_cast<CBikeEntry*>(entry.get()))
        ride->SetUnits(setup.GetUnit(Distance), setup.GetUnit(Height), setup.GetUnit(Speed),
                       setup.GetUnit(Temperature));
    else if (auto* measured = dynamic_cast<CDistanceEntry*>(entry.get()))
        measured->SetUnits(setup.GetUnit(Distance), setup.GetUnit(Temperature));
    else if (auto* lifting = dynamic_cast<CWeightEntry*>(entry.get()))
        lifting->SetWeightUnit(setup.GetUnit(Weight));
    return entry;
}

// Without a bike in the diary a ride is just added, with no reminder, usage or milestone. A window
// that is reached must be set, since calling an empty std::function throws.
Id StoreNewEntry(CDiary& diary, std::unique_ptr<CEntry> entry, const GroupChoice& groups, const RideWindows& windows)
{
    // Looked up before the entry is moved away, as the pointer is empty afterwards.
    const CBike* bike = diary.bikes.FindById(entry->GetObjectId(ObjectKind::Bike));
    const CEntry& added = AddEntry(diary, std::move(entry), groups);
    if (const auto* ride = dynamic_cast<const CBikeEntry*>(&added); ride && bike) {
        if (diary.setup.IsOptionSet(Option::CheckSchedulesOnAdd))
            windows.remindOfMaintenance(*ride);
        RecordUsage(diary, *ride, *bike, windows);
        AnnounceMilestone(diary, *bike, *ride); // the windows before it change no ride
    }
    return added.GetId();
}

// Opens no windows and leaves the recorded equipment usage as it is. The computer is taken from
// the ride itself here, whereas a new ride takes it from its bike.
void StoreEditedEntry(CDiary& diary, const CEntry& entry, const GroupChoice& groups)
{
    diary.Entries(entry.GetSport()).ReinsertEntry(entry);
    UpdateEntryGroups(diary, entry, groups);
    if (const auto* ride = dynamic_cast<const CBikeEntry*>(&entry))
        diary.computers.SetUsage(ride->GetId(), ride->GetComputerId());
}

void DeleteEntries(CDiary& diary, Sport sport, std::span<const Id> ids)
{
    for (const Id id : ids) {
        diary.selectGroups.RemoveEntry(id, sport);
        // Usage is recorded for rides alone, so other sports have nothing to forget here.
        if (sport == Sport::Bicycle) {
            diary.equipment.ForgetEntry(id);
            diary.computers.ClearUsage(id);
        }
    }
    diary.Entries(sport).DeleteByIds(ids);
}

// Can be called again at any time, as a sport that already has its default group is skipped.
void CreateDefaultGroups(CDiary& diary)
{
    for (const Sport sport : kSports) {
        if (!diary.entryOptions.Get(sport).addToDefaultGroup ||
            diary.selectGroups.FindGroup(CSelectGroup::kDefaultName, sport))
            continue;
        auto group = std::make_unique<CSelectGroup>();
        group->SetName(std::string(CSelectGroup::kDefaultName));
        group->SetSport(sport);
        // Name and sport are set before this, because the group is sorted in as it is added.
        diary.selectGroups.AddSorted(std::move(group));
    }
}
