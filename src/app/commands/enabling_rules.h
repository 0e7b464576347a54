#pragma once

#include "model/diary.h"

class CKadzDoc;

/// What the enabling rules read. It is worked out once after each command, so that no rule walks the entries.
struct CommandState
{
    /// Without a document, the diary is an empty one.
    CommandState(const CKadzDoc* doc, bool faqAvailable);

    const CKadzDoc* doc;
    const CDiary& diary;
    bool faqAvailable;
    int selectedRides;
    bool hasSelectedEntries = false;
    bool hasHeartRates = false;
    bool hasRaceResults = false;
};

/// The list is not empty.
template <auto list>
bool Has(const CommandState& state)
{
    return !(state.diary.*list).empty();
}

template <auto list>
bool HasSelectedRidesAnd(const CommandState& state)
{
    return state.selectedRides > 0 && Has<list>(state);
}

bool Always(const CommandState& state);
bool HasFaq(const CommandState& state);
bool HasDocument(const CommandState& state);
bool IsModified(const CommandState& state);
bool IsWritable(const CommandState& state);
bool HasUserData(const CommandState& state);
bool HasPersonalInfo(const CommandState& state);
bool HasObjects(const CommandState& state);
bool HasAccounts(const CommandState& state);
/// Entries of any sport but weight training.
bool HasDistanceEntries(const CommandState& state);
bool HasEntries(const CommandState& state);
bool HasSelectedEntries(const CommandState& state);
bool HasSelectedRides(const CommandState& state);
bool HasTrailsAndRides(const CommandState& state);
bool HasFitnessAndTraining(const CommandState& state);
bool CanMerge(const CommandState& state);
bool CanAttachWheels(const CommandState& state);
bool CanAttachEquipment(const CommandState& state);
bool CanAddRide(const CommandState& state);
bool CanDefineGoals(const CommandState& state);
bool CanCompareBikes(const CommandState& state);
bool CanCompareYears(const CommandState& state);
bool CanShowHeartRates(const CommandState& state);
bool CanShowRaces(const CommandState& state);
