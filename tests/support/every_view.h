/*
 * Gathers the statistics views in one table, so that a test can loop over them and compute each on
 * the same diary. Each row pairs a name with a lambda that takes only the diary and fills in
 * whatever else the view's function asks for. Most rows load the view's settings from the diary or
 * from its `settings`; the others fix a choice, such as trails or bicycles, or take the last id of
 * a list.
 */
#pragma once

#include "stats/average_speed.h"
#include "stats/by_object.h"
#include "stats/fitness_data.h"
#include "stats/last_maintenance.h"
#include "stats/monthly.h"
#include "stats/per_ride.h"
#include "stats/training_time.h"
#include "stats/usage.h"
#include "stats/weekly.h"
#include "stats/yearly.h"

struct NamedView
{
    const char* name;
    // A plain function pointer, so a row's lambda can capture nothing. Its `auto&` becomes `const
    // CDiary&` here, which gives the view read access only.
    Figures (*compute)(const CDiary&);
};

/// The figures of every statistics view, as it opens on a diary.
inline const NamedView kEveryView[] = {
    {"Weekly", [](auto& diary) { return WeeklyFigures(diary, WeeklySettings::Load(diary)); }},
    {"Monthly",
     [](auto& diary) { return MonthlyFigures(diary, MonthlySettings::Load(diary.settings, MonthlyMode::Months)); }},
    {"Weekday",
     [](auto& diary) { return MonthlyFigures(diary, MonthlySettings::Load(diary.settings, MonthlyMode::Weekdays)); }},
    {"Yearly", [](auto& diary) { return YearlyFigures(diary, YearlySettings::Load(diary.settings)); }},
    {"TrainingTime", [](auto& diary) { return TrainingTimeFigures(diary, TrainingTimeSettings::Load(diary)); }},
    {"TotalMileage", [](auto& diary) { return TotalMileageFigures(diary, {.kind = ObjectKind::Trail}); }},
    {"ByBike", [](auto& diary) { return BikeSummaryFigures(diary, BikeSummarySettings::Load(diary.settings)); }},
    {"Ratings", [](auto& diary) { return RatingsFigures(diary, RatingsSettings::Load(diary.settings)); }},
    {"AverageSpeed", [](auto& diary) { return AverageSpeedFigures(diary, AverageSpeedSettings::Load(diary)); }},
    {"Fitness", [](auto& diary) { return FitnessFigures(diary, FitnessViewSettings::Load(diary)); }},
    {"Correlation", [](auto& diary) { return CorrelationFigures(diary, Correlation::SpeedByDistance); }},
    {"HeartRates", [](auto& diary) { return HrmFigures(diary, HrmViewSettings::Load(diary.settings)); }},
    {"LastMaintenance",
     [](auto& diary) { return LastMaintenanceFigures(diary, MaintObjectType::Bike, diary.bikes.GetLastId()); }},
    {"EquipmentUsage", [](auto& diary) { return EquipmentUsageFigures(diary, diary.equipment.GetLastId()); }},
    {"ObjectUsage", [](auto& diary) { return ObjectUsageFigures(diary, Sport::Bicycle); }},
};
