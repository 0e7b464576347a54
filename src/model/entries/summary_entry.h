#pragma once

#include "model/entries/entry.h"

/// Sums the trainings of any sports. It is never stored.
class CSummaryEntry : public CEntry
{
public:
    /// The shortest time until a training with an exercise time has been added.
    static constexpr float kNoShortestTime = 1.0e32f;

    CSummaryEntry() : CEntry(Sport::None) {}

    void AddEntry(const CEntry& entry) override;
    /// Also turns the distance field back on.
    void ResetTotals() override;
    /// Whether a ride adds its trip distance, as it does at first, or its ODO distance.
    void SetUseDistanceField(bool use) { m_sums.useDistanceField = use; }

    float GetDistanceIn(Unit unit) const override;
    float GetOdoDistanceIn(Unit unit) const override;
    float GetAccumAltitudeIn(Unit unit) const override;

    float GetLongestTime() const { return m_sums.longestTime; }
    float GetShortestTime() const { return m_sums.shortestTime; }
    /// The exercise time per ride; 0 without rides.
    float GetAverageTime() const;
    int GetSportCount(Sport sport) const { return m_sums.counts[sport]; }

private:
    struct Sums
    {
        double kilometres = 0.0;
        double odoKilometres = 0.0;
        double altitudeMetres = 0.0;
        float longestTime = 0.0f;
        float shortestTime = kNoShortestTime;
        PerSport<int> counts;
        bool useDistanceField = true;
    };

    Sums m_sums;
};
