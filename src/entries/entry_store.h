#pragma once

#include "entries/group_choice.h"
#include "model/diary.h"

// How entries come into a diary and leave it, with all that hangs on them.

/// An empty entry in the diary's units, dated as the sport's options say.
std::unique_ptr<CEntry> CreateFreshEntry(const CDiary& diary, Sport sport, CDate calendarDate);

/// The windows that storing a ride may open, in their order.
struct RideWindows
{
    std::function<void(const CBikeEntry& ride)> remindOfMaintenance;
    /// Returns those of the conditional items that were used.
    std::function<std::vector<Id>(const std::vector<Id>& candidates)> confirmEquipment;
    std::function<void(const std::string& names)> showUsedEquipment;
};

/// Adds the entry and returns its id. A ride also counts for its equipment, and may take its bike past a milestone.
Id StoreNewEntry(CDiary& diary, std::unique_ptr<CEntry> entry, const GroupChoice& groups, const RideWindows& windows);
/// After an entry of the diary has been edited.
void StoreEditedEntry(CDiary& diary, const CEntry& entry, const GroupChoice& groups);
void DeleteEntries(CDiary& diary, Sport sport, std::span<const Id> ids);

/// Gives a group "default" to every sport whose new entries are to join one.
void CreateDefaultGroups(CDiary& diary);
