#pragma once

#include "model/settings/personal.h"
#include "util/table.h"

/// In beats per minute.
struct HeartRateLimits
{
    int maximum;
    int resting;

    bool operator==(const HeartRateLimits&) const = default;
};

/// Training heart rates from 100 % down to 5 % of effort, by three methods. Two of them need the owner's age.
Table AdviseHeartRates(const CPersonal& owner, HeartRateLimits limits);
