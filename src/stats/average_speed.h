#pragma once

#include "model/diary.h"
#include "stats/figures.h"

/// The numbers of both enums are those of the saved settings, and the places in the lists of their names.
enum class SpeedView { WeeklySummary, SingleTraining };
enum class SpeedRange { FirstQuarter, SecondQuarter, ThirdQuarter, FourthQuarter, WholeYear };

struct AverageSpeedSettings
{
    SpeedView view = SpeedView::WeeklySummary;
    SpeedRange range = SpeedRange::FirstQuarter; ///< Of the weekly summary.
    int year = 0;

    static AverageSpeedSettings Load(const CDiary& diary);
    void Save(CValueList& store) const;
};

/// The mean of the average speeds of a year's selected rides, by week or by day. Rides without a speed are left out.
Figures AverageSpeedFigures(const CDiary& diary, const AverageSpeedSettings& settings);
