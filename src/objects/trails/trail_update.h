#pragma once

#include "model/diary.h"

// Entries take their distance and altitude from their trail. These carry a trail's new value into old entries.

enum class TrailMeasure { Altitude, Length };

enum class UpdateScope {
    Relevant, ///< The selected rides on the trail that still have its old value.
    Selected  ///< All selected rides, on whichever trail.
};

/// Whether `other` is within half a per cent of `value`.
bool IsSameMeasure(float value, float other);

/// The old value is in the trail's unit. Returns the number of rides changed.
int UpdateRides(CBikeEntryList& rides, const CTrail& trail, TrailMeasure measure, float oldValue, UpdateScope scope);

/// For a running or ski trail: changes its entries of the old length, selected or not, and returns their number.
int UpdateDistances(CDiary& diary, const CTrail& trail, float oldLength);
