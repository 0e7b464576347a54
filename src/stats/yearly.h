#pragma once

#include "stats/figures.h"
#include "stats/view_settings.h"

struct YearlySettings
{
    static constexpr int kDays = 366;

    Sport sport = Sport::Bicycle;
    Quantity quantity = Quantity::OdoDistance;
    /// The days of the year that are shown, from 1 to `kDays`.
    int startDay = 1;
    int endDay = kDays;

    static YearlySettings Load(const CValueList& store);
    void Save(CValueList& store) const;
};

/// A curve for each year, which adds up a sport's selected entries from 1 January on.
Figures YearlyFigures(const CDiary& diary, const YearlySettings& settings);
