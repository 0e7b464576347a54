#pragma once

#include "model/diary.h"
#include "reports/frame/report_text.h"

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
