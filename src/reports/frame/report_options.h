#pragma once

#include "model/diary.h"

enum class DateOrder { Ascending, Descending };
/// What the schedule report tells of a schedule: its interval, or whether it is due.
enum class ScheduleContents { Data, Status };

/// What the user chose for a report. A report reads only what its dialog offers; which records it covers is told by
/// their selected flags.
struct ReportOptions
{
    DateOrder order = DateOrder::Ascending;
    bool summary = false;
    bool printNotes = false;
    bool weeklySums = false;
    bool monthlySums = false;
    /// What the yearly report measures the other years by.
    int referenceYear = CDate::Today().GetYear();
    /// The period of the maintenance report, both days included. A missing `to` leaves it open.
    CDate from{0U};
    CDate to;
    ScheduleContents scheduleContents = ScheduleContents::Data;
    bool sortByClass = false;
};

/// The records of a list that is kept by date.
template <class List>
auto AllInOrder(const List& list, DateOrder order)
{
    std::vector<const typename List::value_type*> records;
    records.reserve(list.size());
    for (const auto& record : list)
        records.push_back(&record);
    if (order == DateOrder::Descending)
        std::ranges::reverse(records);
    return records;
}

template <class List>
auto SelectedInOrder(const List& list, DateOrder order)
{
    auto records = AllInOrder(list, order);
    std::erase_if(records, [](const CBase* record) { return !record->IsSelected(); });
    return records;
}
