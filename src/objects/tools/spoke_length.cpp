/*
 * Judges the spoke lengths that a wheel's geometry yields and prints them; one range test decides
 * both whether the wheel is possible and whether a length or a dash is shown.
 */
#include "objects/tools/spoke_length.h"

#include "util/text.h"

namespace {

constexpr double kLongestSpoke = 99999.9;

bool IsSpokeLength(double length)
{
    // A NaN fails both comparisons and so counts as no length.
    return length >= 0.0 && length <= kLongestSpoke;
}

} // namespace

bool DoesPatternFit(const SpokeGeometry& geometry)
{
    return geometry.crossPattern == 0.0 || geometry.spokeCount == 0.0 || geometry.crossPattern < geometry.spokeCount;
}

bool IsPossibleWheel(const SpokeGeometry& geometry)
{
    // The smaller hub is tested for being negative and the larger against the rim, which covers
    // both sides: hubs of 40 and 60 in a rim of 50 fail through the 60.
    const auto [smallHub, largeHub] = std::minmax(geometry.leftHubDiameter, geometry.rightHubDiameter);
    return DoesPatternFit(geometry) && std::min({geometry.rimDiameter, smallHub, geometry.spokeHoleDiameter}) >= 0.0 &&
           (geometry.rimDiameter == 0.0 || largeHub < geometry.rimDiameter) &&
           IsSpokeLength(geometry.GetSpokeLength(WheelSide::Left)) &&
           IsSpokeLength(geometry.GetSpokeLength(WheelSide::Right));
}

std::string FormatSpokeLength(const SpokeGeometry& geometry, WheelSide side)
{
    const double length = geometry.GetSpokeLength(side);
    return IsSpokeLength(length) ? Printf("%5.1f mm", length) : "-";
}
