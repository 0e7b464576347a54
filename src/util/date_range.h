#pragma once

#include "util/date.h"
#include "util/message_box.h"

/// Refuses a period whose fields "from" and "to" could not be read, or that ends before it begins.
inline Verdict CheckDateRange(CDate from, CDate to, BoxIcon icon = BoxIcon::Information,
                              Msg unreadable = Msg::ErrorReadingDate)
{
    if (!from.IsSet() || !to.IsSet())
        return Refusal{from.IsSet() ? "to" : "from", unreadable, icon};
    if (to < from)
        return Refusal{"from", Msg::FromToDateMismatch, icon};
    return std::nullopt;
}
