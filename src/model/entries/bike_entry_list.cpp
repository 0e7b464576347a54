/*
 * Answers questions about bikes, wheels, tires and cyclo-computers by walking over the rides,
 * without keeping any result between calls. The searches by date count on the list being in date
 * order: one stops at the first ride that is too late, another walks backwards from the newest,
 * and the check for clashing odometer readings looks at the nearest rides on either side.
 */
#include "model/entries/bike_entry.h"

int CBikeEntryList::CountWheelUse(Id wheelId, WheelPosition position) const
{
    return CountIf([=](const CBikeEntry& ride) { return ride.GetWheelId(position) == wheelId; });
}

int CBikeEntryList::CountTireUse(Id tireId) const
{
    // A ride with the same tire at the front and at the back counts once.
    return CountIf([=](const CBikeEntry& ride) { return ride.UsesTire(tireId); });
}

bool CBikeEntryList::HasDuplicate(Id entryId, CDate date, Id bikeId, float exerciseTime, float totalTime,
                                  float distance, Unit unit) const
{
    return HasSimilarEntry(entryId, date, {ObjectKind::Bike, bikeId, exerciseTime, totalTime, distance, unit});
}

bool CBikeEntryList::HasOverlappingOdo(Id bikeId, Id entryId, float odoBefore, float odoAfter, CDate date) const
{
    if (odoAfter < odoBefore || !HasOdoHistoryAfter(bikeId, date))
        return false;
    // A new ride has no neighbours in the list yet, so later rides of the bike are enough for a
    // possible clash.
    if (entryId == 0)
        return true;
    const CBikeEntry* ride = FindById(entryId);
    if (!ride || (odoBefore == 0.0f && odoAfter == 0.0f))
        return false;
    // Readings left as they were are not reported, even if they clash with a neighbour's.
    const bool unchanged = ride->GetOdo(OdoReading::Before) == odoBefore && ride->GetOdo(OdoReading::After) == odoAfter;
    return !unchanged && OverlapsNeighbours(bikeId, *ride, odoBefore, odoAfter);
}

/// Whether the bike's readings start anywhere, first or after a reset, and its rides go on past the date.
bool CBikeEntryList::HasOdoHistoryAfter(Id bikeId, CDate date) const
{
    constexpr float kAboveAnyReading = 10'000'000.0f;
    // Higher than a real reading, so that the bike's first ride, ending at 120 for example,
    // already counts as a start. Once set, the flag stays set.
    float previous = kAboveAnyReading;
    bool started = false;
    for (const CBikeEntry& ride : *this) {
        if (ride.GetBikeId() != bikeId)
            continue;
        started = started || ride.GetOdo(OdoReading::After) < previous;
        if (started && ride.GetDate() > date)
            return true;
        previous = ride.GetOdo(OdoReading::After);
    }
    return false;
}

bool CBikeEntryList::OverlapsNeighbours(Id bikeId, const CBikeEntry& ride, float odoBefore, float odoAfter) const
{
    const auto isOfBike = [bikeId](const CBikeEntry& other) { return other.GetBikeId() == bikeId; };
    // Compares addresses, so the ride must be an element of this list and not a copy; otherwise
    // the step past it below would leave the list.
    const auto place = std::find_if(begin(), end(), [&](const CBikeEntry& other) { return &other == &ride; });

    const auto none = std::reverse_iterator(begin());
    // A reverse iterator made from a place points to the element before it, so the ride itself is
    // skipped.
    const auto previous = std::find_if(std::reverse_iterator(place), none, isOfBike);
    // If the ride before ended at 1000, a start at 990 clashes and a start at 1000 does not.
    if (previous != none && previous->GetOdo(OdoReading::After) > odoBefore)
        return true;
    const auto next = std::find_if(place + 1, end(), isOfBike);
    // If no ride of the bike follows, the one that HasOdoHistoryAfter found past the date is this
    // ride or an earlier one, so the date asked about lies before the ride's present date.
    return next == end() || next->GetOdo(OdoReading::Before) < odoAfter;
}

float CBikeEntryList::GetLastOdo(Id computerId, Id bikeId, std::optional<CDate> date, OdoReading reading,
                                 Unit unit) const
{
    float highest = 0.0f;
    // Earlier than the rides to come, so the search cannot end before one ride has counted.
    CDate newest(1, 1, 1900);
    // True once a ride older than the newest day shows that the search is over.
    const auto search = [&](Id (CBikeEntry::*getId)() const, Id id) {
        for (const CBikeEntry& ride : Reversed()) {
            if ((ride.*getId)() != id)
                continue;
            if (ride.GetDate() < newest)
                return true;
            if (date && ride.GetDate() > *date)
                continue;
            // Several rides of the newest day may count, and the highest reading wins whatever
            // their order within the day.
            highest = std::max(highest, ride.GetOdoIn(reading, unit));
            newest = ride.GetDate();
        }
        // Also reached when the rides run out on the newest day. The search by bike then goes on
        // from the highest reading and the day found so far.
        return false;
    };
    if (computerId == 0 || !search(&CBikeEntry::GetComputerId, computerId))
        search(&CBikeEntry::GetBikeId, bikeId);
    return highest;
}

float CBikeEntryList::GetUsageAt(CDate date, Id objectId, MaintObjectType type, Unit unit) const
{
    double usage = 0.0;
    for (const CBikeEntry& ride : *this) {
        if (ride.GetDate() > date)
            break;
        // A reading replaces the one before, while distances add up. After rides of 30, 50 and 60
        // that end at 100, 150 and 210, the bike gives 210 and a wheel used on all three gives
        // 140.
        if (type == MaintObjectType::Bike && ride.GetBikeId() == objectId)
            usage = ride.GetOdoIn(OdoReading::After, unit);
        else if ((type == MaintObjectType::Wheel && ride.UsesWheel(objectId)) ||
                 (type == MaintObjectType::Tire && ride.UsesTire(objectId)))
            usage += ride.GetDistanceIn(unit);
    }
    return static_cast<float>(usage);
}

float CBikeEntryList::GetTotalUsedDistance(Id bikeId, Unit unit) const
{
    double total = 0.0;
    for (const CBikeEntry& ride : *this)
        if (ride.GetBikeId() == bikeId)
            total += ride.GetUsedDistanceIn(unit);
    return static_cast<float>(total);
}

std::pair<float, float> CBikeEntryList::GetTotalUsedDistanceBeforeAndWith(Id bikeId, const CBikeEntry& ride,
                                                                          Unit unit) const
{
    // Each sum adds in the list's order, as it would without the other.
    double before = 0.0;
    double with = 0.0;
    for (const CBikeEntry& other : *this) {
        if (other.GetBikeId() != bikeId)
            continue;
        const float distance = other.GetUsedDistanceIn(unit);
        with += distance;
        // The ride is recognised by its address, so a copy would leave both sums equal. With rides
        // of 10, 20 and 30 and the second one passed in, the result is 40 and 60.
        if (&other != &ride)
            before += distance;
    }
    return {static_cast<float>(before), static_cast<float>(with)};
}
