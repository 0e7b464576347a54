#pragma once

#include "model/base_list.h"

// The default ratings, maintenance types and account classes each come in a file that holds a version and one list.

/// Replaces the list's records. Throws `CArchiveError`, which leaves the list empty.
void LoadListFile(CBaseList& list, ByteView file);
Bytes StoreListFile(CBaseList& list);
