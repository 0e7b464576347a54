#pragma once

#include "model/equipment/carrier.h"
#include "stats/figures.h"

struct EquipmentUsage
{
    std::vector<const CBikeEntry*> rides;
    CBikeEntry total; ///< Their accumulator.
};

/// Finds the rides of any number of pieces of equipment, for as long as the list does not change.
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
        for (const auto& [id, ride] : m_rides)
            if (item.IsUsedBy(id))
                use(id, *ride);
    }

private:
    /// The ids lie side by side: fetching every ride again for each piece would be most of the work.
    std::vector<std::pair<Id, const CBikeEntry*>> m_rides;
};

/// "Lamp @Racer", or "Lamp @[?]Racer" when the attachment is conditional.
std::string NameWithCarrier(const CDiary& diary, const CEquipment& item);

/// The rides with one piece of equipment. Without one the table has no rows.
Figures EquipmentUsageFigures(const CDiary& diary, Id equipmentId);
/// The selected entries of a sport, which the caller has made the uses of one object.
Figures ObjectUsageFigures(const CDiary& diary, Sport sport);
