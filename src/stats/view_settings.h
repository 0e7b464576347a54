#pragma once

#include "model/settings/value_list.h"
#include "stats/quantity.h"

/// The graphs that the weekly and monthly views offer. The numbers are those of the saved settings.
enum class GraphType { Bars = 3, Bars3D = 4, Line = 6, LogLine = 7 };

/// A saved number or enum value, or the fallback when it is missing or lies outside `lowest` to `highest`.
template <class T>
T LoadWithin(const CValueList& store, SettingKey key, T lowest, T highest, T fallback)
{
    const int saved = store.GetInt(key, static_cast<int>(fallback));
    return saved >= static_cast<int>(lowest) && saved <= static_cast<int>(highest) ? static_cast<T>(saved) : fallback;
}

template <class Enum>
void SaveEnum(CValueList& store, SettingKey key, Enum value)
{
    store.SetInt(key, static_cast<int>(value));
}

Sport LoadSport(const CValueList& store, SettingKey key);
/// One that the sport measures.
Quantity LoadQuantity(const CValueList& store, SettingKey key, Quantity fallback, Sport sport = Sport::Bicycle);
GraphType LoadGraphType(const CValueList& store, SettingKey key);
