#pragma once

#include "model/diary.h"
#include "util/message_box.h"

/// The dates and amounts of the account records that the browser and the report show.
struct AccountFilter
{
    /// As it was last applied to the diary, or else just wide enough for all its records.
    explicit AccountFilter(const CDiary& diary);
    /// Selects exactly the records that pass, and keeps the filter in the diary's settings.
    void ApplyTo(CDiary& diary) const;

    CDate from;
    CDate to;
    bool allDates;
    AmountRange amounts;
    bool allAmounts;
};

Verdict CheckFilterDates(const AccountFilter& filter);
/// Asks about a high limit that no cost can be below.
Verdict CheckFilterAmounts(const AccountFilter& filter);
