#pragma once

#include "stats/figures.h"
#include "stats/view_settings.h"

// The views that divide the selected rides among objects.

struct TotalMileageSettings
{
    ObjectKind kind = ObjectKind::Bike;
    bool showAll = false; ///< Also the objects that no selected ride has used.
};

Figures TotalMileageFigures(const CDiary& diary, const TotalMileageSettings& settings);

struct BikeSummarySettings
{
    Quantity quantity = Quantity::Distance;
    int decimals = 2; ///< Of distances and altitudes.

    static BikeSummarySettings Load(const CValueList& store);
    void Save(CValueList& store) const;
};

Figures BikeSummaryFigures(const CDiary& diary, const BikeSummarySettings& settings);

struct RatingsSettings
{
    Quantity quantity = Quantity::Distance;

    static RatingsSettings Load(const CValueList& store);
    void Save(CValueList& store) const;
};

/// A bar for each rating, in the order of their values.
Figures RatingsFigures(const CDiary& diary, const RatingsSettings& settings);
