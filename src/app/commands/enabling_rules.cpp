/*
 * Answers whether each command is available, from a snapshot of the open document. The
 * CommandState constructor walks the diary's entry lists and stores a selection count and three
 * flags; the rules then read these, test lists for emptiness or build on one another. The diary
 * itself is held by reference, so a state must be rebuilt after the entries or their selection
 * change, or the stored values and the live lists disagree.
 */
#include "app/commands/enabling_rules.h"

#include "app/document/kadz_doc.h"

namespace {

const CDiary& DiaryOf(const CKadzDoc* doc)
{
    // Static because CommandState keeps the returned reference beyond this call. Rules can read
    // the diary without a null check.
    static const CDiary empty;
    return doc ? *doc : empty;
}

template <auto... lists>
bool HasAll(const CommandState& state)
{
    return (Has<lists>(state) && ...);
}

template <auto... lists>
bool HasAny(const CommandState& state)
{
    return (Has<lists>(state) || ...);
}

} // namespace

// selectedRides is counted through the diary member, so diary must stay declared before it:
// members are initialized in declaration order.
CommandState::CommandState(const CKadzDoc* doc, bool faqAvailable)
    : doc(doc), diary(DiaryOf(doc)), faqAvailable(faqAvailable), selectedRides(diary.bikeEntries.CountSelected())
{
    for (const Sport sport : kSports) {
        const CEntryList& entries = diary.Entries(sport);
        // Once a flag is true, || skips the remaining lists for it.
        hasSelectedEntries = hasSelectedEntries || entries.GetFirstSelected();
        if (sport != Sport::Weight) {
            hasHeartRates = hasHeartRates || entries.HasHrmData();
            hasRaceResults = hasRaceResults || entries.HasRaceResults();
        }
    }
}

bool Always(const CommandState&)
{
    return true;
}

bool HasFaq(const CommandState& state)
{
    return state.faqAvailable;
}

bool HasDocument(const CommandState& state)
{
    return state.doc != nullptr;
}

bool IsModified(const CommandState& state)
{
    return state.doc && state.doc->IsModified();
}

bool IsWritable(const CommandState& state)
{
    return state.doc && !state.doc->IsReadOnly();
}

bool HasUserData(const CommandState& state)
{
    return state.doc && !state.doc->IsEmpty();
}

bool HasPersonalInfo(const CommandState& state)
{
    return state.diary.personal.has_value();
}

bool HasObjects(const CommandState& state)
{
    return HasAny<&CDiary::bikes, &CDiary::trails, &CDiary::trainingTypes, &CDiary::ratings, &CDiary::roadConditions,
                  &CDiary::weatherTypes>(state);
}

bool HasAccounts(const CommandState& state)
{
    return HasAll<&CDiary::accounts, &CDiary::accountClasses>(state);
}

bool HasDistanceEntries(const CommandState& state)
{
    return HasAny<&CDiary::bikeEntries, &CDiary::runningEntries, &CDiary::skiEntries, &CDiary::swimmingEntries>(state);
}

bool HasEntries(const CommandState& state)
{
    return HasDistanceEntries(state) || Has<&CDiary::weightEntries>(state);
}

bool HasSelectedEntries(const CommandState& state)
{
    return state.hasSelectedEntries;
}

bool HasSelectedRides(const CommandState& state)
{
    return state.selectedRides > 0;
}

bool HasTrailsAndRides(const CommandState& state)
{
    return HasAll<&CDiary::trails, &CDiary::bikeEntries>(state);
}

bool HasFitnessAndTraining(const CommandState& state)
{
    return Has<&CDiary::fitness>(state) && HasDistanceEntries(state);
}

bool CanMerge(const CommandState& state)
{
    return IsWritable(state) && HasUserData(state);
}

bool CanAttachWheels(const CommandState& state)
{
    return IsWritable(state) && HasAll<&CDiary::bikes, &CDiary::wheels>(state);
}

bool CanAttachEquipment(const CommandState& state)
{
    return IsWritable(state) && Has<&CDiary::equipment>(state) &&
           HasAny<&CDiary::bikes, &CDiary::tires, &CDiary::wheels>(state);
}

bool CanAddRide(const CommandState& state)
{
    // Trails and training types must include one for cycling: five running trails and no bicycle
    // trail fail here, though the trail list is not empty.
    return IsWritable(state) && HasAll<&CDiary::bikes, &CDiary::ratings>(state) &&
           state.diary.trails.CountBySport(Sport::Bicycle) > 0 &&
           state.diary.trainingTypes.CountBySport(Sport::Bicycle) > 0;
}

bool CanDefineGoals(const CommandState& state)
{
    return IsWritable(state) && HasAll<&CDiary::bikes, &CDiary::trails, &CDiary::trainingTypes>(state);
}

bool CanCompareBikes(const CommandState& state)
{
    // Counts the bikes in the diary, not those used by the selected rides.
    return HasSelectedRides(state) && state.diary.bikes.size() >= 2;
}

bool CanCompareYears(const CommandState& state)
{
    const CBikeEntryList& rides = state.diary.bikeEntries;
    // The selection test comes first because front() and back() need a non-empty list. They take
    // the first and last ride of the whole list, selected or not: 2019 and 2021 give true, 2020
    // and 2020 false.
    return HasSelectedRides(state) && rides.front().GetDate().GetYear() != rides.back().GetDate().GetYear();
}

bool CanShowHeartRates(const CommandState& state)
{
    return HasSelectedRides(state) && state.hasHeartRates;
}

bool CanShowRaces(const CommandState& state)
{
    return HasSelectedRides(state) && state.hasRaceResults;
}
