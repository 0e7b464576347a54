#pragma once

#include "model/diary.h"

#include <bitset>

/// A set of rides, by their ids, as a usage editor works on it.
using RideMarks = std::bitset<std::numeric_limits<Id>::max() + 1>;

RideMarks MarkSelectedRides(const CBikeEntryList& rides);

// Rides name their wheels and tires, so storing the usage of one takes the marked rides away from any other.
RideMarks GetWheelUsage(const CBikeEntryList& rides, const CWheel& wheel);
void StoreWheelUsage(CBikeEntryList& rides, const CWheel& wheel, const RideMarks& marks);
RideMarks GetTireUsage(const CBikeEntryList& rides, Id tireId, WheelPosition position);
void StoreTireUsage(CBikeEntryList& rides, Id tireId, WheelPosition position, const RideMarks& marks);

// Cyclo-computers and equipment keep their rides themselves.
RideMarks GetUsage(const CBikeEntryList& rides, const CIDBitArray& usage);
void StoreUsage(const CBikeEntryList& rides, CIDBitArray& usage, const RideMarks& marks);
