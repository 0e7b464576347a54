/*
 * Lists the diary entries that used a piece of equipment or another object and ends each list in a
 * row of sums. For equipment, CEquipmentRides sorts the places of the rides by id once; Find and
 * GetUsage then turn a piece's ids into places, mark these as bits and read them back in the
 * list's order. The index keeps pointers to the rides, so it must be built anew when the list
 * changes. ObjectUsageFigures needs no index: it takes the entries that the caller has selected
 * and sums them while their rows are added.
 */
#include "stats/usage.h"

#include "model/entries/summary_entry.h"
#include "model/equipment/carrier.h"
#include "util/date_text.h"
#include "util/number_text.h"
#include "util/text.h"

#include <algorithm>
#include <numeric>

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
        // The new row is already in the table, so the numbers start at 1.
        row.push_back(std::to_string(table.rows.size()));
        row.push_back(dateText);
        row.push_back(FormatSeconds(entry->GetExerciseTime()));
        addDistances(row, *entry);
    }
    // The blank row sets the entries apart from the row of sums, which the callers append next.
    table.rows.emplace_back();
}

Cells TotalRow(const CEntry& total, Unit unit)
{
    return {"", "Total:", FormatSeconds(total.GetExerciseTime()), FormatNumber(total.GetDistanceIn(unit), -2)};
}

// A ride shows its used distance, which may differ from the distance ridden; a weight entry leaves
// the cell blank instead of showing a zero.
std::string UsedDistanceText(const CEntry& entry, Unit unit)
{
    if (const auto* ride = dynamic_cast<const CBikeEntry*>(&entry))
        return FormatNumber(ride->GetUsedDistanceIn(unit), -2);
    return entry.GetSport() == Sport::Weight ? "" : FormatNumber(entry.GetDistanceIn(unit), -2);
}

} // namespace

// There is one slot for each possible id and one more behind the largest, so that the end of an
// id's places can be read at id + 1 without a special case.
CEquipmentRides::CEquipmentRides(const CBikeEntryList& rides)
    : m_firstOfId(std::size_t{std::numeric_limits<Id>::max()} + 2), m_placesById(rides.size())
{
    // The places sorted by id, as a counting sort lays them out.
    m_ids.reserve(rides.size());
    m_rides.reserve(rides.size());
    for (const CBikeEntry& ride : rides) {
        m_ids.push_back(ride.GetId());
        m_rides.push_back(&ride);
        // Counted one slot too far on purpose: after the running sum, a slot holds how many rides
        // have a smaller id. Ids 5, 3, 5 count 1 at slot 4 and 2 at slot 6, which sums to 0 at 3,
        // 1 at 4 and 5, and 3 at 6; the places by id become 1, 0, 2.
        ++m_firstOfId[ride.GetId() + 1];
    }
    std::partial_sum(m_firstOfId.begin(), m_firstOfId.end(), m_firstOfId.begin());
    // A copy, because the loop below moves each start forward as it fills in places, while
    // m_firstOfId must keep the starts for later lookups.
    std::vector<std::uint32_t> next(m_firstOfId.begin(), m_firstOfId.end() - 1);
    for (std::uint32_t place = 0; place < m_ids.size(); ++place)
        m_placesById[next[m_ids[place]]++] = place;
}

std::vector<std::uint32_t> CEquipmentRides::PlacesOf(const CEquipment& item) const
{
    // Marked in a set of places, which then gives them in order, as sorting them would not: the ids of a list need
    // not grow with its dates.
    constexpr std::size_t kPlacesInAWord = std::numeric_limits<std::uint64_t>::digits;
    // Rounded up to whole words: 65 rides need (65 + 63) / 64 = 2.
    std::vector<std::uint64_t> marks((m_rides.size() + kPlacesInAWord - 1) / kPlacesInAWord);
    ForEachPlace(item, [&marks](std::uint32_t place) {
        marks[place / kPlacesInAWord] |= std::uint64_t{1} << (place % kPlacesInAWord);
    });
    std::vector<std::uint32_t> places;
    for (std::size_t word = 0; word < marks.size(); ++word) {
        // Each round takes the lowest set bit and then clears it, so the places come out
        // ascending. Place 70 was marked as bit 6 of word 1 and returns as 1 * 64 + 6.
        for (std::uint64_t bits = marks[word]; bits != 0; bits &= bits - 1)
            places.push_back(static_cast<std::uint32_t>(word * kPlacesInAWord + std::countr_zero(bits)));
    }
    return places;
}

std::vector<const CBikeEntry*> CEquipmentRides::Find(const CEquipment& item) const
{
    std::vector<const CBikeEntry*> found;
    ForEachUse(item, [&found](Id, const CBikeEntry& ride) { found.push_back(&ride); });
    return found;
}

EquipmentUsage CEquipmentRides::GetUsage(const CEquipment& item) const
{
    EquipmentUsage usage{Find(item), {}};
    for (const CBikeEntry* ride : usage.rides)
        usage.total.AddBikeEntry(*ride);
    return usage;
}

// The totals stand in the order of the items, and a piece without rides keeps an untouched
// accumulator. With 130 pieces there are three passes, of 64, 64 and 2; piece 70 is bit 6 of the
// second. No pointer in the span may be null.
std::vector<CBikeEntry> CEquipmentRides::SumUses(std::span<const CEquipment* const> items) const
{
    // Ride by ride, for a large diary does not fit in the processor's cache, and for a batch of pieces at a time: which
    // of them each ride had is a word of bits, and a word for each ride fits in the cache.
    constexpr std::size_t kBatch = std::numeric_limits<std::uint64_t>::digits;
    std::vector<CBikeEntry> totals(items.size());
    std::vector<std::uint64_t> batchOfPlace(m_rides.size());
    for (std::size_t first = 0; first < items.size(); first += kBatch) {
        // Without this, the pieces of this batch would also be given the rides of the batch
        // before.
        std::ranges::fill(batchOfPlace, 0);
        for (std::size_t bit = 0; bit < std::min(kBatch, items.size() - first); ++bit) {
            ForEachPlace(*items[first + bit],
                         [&, bit](std::uint32_t place) { batchOfPlace[place] |= std::uint64_t{1} << bit; });
        }
        for (std::size_t place = 0; place < m_rides.size(); ++place) {
            for (std::uint64_t bits = batchOfPlace[place]; bits != 0; bits &= bits - 1)
                totals[first + std::countr_zero(bits)].AddBikeEntry(*m_rides[place]);
        }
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
    // The index is gone after this statement, but the usage stays valid, as its pointers lead to
    // the rides in the diary's list.
    const EquipmentUsage usage = CEquipmentRides(diary.bikeEntries).GetUsage(*item);
    AddEntryRows(table, usage.rides, [unit](Cells& row, const CBikeEntry& ride) {
        row.push_back(FormatNumber(ride.GetDistanceIn(unit), -2));
        row.push_back(FormatNumber(ride.GetOdoDistanceIn(unit), -1));
    });
    Cells total = TotalRow(usage.total, unit);
    total.push_back(FormatNumber(usage.total.GetOdoDistanceSumIn(unit), -1));
    // The message takes the place of the sums, so the table still ends in a closing row.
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
    // The callback also feeds the total, so the closing row can be made only after this call.
    AddEntryRows(table, diary.Entries(sport).GetSelected(), [&](Cells& row, const CEntry& entry) {
        row.push_back(UsedDistanceText(entry, unit));
        total.AddEntry(entry);
    });
    table.rows.push_back(TotalRow(total, unit));
    return {.table = std::move(table), .summary = Printf("No. of entries: %d", total.GetCount())};
}
