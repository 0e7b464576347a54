#pragma once

#include "model/record_list.h"
#include "model/sport.h"

/// The date that a new entry starts with.
enum class ApplyDate : std::uint8_t { Off, Today, CalendarDate };

/// How the odometer reading after a new ride is proposed.
enum class OdoMode : std::uint16_t { FromDistance = 4, Estimate = 5, None = 6 };

/// The checks that one sport's entry dialog runs, and the values that a new entry starts with. Its id is the sport.
class CEntryOptions : public CBase
{
public:
    static constexpr std::string_view kClassName = "CEntryOptions";

    explicit CEntryOptions(Sport sport = Sport::None);
    /// Unlike the ids of other records, the sport is copied.
    CEntryOptions(const CEntryOptions& other) : CEntryOptions(other.GetSport()) { *this = other; }
    CEntryOptions& operator=(const CEntryOptions&) = default;

    Sport GetSport() const { return static_cast<Sport>(GetId()); }

    void Serialize(CArchive& ar) override;
    void Export(CExportWriter& out) const override;

    bool checkTemperature = true;
    bool checkOdoValues = false;
    bool checkOdoOverlap = false;
    bool checkDuplicates = false;
    bool checkFutureDate = false;
    bool checkHrmTime = true;
    bool checkHrmType = true;

    bool allowComma = false;
    ApplyDate applyDate = ApplyDate::Off;
    bool applyOdo = false;
    OdoMode odoMode = OdoMode::None;
    bool protectedCheckpoints = false;
    bool useRoadCondition = false;
    bool useWeather = false;
    bool addToDefaultGroup = false;
    bool showEquipmentUsage = false;
    bool setTimeRequired = true;
};

/// The entry options of the five sports.
class CEntryOptionList : public CRecordList<CEntryOptions>
{
public:
    /// Adds the sport's defaults unless it has options already; for no sport, does so for all five.
    void EnsureSport(Sport sport);

    /// A sport for which the file held no options has its defaults.
    CEntryOptions Get(Sport sport) const;
    /// Stores the options as those of their sport.
    void Set(const CEntryOptions& options);

protected:
    /// The ids are the sports.
    bool HandsOutIds() const override { return false; }
};
