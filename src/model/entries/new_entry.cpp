/*
 * Picks the concrete entry class for a sport, so that callers need to handle only `CEntry`. One
 * function makes an empty entry, the other makes one and fills it through the copy method of its
 * class. Both give null for `Sport::None`.
 */
#include "model/entries/new_entry.h"

#include "model/entries/bike_entry.h"
#include "model/entries/distance_entry.h"
#include "model/entries/weight_entry.h"

namespace {

// The cast is unchecked: `Entry` must be the class that `CreateEntry` makes for the source's
// sport. The options are passed on to the copy method, and only the bike's takes one.
template <class Entry, class... Options>
std::unique_ptr<CEntry> Copy(const CEntry& source, void (Entry::*copyFrom)(const Entry&, Options...),
                             Options... options)
{
    auto entry = std::make_unique<Entry>();
    (*entry.*copyFrom)(static_cast<const Entry&>(source), options...);
    return entry;
}

} // namespace

std::unique_ptr<CEntry> CreateEntry(Sport sport)
{
    switch (sport) {
    case Sport::Bicycle: return std::make_unique<CBikeEntry>();
    case Sport::Running: return std::make_unique<CRunningEntry>();
    case Sport::Ski: return std::make_unique<CSkiEntry>();
    case Sport::Swimming: return std::make_unique<CSwimmingEntry>();
    case Sport::Weight: return std::make_unique<CWeightEntry>();
    case Sport::None: break;
    }
    return nullptr;
}

std::unique_ptr<CEntry> CreateEntryFrom(const CEntry& source)
{
    switch (source.GetSport()) {
    case Sport::Bicycle: return Copy(source, &CBikeEntry::CopyFromBikeEntry, CBikeEntry::CopyAs::NewRide);
    case Sport::Running: return Copy(source, &CRunningEntry::CopyFromRunningEntry);
    case Sport::Ski: return Copy(source, &CSkiEntry::CopyFromSkiEntry);
    case Sport::Swimming: return Copy(source, &CSwimmingEntry::CopyFromSwimmingEntry);
    case Sport::Weight: return Copy(source, &CWeightEntry::CopyFromWeightEntry);
    case Sport::None: break;
    }
    return nullptr;
}
