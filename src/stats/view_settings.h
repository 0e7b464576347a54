#pragma once

#include "model/settings/saved_choice.h"
#include "stats/quantity.h"

/// The graphs that the weekly and monthly views offer. The numbers are those of the saved settings.
enum class GraphType { Bars = 3, Bars3D = 4, Line = 6, LogLine = 7 };

/// One that the sport measures.
Quantity LoadQuantity(const CValueList& store, SettingKey key, Quantity fallback, Sport sport = Sport::Bicycle);
GraphType LoadGraphType(const CValueList& store, SettingKey key);
