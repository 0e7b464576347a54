#pragma once

#include "model/diary.h"
#include "util/table.h"

/// Which objects the control panel lists.
struct ObjectListing
{
    /// As the user last left the panel.
    static ObjectListing Load(const CDiary& diary);
    /// That kind and sport, with the user's last filter.
    static ObjectListing Preset(const CDiary& diary, ObjectKind kind, Sport sport);
    void Save(CDiary& diary) const;

    /// Moves on to the kind's first sport, if it has sports and the current one is not among them.
    void FitSportToKind(const CDiary& diary);

    ObjectKind kind = ObjectKind::Bike;
    /// Stays as it was while the kind is one that all sports share.
    Sport sport = Sport::Bicycle;
    bool activeOnly = false;
    Id selectedId = 0;
};

struct ObjectRow
{
    Id id;
    Cells cells; ///< The name, a dash unless it is active today, the number of uses and an arrow at the default.
};

/// How many objects of the kind and sport there are, filter aside.
std::size_t CountListable(const CDiary& diary, const ObjectListing& listing);
std::vector<ObjectRow> ListObjects(const CDiary& diary, const ObjectListing& listing);
