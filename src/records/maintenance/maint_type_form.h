#pragma once

#include "model/diary.h"

/// A maintenance type as its editor shows it.
struct MaintTypeForm
{
    MaintTypeForm(const CMaintType& type, const CAccountClassList& classes);
    void StoreTo(CMaintType& type) const;

    std::string name;
    Id accountClassId; ///< 0 also for a class that is gone.
    bool showDistance;
    std::string description;
};

/// Whether an entry of the log or a schedule names the type.
bool IsMaintTypeInUse(const CDiary& diary, const CMaintType& type);
