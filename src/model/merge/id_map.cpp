/*
 * Translates source ids into target ids, with a table for each list. Tables are keyed by the
 * list's address, so lists must not move meanwhile.
 */
#include "model/merge/id_map.h"

void CIdMap::Add(const CBaseList& sourceList, Id oldId, Id newId)
{
    if (oldId != 0)
        m_newIds[&sourceList].try_emplace(oldId, newId);
}

Id CIdMap::MapId(const CBaseList& sourceList, Id oldId) const
{
    const auto list = m_newIds.find(&sourceList);
    if (list == m_newIds.end())
        return 0;
    const auto record = list->second.find(oldId);
    return record == list->second.end() ? 0 : record->second;
}
