#pragma once

#include "stats/figures.h"
#include "stats/view_settings.h"

enum class MonthlyMode { Months, Weekdays };

/// The two modes keep their settings apart, but for the sport.
struct MonthlySettings
{
    MonthlyMode mode = MonthlyMode::Months;
    Sport sport = Sport::Bicycle;
    Quantity quantity = Quantity::Distance;
    GraphType graphType = GraphType::Bars;
    bool showMean = false;
    bool showYears = true;

    static MonthlySettings Load(const CValueList& store, MonthlyMode mode);
    void Save(CValueList& store) const;
};

/// A sport's selected entries by month or by weekday. Of the years apart, the latest twelve or seven are shown.
Figures MonthlyFigures(const CDiary& diary, const MonthlySettings& settings);
