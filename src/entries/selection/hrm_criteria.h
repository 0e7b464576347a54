#pragma once

#include "entries/selection/criteria.h"

/// Where the heart rate was, seen from the target zone. It names the zone in messages and its fields in the dialog.
inline constexpr std::array<const char*, 3> kHrmZoneNames = {"over", "within", "under"};

/// The ranges of the heart-rate criterion, which a diary remembers from one use to the next.
struct HrmCriteria
{
    static constexpr int kHighestRate = 299;
    static constexpr Range<float> kAnyShare = {0.0f, 100.0f};

    static HrmCriteria Load(const CValueList& settings);
    void Store(CValueList& settings) const;

    Range<int> averageRate = {0, kHighestRate};
    Range<int> recoveryRate = {0, kHighestRate};
    /// In the order of `kHrmZoneNames`; per cent of the three times' sum, or seconds.
    std::array<Range<float>, kHrmZoneNames.size()> zones = {kAnyShare, kAnyShare, kAnyShare};
    bool includeIrregular = false;
    bool ignoreZones = false;
    bool percentages = true;
};

Criterion ByHeartRate(const HrmCriteria& criteria);

/// The criteria in their dialog, where the zones' bounds are texts.
struct HrmForm
{
    explicit HrmForm(const HrmCriteria& criteria);

    /// For a change between percentages and times, after which the old bounds mean nothing.
    void ClearZones();
    /// Rewrites a readable time in its usual form.
    void Tidy(std::string& bound) const;
    /// Zones that are ignored cannot be edited, and so are not refused.
    Verdict Check() const;
    HrmCriteria GetCriteria() const;

    HrmCriteria values; ///< But for the zones.
    std::array<Range<std::string>, kHrmZoneNames.size()> zoneTexts;

private:
    std::string Format(float bound) const;
    std::optional<float> Parse(std::string bound) const;
    Verdict CheckZones() const;
};
