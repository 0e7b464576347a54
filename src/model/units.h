#pragma once

#include <cstdint>
#include <string>

/// Records keep the unit that their values were entered in, and convert when they are read.
enum class Unit : std::uint8_t { Imperial = 0, Metric = 1 };

enum class UnitKind {
    Distance,
    Height,
    Speed,
    Temperature,
    Weight,
    Width,
    DistanceTitle ///< The distance unit again, named by a long word with a capital.
};

/// A file may hold any byte for a unit; all but 0 are metric.
constexpr bool IsMetric(Unit unit)
{
    return unit != Unit::Imperial;
}

/// In single precision, as the values are stored.
float Convert(UnitKind kind, float value, Unit from, Unit to);

/// "km", "mph", "deg. C". Only heights have a long form.
std::string GetUnitName(UnitKind kind, Unit unit, bool longForm = false);
