#pragma once

#include "model/base_list.h"

/// The ids that the records of a merge's source have in its target, for each of the source's lists.
class CIdMap
{
public:
    /// As in a list, id 0 names no record, and an id that occurs twice names the first.
    void Add(const CBaseList& sourceList, Id oldId, Id newId);
    /// 0 for a record that was deleted, or whose list is not merged.
    Id MapId(const CBaseList& sourceList, Id oldId) const;

private:
    std::unordered_map<const CBaseList*, std::unordered_map<Id, Id>> m_newIds;
};
