#pragma once

#include "model/base.h"

#include <vector>

/// The select groups that an entry joins when it is stored. Some may have been deleted by then.
struct GroupChoice
{
    std::vector<Id> groupIds;
    bool clearOld = false; ///< The entry first leaves the groups that it is in.
};
