#pragma once

#include "model/diary.h"
#include "reports/frame/report_text.h"

#include <map>

using Rides = std::vector<const CBikeEntry*>;

/// Only years that have any, each with its rides in the list's order.
std::map<int, Rides> SelectedRidesByYear(const CBikeEntryList& rides);
CBikeEntry SumOf(const Rides& rides);

template <class Predicate>
Rides RidesWhere(const Rides& rides, Predicate test)
{
    Rides chosen;
    std::ranges::copy_if(rides, std::back_inserter(chosen), test);
    return chosen;
}

/// The entries by the id of their object of that kind, in the order given.
template <class Entry>
std::unordered_map<Id, std::vector<const Entry*>> GroupByObject(const std::vector<const Entry*>& entries,
                                                                ObjectKind kind)
{
    std::unordered_map<Id, std::vector<const Entry*>> groups;
    for (const Entry* entry : entries)
        groups[entry->GetObjectId(kind)].push_back(entry);
    return groups;
}

/// The rides by each id that `ids` gives them, in the order given: what `RidesWhere` gives for each id, in a single
/// pass over the rides, which matters when a large diary does not fit in the processor's cache. A ride that gives an id
/// twice is in its group once.
template <class Ids>
std::unordered_map<Id, Rides> GroupRidesBy(const Rides& rides, Ids ids)
{
    std::unordered_map<Id, Rides> groups;
    for (const CBikeEntry* ride : rides) {
        for (const Id id : ids(*ride))
            if (Rides& group = groups[id]; group.empty() || group.back() != ride)
                group.push_back(ride);
    }
    return groups;
}

/// Empty for an id that is in no group.
inline const Rides& GroupOf(const std::unordered_map<Id, Rides>& groups, Id id)
{
    static const Rides kNone;
    const auto found = groups.find(id);
    return found == groups.end() ? kNone : found->second;
}

/// What an accumulator of rides has come to, in the diary's units.
struct RideTotals
{
    RideTotals(const CBikeEntry& sums, const CSetup& setup);

    float exerciseTime;
    float totalTime;
    float distance;
    float odoDistance;
    float altitude;
    float speed;
    int count;
};

/// The table that the yearly and the weekday report share.
inline constexpr ReportColumn kTotalsColumns[] = {{10, Align::Left}, {14}, {12}, {10}, {10}, {12}, {6}};

void WriteTotalsHead(CReportText& out, std::string_view label);
void WriteTotalsRow(CReportText& out, const Piece& label, const RideTotals& totals);
