#pragma once

#include "model/diary.h"

struct ServiceableObject
{
    Id id;
    std::string text; ///< Its name, and what it is mounted on.
};

/// The objects of that type that are in use, and `also` even when it is disabled.
std::vector<ServiceableObject> ListServiceableObjects(const CDiary& diary, MaintObjectType type, Id also);
