#pragma once

#include "stats/figures.h"
#include "stats/view_settings.h"

struct WeeklySettings
{
    Sport sport = Sport::Bicycle;
    Quantity quantity = Quantity::OdoDistance;
    GraphType graphType = GraphType::Bars;
    bool showMean = false;
    int year = 0;

    static WeeklySettings Load(const CDiary& diary);
    void Save(CValueList& store) const;
    /// A year outside those of the sport's entries becomes that of the first selected one.
    void InitYearRange(const CDiary& diary);
};

/// One year of a sport's selected entries, week by week.
Figures WeeklyFigures(const CDiary& diary, const WeeklySettings& settings);
