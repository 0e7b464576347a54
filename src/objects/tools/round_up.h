#pragma once

#include <cmath>

/// The smallest whole number not below the value, which may be a hair too high for having been computed in binary.
inline double RoundUp(double value)
{
    constexpr double kTolerance = 1e-6;
    return std::ceil(value - kTolerance);
}
