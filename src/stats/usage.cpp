#include "stats/usage.h"

#include "model/entries/summary_entry.h"
#include "model/equipment/carrier.h"
#include "util/date_text.h"
#include "util/number_text.h"
#include "util/text.h"

namespace {

/// A row for each entry, begun with the running number, the date and the time.
void AddEntryRows(Table& table, const auto& entries, const auto& addDistances)
{
    CDate date;
    std::string dateText; // worded once for all entries of a day, as it is most of the work
    for (const auto* entry : entries) {
        if (std::exchange(date, entry->GetDate()) != entry->GetDate())
            dateText = FormatDate(date);
        Cells& row = table.rows.emplace_back();
        row.reserve(table.columns.size());
        row.push_back(std::to_string(table.rows.size()));
        row.push_back(dateText);
        row.push_back(FormatSeconds(entry->GetExerciseTime()));
        addDistances(row, *entry);
    }
    table.rows.emplace_back();
}

Cells TotalRow(const CEntry& total, Unit unit)
{
    return {"", "Total:", FormatSeconds(total.GetExerciseTime()), FormatNumber(total.GetDistanceIn(unit), -2)};
}

std::string UsedDistanceText(const CEntry& entry, Unit unit)
{
    if (const auto* ride = dynamic_cast<const CBikeEntry*>(&entry))
        return FormatNumber(ride->GetUsedDistanceIn(unit), -2);
    return entry.GetSport() == Sport::Weight ? "" : FormatNumber(entry.GetDistanceIn(unit), -2);
}

} // namespace

CEquipmentRides::CEquipmentRides(const CBikeEntryList& rides)
{
    m_rides.reserve(rides.size());
    for (const CBikeEntry& ride : rides)
        m_rides.emplace_back(ride.GetId(), &ride);
}

std::vector<const CBikeEntry*> CEquipmentRides::Find(const CEquipment& item) const
{
    std::vector<const CBikeEntry*> found;
    for (const auto& [id, ride] : m_rides)
        if (item.IsUsedBy(id))
            found.push_back(ride);
    return found;
}

EquipmentUsage CEquipmentRides::GetUsage(const CEquipment& item) const
{
    EquipmentUsage usage{Find(item), {}};
    for (const CBikeEntry* ride : usage.rides)
        usage.total.AddBikeEntry(*ride);
    return usage;
}

std::vector<CBikeEntry> CEquipmentRides::SumUses(std::span<const CEquipment* const> items) const
{
    std::vector<CBikeEntry> totals(items.size());
    for (const auto& [id, ride] : m_rides) {
        for (std::size_t index = 0; index < items.size(); ++index)
            if (items[index]->IsUsedBy(id))
                totals[index].AddBikeEntry(*ride);
    }
    return totals;
}

std::string NameWithCarrier(const CDiary& diary, const CEquipment& item)
{
    const CBaseName* carrier = FindCarrier(diary, item);
    if (!carrier)
        return item.GetName();
    return item.GetName() + (item.IsConditional() ? " @[?]" : " @") + carrier->GetName();
}

Figures EquipmentUsageFigures(const CDiary& diary, Id equipmentId)
{
    Table table{.columns = {{"#", Align::Left, 400},
                            {"Date", Align::Right, 1900},
                            {"Time", Align::Right, 1300},
                            {"Dst.", Align::Right, 1100},
                            {"ODO", Align::Right, 1100}},
                .fixedColumns = 1,
                .endsInTotal = true};
    const CEquipment* item = diary.equipment.FindById(equipmentId);
    if (!item)
        return {.table = table};

    const Unit unit = diary.setup.GetUnit(UnitKind::Distance);
    const EquipmentUsage usage = CEquipmentRides(diary.bikeEntries).GetUsage(*item);
    AddEntryRows(table, usage.rides, [unit](Cells& row, const CBikeEntry& ride) {
        row.push_back(FormatNumber(ride.GetDistanceIn(unit), -2));
        row.push_back(FormatNumber(ride.GetOdoDistanceIn(unit), -1));
    });
    Cells total = TotalRow(usage.total, unit);
    total.push_back(FormatNumber(usage.total.GetOdoDistanceSumIn(unit), -1));
    table.rows.push_back(usage.rides.empty() ? Cells{"", "Not used"} : total);
    return {.table = std::move(table), .summary = CountOf(usage.rides.size(), "record") + " shown"};
}

Figures ObjectUsageFigures(const CDiary& diary, Sport sport)
{
    Table table{.columns = {{"#", Align::Left, 450},
                            {"Date", Align::Right, 2000},
                            {"Time", Align::Right, 1300},
                            {"Dst.", Align::Right, 1100}},
                .fixedColumns = 1,
                .endsInTotal = true};
    const Unit unit = diary.setup.GetUnit(UnitKind::Distance);
    CSummaryEntry total;
    AddEntryRows(table, diary.Entries(sport).GetSelected(), [&](Cells& row, const CEntry& entry) {
        row.push_back(UsedDistanceText(entry, unit));
        total.AddEntry(entry);
    });
    table.rows.push_back(TotalRow(total, unit));
    return {.table = std::move(table), .summary = Printf("No. of entries: %d", total.GetCount())};
}
