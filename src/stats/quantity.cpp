/*
 * Reads a quantity such as distance or time from entries, adds it up by object or by year and
 * slot, and names it for titles and axes. Tallies keep the diary's units, with times in seconds.
 * Plotted turns times into hours, so it belongs at the step from a tally to a chart and must be
 * applied just once.
 */
#include "stats/quantity.h"

#include "util/duration.h"
#include "util/string_table.h"
#include "util/text.h"

bool IsMeasuredIn(Sport sport, Quantity quantity)
{
    // Only cycling has these two. Distance is measured in all sports but weight training, and the
    // times and the count in every sport.
    if (quantity == Quantity::OdoDistance || quantity == Quantity::Altitude)
        return sport == Sport::Bicycle;
    return quantity != Quantity::Distance || sport != Sport::Weight;
}

Quantity NearestMeasuredIn(Sport sport, Quantity quantity)
{
    // The search always ends at Count at the latest, which every sport has, so the result can be
    // dereferenced. That needs Count to stay last in kQuantities. For weight training, Distance
    // leads past OdoDistance to ExerciseTime.
    return *std::ranges::find_if(kQuantities, [&](Quantity q) { return q >= quantity && IsMeasuredIn(sport, q); });
}

double AmountOf(const CEntry& entry, Quantity quantity, const CSetup& setup)
{
    switch (quantity) {
    case Quantity::Distance: return entry.GetDistanceIn(setup.GetUnit(UnitKind::Distance));
    case Quantity::OdoDistance: return entry.GetOdoDistanceIn(setup.GetUnit(UnitKind::Distance));
    case Quantity::ExerciseTime: return entry.GetExerciseTime();
    case Quantity::TotalTime: return entry.GetTotalTime();
    case Quantity::Altitude: return entry.GetAccumAltitudeIn(setup.GetUnit(UnitKind::Height));
    case Quantity::Count: break;
    }
    // Each training counts as 1, so that adding up amounts gives the number of trainings.
    return 1.0;
}

double Plotted(double amount, Quantity quantity)
{
    return IsTime(quantity) ? amount / kSecondsPerHour : amount;
}

std::string QuantityName(Quantity quantity)
{
    return ListItem(TextList::PeriodViews, quantity);
}

std::string QuantityTitle(Quantity quantity, const CEntryList& entries)
{
    // The sport's name is taken from the first entry, so an empty list must be caught before.
    return QuantityName(quantity) + (entries.empty() ? "" : " - " + entries.front().GetSportName());
}

std::string AxisTitle(Quantity quantity, const CSetup& setup, const std::string& ofCount)
{
    if (IsTime(quantity))
        return "Hours";
    if (quantity == Quantity::Count)
        return ofCount;
    return setup.GetUnitName(quantity == Quantity::Altitude ? UnitKind::Height : UnitKind::Distance);
}

std::string EntryCount(int count)
{
    return CountOf(count, "entry", "entries");
}

std::map<Id, Tally> TallyRidesBy(ObjectKind kind, const CDiary& diary, Quantity quantity)
{
    std::map<Id, Tally> tallies;
    for (const CBikeEntry* ride : diary.bikeEntries.GetSelected())
        tallies[ride->GetObjectId(kind)].Add(AmountOf(*ride, quantity, diary.setup));
    return tallies;
}

TalliesByYear TallyByYear(const CDiary& diary, Sport sport, Quantity quantity, int slotCount,
                          int (*slotOf)(CDate, CDate))
{
    TalliesByYear years;
    // The entries come in the order of their dates, so that a year is looked up once for all of its entries.
    CDate yearStart;
    CDate nextYear;
    const auto isInYear = [&](CDate date) { return yearStart <= date && date < nextYear; };
    // Points into the map. Adding further years does not move the vectors already there, so it
    // stays valid.
    std::vector<Tally>* slots = nullptr;
    for (const CEntry* entry : diary.Entries(sport).GetSelected()) {
        const CDate date = entry->GetDate();
        // Looks up the year for the first entry and whenever the date leaves the current year; 1
        // January of the next year already does.
        if (!slots || !isInYear(date)) {
            const int year = date.GetYear();
            yearStart = CDate(1, 1, year);
            nextYear = CDate(1, 1, year + 1);
            // Makes a vector of slotCount empty tallies if the year is new, and otherwise finds
            // the one already there.
            slots = &years.try_emplace(year, slotCount).first->second;
        }
        // A slot outside 0 to slotCount - 1 throws here instead of writing past the end.
        slots->at(slotOf(date, yearStart)).Add(AmountOf(*entry, quantity, diary.setup));
        if (!isInYear(date))
            slots = nullptr; // far beyond the calendar, where the day numbers wrap around
    }
    return years;
}
