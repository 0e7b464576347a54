#pragma once

#include "util/range.h"

/// The bounds of the training-time criterion, as they are typed.
struct TimeRangeForm
{
    std::string min;
    std::string max;

    Verdict Check() const;
    /// Only for a form that passed the check.
    Range<float> GetSeconds() const;
};

/// The seconds that a typed time stands for: 0 for an empty text, none for one that cannot be read.
std::optional<float> ReadSeconds(std::string_view text);
