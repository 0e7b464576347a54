#pragma once

#include "model/diary.h"
#include "stats/figures.h"
#include "stats/periods.h"

/// The numbers of both enums are those of the saved settings.
enum class TimeGraph { Stacked, StackedPercent, Stacked3D, StackedPercent3D, Lines };
enum class TimeRange { Months, Weeks, FirstQuarter, SecondQuarter, ThirdQuarter, FourthQuarter };

enum class TimeKind { Elapsed, Exercise };

struct TrainingTimeSettings
{
    TimeGraph graph = TimeGraph::Stacked;
    PerSport<bool> included{{true, true, true, true, true}};
    TimeRange range = TimeRange::Months;
    int year = 0;
    TimeKind time = TimeKind::Exercise;

    static TrainingTimeSettings Load(const CDiary& diary);
    void Save(CValueList& store) const;
};

/// From the first training of any sport to the last; this year in a diary without one.
YearSpan YearsOfTraining(const CDiary& diary);

/// The time of every entry of a year, selected or not, by sport and by month or week.
Figures TrainingTimeFigures(const CDiary& diary, const TrainingTimeSettings& settings);
