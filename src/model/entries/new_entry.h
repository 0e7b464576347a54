#pragma once

#include "model/entries/entry.h"

#include <memory>

/// An empty entry of the sport's class; null for no sport.
std::unique_ptr<CEntry> CreateEntry(Sport sport);

/// A new training that starts from the values of an earlier one, as far as its sport copies them.
std::unique_ptr<CEntry> CreateEntryFrom(const CEntry& source);
