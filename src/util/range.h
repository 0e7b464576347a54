#pragma once

#include "util/message_box.h"

/// Both bounds are included.
template <class Value>
struct Range
{
    Value min{};
    Value max{};

    bool Contains(const auto& value) const { return value >= min && value <= max; }

    /// Refuses a maximum below the minimum, blaming the field of the maximum.
    Verdict CheckOrder(std::string_view subject, std::string field, BoxIcon icon) const
    {
        if (max < min)
            return Refusal{std::move(field), Message(Msg::MaxBelowMin, subject), icon};
        return std::nullopt;
    }
};
