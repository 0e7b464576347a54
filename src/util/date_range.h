#pragma once

#include "util/date.h"
#include "util/message_box.h"

/// Refuses a period whose fields "from" and "to" could not be read, or that ends before it begins.
inline Verdict CheckDateRange(CDate from, CDate to)
{
    if (!from.IsSet() || !to.IsSet())
        return Refusal{from.IsSet() ? "to" : "from", Msg::ErrorReadingDate, BoxIcon::Information};
    if (to < from)
        return Refusal{"from", Msg::FromToDateMismatch, BoxIcon::Information};
    return std::nullopt;
}
