#pragma once

#include "model/diary.h"

#include <map>

/// What a view adds up. The numbers are those of the saved settings.
enum class Quantity { Distance, OdoDistance, ExerciseTime, TotalTime, Altitude, Count };

inline constexpr std::array kQuantities = {Quantity::Distance,  Quantity::OdoDistance, Quantity::ExerciseTime,
                                           Quantity::TotalTime, Quantity::Altitude,    Quantity::Count};

constexpr bool IsTime(Quantity quantity)
{
    return quantity == Quantity::ExerciseTime || quantity == Quantity::TotalTime;
}

bool IsMeasuredIn(Sport sport, Quantity quantity);
/// The quantity itself, or else the next one that the sport measures.
Quantity NearestMeasuredIn(Sport sport, Quantity quantity);

/// Of a training, in the diary's units. Times are in seconds.
double AmountOf(const CEntry& entry, Quantity quantity, const CSetup& setup);
/// An amount as charts show it: times in hours.
double Plotted(double amount, Quantity quantity);

std::string QuantityName(Quantity quantity);
/// "Distance - Cycling"; without the sport when it has no entries.
std::string QuantityTitle(Quantity quantity, const CEntryList& entries);
/// The unit of the plotted amounts; `ofCount` for the number of trainings.
std::string AxisTitle(Quantity quantity, const CSetup& setup, const std::string& ofCount = "#");
/// "1 entry", "2 entries".
std::string EntryCount(int count);

/// An amount, and the number of trainings that it comes from.
struct Tally
{
    double amount = 0.0;
    int count = 0;

    void Add(double more) { *this += {more, 1}; }
    Tally& operator+=(const Tally& other)
    {
        amount += other.amount;
        count += other.count;
        return *this;
    }
};

/// The selected rides, by the id of their object of that kind.
std::map<Id, Tally> TallyRidesBy(ObjectKind kind, const CDiary& diary, Quantity quantity);

using TalliesByYear = std::map<int, std::vector<Tally>>;

/// A sport's selected entries, by year and by the slot that `slotOf` finds for their dates and the first day of the
/// year.
TalliesByYear TallyByYear(const CDiary& diary, Sport sport, Quantity quantity, int slotCount,
                          int (*slotOf)(CDate, CDate));
