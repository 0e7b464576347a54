/*
 * Writes a trail's length or altitude into entries and counts those it changes. The trail must
 * already hold its new value, while the caller passes the old one to recognise entries by.
 * Matching is done in the trail's unit, writing in the entry's own.
 */
#include "objects/trails/trail_update.h"

#include "util/number_text.h"

namespace {

bool HasOldValue(const CEntry& entry, const CTrail& trail, TrailMeasure measure, float oldValue)
{
    const float value = measure == TrailMeasure::Altitude ? entry.GetAccumAltitudeIn(trail.GetAltitudeUnit())
                                                          : entry.GetDistanceIn(trail.GetDistanceUnit());
    return entry.GetTrailId() == trail.GetId() && IsSameMeasure(value, oldValue);
}

} // namespace

bool IsSameMeasure(float value, float other)
{
    // Converting between units can leave small differences that an exact comparison would take for
    // another value. 100 and 100.4 count as the same, 100 and 101 do not.
    constexpr double kTolerance = 0.005;
    return CompareFloats(value, other, kTolerance) == 0;
}

int UpdateRides(CBikeEntryList& rides, const CTrail& trail, TrailMeasure measure, float oldValue, UpdateScope scope)
{
    int updated = 0;
    for (CBikeEntry& ride : rides) {
        // Both scopes need the ride to be selected; the old value matters only for Relevant.
        if (!ride.IsSelected() || (scope == UpdateScope::Relevant && !HasOldValue(ride, trail, measure, oldValue)))
            continue;
        if (measure == TrailMeasure::Altitude)
            ride.SetAltitude(trail.GetAccumAltitudeIn(ride.GetUnit(UnitKind::Height)));
        else
            ride.SetTripDistance(trail.GetLengthIn(ride.GetUnit(UnitKind::Distance)));
        ride.Touch();
        ++updated;
    }
    return updated;
}

int UpdateDistances(CDiary& diary, const CTrail& trail, float oldLength)
{
    int updated = 0;
    for (CEntry& entry : diary.Entries(trail.GetSport())) {
        if (!HasOldValue(entry, trail, TrailMeasure::Length, oldLength))
            continue;
        // The cast throws std::bad_cast for an entry of another type, so the sport must be one
        // whose entries are distance entries.
        dynamic_cast<CDistanceEntry&>(entry).SetDistance(trail.GetLengthIn(entry.GetUnit(UnitKind::Distance)));
        entry.Touch();
        ++updated;
    }
    return updated;
}
