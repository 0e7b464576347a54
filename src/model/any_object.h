#pragma once

#include "platform/archive.h"

/// Reads a list of tagged objects, each of any class that the program knows, and drops them.
void SkipObjectList(CArchive& ar);
