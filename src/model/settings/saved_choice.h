#pragma once

#include "model/date_order.h"
#include "model/settings/value_list.h"
#include "model/sport.h"

/// A saved number or enum value, or the fallback when it is missing or lies outside `lowest` to `highest`.
template <class T>
T LoadWithin(const CValueList& store, SettingKey key, T lowest, T highest, T fallback)
{
    const int saved = store.GetInt(key, static_cast<int>(fallback));
    return saved >= static_cast<int>(lowest) && saved <= static_cast<int>(highest) ? static_cast<T>(saved) : fallback;
}

/// The sport that a dialog was left on; the bicycle when the setting names none.
inline Sport LoadSport(const CValueList& store, SettingKey key)
{
    return LoadWithin(store, key, kSports.front(), kSports.back(), Sport::Bicycle);
}

template <class Enum>
void SaveEnum(CValueList& store, SettingKey key, Enum value)
{
    store.SetInt(key, static_cast<int>(value));
}

inline DateOrder LoadDateOrder(const CValueList& store, SettingKey key, DateOrder fallback)
{
    return store.GetBool(key, fallback == DateOrder::Ascending) ? DateOrder::Ascending : DateOrder::Descending;
}

inline void SaveDateOrder(CValueList& store, SettingKey key, DateOrder order)
{
    store.SetBool(key, order == DateOrder::Ascending);
}
