/*
 * Maps a kind of object to the diary's list for it; the single switch serves both the const and
 * the mutable lookup, and the search by id.
 */
#include "model/records/serviced_objects.h"

const CBaseNameList* FindServicedObjects(const CDiary& diary, MaintObjectType kind)
{
    switch (kind) {
    case MaintObjectType::Bike: return &diary.bikes;
    case MaintObjectType::Wheel: return &diary.wheels;
    case MaintObjectType::Tire: return &diary.tires;
    case MaintObjectType::Computer: return &diary.computers;
    default: return nullptr;
    }
}

CBaseNameList* FindServicedObjects(CDiary& diary, MaintObjectType kind)
{
    // Without `std::as_const` this overload would call itself forever. The cast is allowed because
    // `diary` itself is not const.
    return const_cast<CBaseNameList*>(FindServicedObjects(std::as_const(diary), kind));
}

const CBaseName* FindServicedObject(const CDiary& diary, MaintObjectType kind, Id id)
{
    const CBaseNameList* objects = FindServicedObjects(diary, kind);
    return objects ? objects->FindById(id) : nullptr;
}
