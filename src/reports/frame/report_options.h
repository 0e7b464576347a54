#pragma once

#include "model/date_order.h"
#include "model/diary.h"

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
