#pragma once

#include "model/diary.h"
#include "reports/frame/report_text.h"

// The blocks that several reports print about a training. Values are in the diary's units.

/// "12.5 km", for a value that is in the diary's unit of that kind.
std::string WithUnit(double value, const CSetup& setup, UnitKind kind, int decimals = 1);
/// "Bike", "Training type".
std::string LabelOf(ObjectKind kind);

/// Names the entry's object of that kind; writes nothing when there is none.
void WriteObjectRefLine(CReportText& out, const CDiary& diary, const CEntry& entry, ObjectKind kind);
/// The weekday, date, start time and week.
void WriteEntryHeader(CReportText& out, const CSetup& setup, const CEntry& entry);
/// The exercise time and the total time.
void WriteEntryDurations(CReportText& out, const CEntry& entry);
/// The durations and the sleep.
void WriteEntryTimes(CReportText& out, const CEntry& entry);
void WriteEntryTemperature(CReportText& out, const CSetup& setup, const CEntry& entry);
/// Nothing for an entry without times in the zones.
void WriteEntryHrmBlock(CReportText& out, const CEntry& entry);
/// Nothing for a training that was no race.
void WriteEntryRaceResults(CReportText& out, const CEntry& entry);

/// How far a training went, in the diary's unit, and how long it took.
struct TrailEnd
{
    float distance = 0.0f;
    float time = 0.0f;
};

/// With an end, a training's passing times and speeds; without, just where a trail's checkpoints are.
void WriteEntryCheckpoints(CReportText& out, const CSetup& setup, std::span<const CTrailCheckPoint> checkPoints,
                           int indent, std::optional<TrailEnd> end = {});
