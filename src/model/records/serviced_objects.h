#pragma once

#include "model/diary.h"

/// The diary's objects of that kind; null for `General`, and for a kind that is none.
const CBaseNameList* FindServicedObjects(const CDiary& diary, MaintObjectType kind);
CBaseNameList* FindServicedObjects(CDiary& diary, MaintObjectType kind);
/// Null when there is no such object.
const CBaseName* FindServicedObject(const CDiary& diary, MaintObjectType kind, Id id);
