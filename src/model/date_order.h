/*
 * Collects pointers to the wanted records of a list, in the list's own order or reversed.
 */
#pragma once

#include "model/base.h"

#include <algorithm>
#include <vector>

/// Which way round the records of a list that is kept by date are shown.
enum class DateOrder { Ascending, Descending };

// The pointers refer into the list, so they must not outlive its records.
template <class List, class Predicate>
auto RecordsInOrder(const List& list, DateOrder order, Predicate isWanted)
{
    std::vector<const typename List::value_type*> records;
    records.reserve(list.size());
    for (const auto& record : list)
        if (isWanted(record))
            records.push_back(&record);
    // Nothing is sorted: the list must already ascend by date, and records of equal date are
    // reversed too.
    if (order == DateOrder::Descending)
        std::ranges::reverse(records);
    return records;
}

template <class List>
auto AllInOrder(const List& list, DateOrder order)
{
    return RecordsInOrder(list, order, [](const CBase&) { return true; });
}

template <class List>
auto SelectedInOrder(const List& list, DateOrder order)
{
    return RecordsInOrder(list, order, [](const CBase& record) { return record.IsSelected(); });
}
