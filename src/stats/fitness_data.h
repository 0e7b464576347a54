#pragma once

#include "model/diary.h"
#include "stats/figures.h"

/// The numbers are those of the saved settings, and the places in `TextList::FitnessViews`.
enum class FitnessView {
    RestingRate,
    Weight,
    AnaerobicThreshold,
    VO2Max,
    BodyFat,
    BloodPressure,
    Cholesterol,
    Arms,
    Thighs,
    Calves,
    Chest,
    Waist,
    Hips
};

struct FitnessViewSettings
{
    FitnessView view = FitnessView::RestingRate;
    bool showMean = false;
    bool showSymbols = false;
    CDate from;
    CDate to;

    static FitnessViewSettings Load(const CDiary& diary);
    void Save(CValueList& store) const;
    /// Sets the range to that of all records.
    void ViewAll(const CFitnessList& records);
};

/// The views for which some record has a value.
std::vector<FitnessView> MeasuredFitnessViews(const CDiary& diary);

/// One measurement, or a pair of them, over time.
Figures FitnessFigures(const CDiary& diary, const FitnessViewSettings& settings);
