/*
 * Turns the use of a part into a set of marked rides for editing, and writes the edited set back.
 * Wheel and tire use is stored in the rides, so storing it changes them. Other use lives in a bit
 * array of ride ids, and there the rides are only read.
 */
#include "objects/equipment/ride_usage.h"

#include "model/equipment/carrier.h"

namespace {

// Ids without a ride in the list stay unmarked.
template <class Predicate>
RideMarks MarkRides(const CBikeEntryList& rides, Predicate isMarked)
{
    RideMarks marks;
    for (const CBikeEntry& ride : rides)
        marks[ride.GetId()] = isMarked(ride);
    return marks;
}

/// What a ride names in the place where it has named `present`.
Id PartAfterEditing(Id present, Id edited, bool marked)
{
    // When part 7 is edited, a marked ride gets 7 whatever it had. An unmarked ride with 7 goes to
    // 0, and an unmarked ride with 4 keeps 4.
    if (marked)
        return edited;
    return present == edited ? 0 : present;
}

} // namespace

RideMarks MarkSelectedRides(const CBikeEntryList& rides)
{
    return MarkRides(rides, [](const CBikeEntry& ride) { return ride.IsSelected(); });
}

RideMarks GetWheelUsage(const CBikeEntryList& rides, const CWheel& wheel)
{
    const WheelPosition position = PositionOf(wheel);
    return MarkRides(rides, [&](const CBikeEntry& ride) { return ride.GetWheelId(position) == wheel.GetId(); });
}

void StoreWheelUsage(CBikeEntryList& rides, const CWheel& wheel, const RideMarks& marks)
{
    // Only the ride's wheel at this position is read and replaced; the one at the other position
    // stays.
    const WheelPosition position = PositionOf(wheel);
    for (CBikeEntry& ride : rides)
        ride.SetWheelId(PartAfterEditing(ride.GetWheelId(position), wheel.GetId(), marks[ride.GetId()]), position);
}

RideMarks GetTireUsage(const CBikeEntryList& rides, Id tireId, WheelPosition position)
{
    return MarkRides(rides, [=](const CBikeEntry& ride) { return ride.GetTireId(position) == tireId; });
}

void StoreTireUsage(CBikeEntryList& rides, Id tireId, WheelPosition position, const RideMarks& marks)
{
    for (CBikeEntry& ride : rides)
        ride.SetTireId(PartAfterEditing(ride.GetTireId(position), tireId, marks[ride.GetId()]), position);
}

RideMarks GetUsage(const CBikeEntryList& rides, const CIDBitArray& usage)
{
    return MarkRides(rides, [&](const CBikeEntry& ride) { return usage.IsSet(ride.GetId()); });
}

void StoreUsage(const CBikeEntryList& rides, CIDBitArray& usage, const RideMarks& marks)
{
    // Clearing first removes unmarked rides, and also ids whose rides are no longer in the list.
    usage.ClearAll();
    for (const CBikeEntry& ride : rides)
        if (marks[ride.GetId()])
            usage.SetBit(ride.GetId(), true);
}
