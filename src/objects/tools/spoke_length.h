#pragma once

#include "model/equipment/wheel.h"

/// Whether a spoke crosses fewer spokes than there are. A number that is still 0 fits any other.
bool DoesPatternFit(const SpokeGeometry& geometry);
/// Whether a wheel could be built to the measures. Those that are still 0 do not count against it.
bool IsPossibleWheel(const SpokeGeometry& geometry);
/// "294.6 mm", or a dash for what no spoke could measure.
std::string FormatSpokeLength(const SpokeGeometry& geometry, WheelSide side);
