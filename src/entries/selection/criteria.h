#pragma once

#include "model/diary.h"
#include "util/range.h"

/// Tells whether a training entry matches.
using Criterion = std::function<bool(const CEntry&)>;

/// What entries can be selected on.
enum class CriterionKind {
    Gear, ///< The bike, the shoe or the ski.
    Trail,
    TrainingType,
    Rating,
    Weather,
    RoadCondition,
    Date,
    Weekday,
    Time,
    Distance,
    Speed,
    Altitude,
    HeartRate,
    Text,
    Equipment,
    Wheel,
    Tire
};

enum class TimeMeasure { Exercise, Elapsed };
enum class DistanceMeasure { Trip, Odo };

/// Whether the sport's entries have such a value, and the diary has something to choose from.
bool IsCriterionAvailable(const CDiary& diary, Sport sport, CriterionKind kind);
/// `ObjectKind::None` for swimming and weight training.
ObjectKind GetGearKind(Sport sport);
/// "shoe" for running, "ski" for skiing, else "bike".
std::string GetGearNoun(Sport sport);

Criterion ByDate(Range<CDate> dates);
Criterion ByYear(int year);
/// 1 for Monday to 7 for Sunday.
Criterion ByWeekday(const std::vector<int>& weekdays);
Criterion ByTime(Range<float> seconds, TimeMeasure measure);
Criterion ByDistance(Range<float> distances, Unit unit, DistanceMeasure measure);
Criterion BySpeed(Range<float> speeds, Unit unit);
Criterion ByAltitude(Range<float> altitudes, Unit unit);
/// The id 0 stands for no object. A weight training has the training types of all its sets.
Criterion ByObjects(ObjectKind kind, const std::vector<Id>& ids);
/// None for a bad pattern.
std::optional<Criterion> ByText(std::string_view pattern);

// These match rides only.

/// Must not outlive the equipment.
Criterion ByEquipment(const CEquipmentList& equipment, const std::vector<Id>& ids);
Criterion ByWheels(const std::vector<Id>& ids, WheelPosition position);
Criterion ByTires(const std::vector<Id>& ids);
