#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>

/// Drops the fraction like a cast, but is defined for every value that a file may hold: 0 for NaN, else the nearest.
template <std::integral Integer = int>
Integer Truncate(double value)
{
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return static_cast<Integer>(std::max(value, static_cast<double>(Limits::min())));
}

/// The quotient, or 0 where there is nothing to divide by.
inline double Ratio(double dividend, double divisor)
{
    return divisor != 0.0 ? dividend / divisor : 0.0;
}

inline float RoundToTenths(float value)
{
    return static_cast<float>(std::round(value * 10.0) / 10.0);
}
