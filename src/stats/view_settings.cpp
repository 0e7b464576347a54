/*
 * Turns saved numbers back into choices that a view can show, whatever the store holds.
 */
#include "stats/view_settings.h"

Quantity LoadQuantity(const CValueList& store, SettingKey key, Quantity fallback, Sport sport)
{
    return NearestMeasuredIn(sport, LoadWithin(store, key, kQuantities.front(), kQuantities.back(), fallback));
}

GraphType LoadGraphType(const CValueList& store, SettingKey key)
{
    // The default 0 is no graph type, so a missing setting ends as Bars, just like an unknown
    // number.
    const auto saved = static_cast<GraphType>(store.GetInt(key, 0));
    const bool isKnown = saved == GraphType::Bars3D || saved == GraphType::Line || saved == GraphType::LogLine;
    return isKnown ? saved : GraphType::Bars;
}
