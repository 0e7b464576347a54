#pragma once

#include "model/diary.h"
#include "stats/figures.h"

// The views that plot a point for each selected ride.

/// In the order of `TextList::CorrelationViews`.
enum class Correlation { SpeedByDistance, HeartRateBySpeed };

/// Of the rides that have both values.
Figures CorrelationFigures(const CDiary& diary, Correlation correlation);

/// The numbers are those of the saved settings.
enum class HrmValue { Average, Recovery, Max, End };

struct HrmViewSettings
{
    HrmValue value = HrmValue::Average;
    bool showBestFit = false;
    bool showSymbols = false;

    static HrmViewSettings Load(const CValueList& store);
    void Save(CValueList& store) const;
};

/// "Average rate", "Max heart rate".
std::string HrmValueName(HrmValue value);

/// Of the rides that have heart-rate data, over time.
Figures HrmFigures(const CDiary& diary, const HrmViewSettings& settings);
