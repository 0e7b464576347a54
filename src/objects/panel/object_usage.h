#pragma once

#include "model/diary.h"

#include <unordered_map>

// How the entries of all sports, selected or not, use the objects. A weight-training type counts once for each set.

/// By id, in one pass over the entries. An object that is not used is left out.
std::unordered_map<Id, int> CountUsesOfAll(const CDiary& diary, ObjectKind kind);
int CountUses(const CDiary& diary, const CKadzObject& object);
std::optional<Sport> FindFirstSportUsing(const CDiary& diary, const CKadzObject& object);
/// Selects the entries that use the object, and no others.
void SelectEntriesUsing(CEntryList& entries, const CKadzObject& object);
/// Destroys the object, and has every entry that used it use the replacement, or with 0 nothing.
void DeleteObject(CDiary& diary, const CKadzObject& object, Id replacement);
