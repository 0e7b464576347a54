#pragma once

#include "model/equipment/carrier.h"
#include "stats/figures.h"

struct EquipmentUsage
{
    std::vector<const CBikeEntry*> rides;
    CBikeEntry total; ///< Their accumulator.
};

/// Finds the rides of any number of pieces of equipment, for as long as the list does not change.
///
/// It goes by the pieces' sets of ids: asking every ride whether it had each piece would be most of the work of a
/// report on many pieces.
class CEquipmentRides
{
public:
    explicit CEquipmentRides(const CBikeEntryList& rides);

    /// Oldest first, selected or not.
    std::vector<const CBikeEntry*> Find(const CEquipment& item) const;
    EquipmentUsage GetUsage(const CEquipment& item) const;
    /// The accumulators of many pieces at once, each as `GetUsage` makes it. Each ride is fetched only once, which with
    /// many pieces costs far less than fetching it again for each.
    std::vector<CBikeEntry> SumUses(std::span<const CEquipment* const> items) const;

    /// Calls `use` with the id and the ride of each ride of the piece, oldest first.
    template <class Use>
    void ForEachUse(const CEquipment& item, Use use) const
    {
        for (const std::uint32_t place : PlacesOf(item))
            use(m_ids[place], *m_rides[place]);
    }

private:
    /// Where the piece's rides are in the list, in the list's order.
    std::vector<std::uint32_t> PlacesOf(const CEquipment& item) const;

    /// Calls `visit` with the place of each ride of the piece, in no particular order.
    template <class Visit>
    void ForEachPlace(const CEquipment& item, Visit visit) const
    {
        item.GetUsage().ForEachId([&](Id id) {
            for (std::uint32_t index = m_firstOfId[id]; index < m_firstOfId[id + 1]; ++index)
                visit(m_placesById[index]);
        });
    }

    /// By place. The ids lie apart, for the lists of many pieces read them again and again, and the rides seldom.
    std::vector<Id> m_ids;
    std::vector<const CBikeEntry*> m_rides;
    /// The places of the rides with an id are `m_placesById[m_firstOfId[id]]` up to those of the next id: one place,
    /// unless a damaged diary gave two rides the same id.
    std::vector<std::uint32_t> m_firstOfId;
    std::vector<std::uint32_t> m_placesById;
};

/// "Lamp @Racer", or "Lamp @[?]Racer" when the attachment is conditional.
std::string NameWithCarrier(const CDiary& diary, const CEquipment& item);

/// The rides with one piece of equipment. Without one the table has no rows.
Figures EquipmentUsageFigures(const CDiary& diary, Id equipmentId);
/// The selected entries of a sport, which the caller has made the uses of one object.
Figures ObjectUsageFigures(const CDiary& diary, Sport sport);
