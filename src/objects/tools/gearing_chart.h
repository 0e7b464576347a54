#pragma once

#include "model/diary.h"
#include "util/chart.h"
#include "util/table.h"

/// How the gearing chart is drawn. Diaries store the numbers of these values.
struct GraphOptions
{
    enum class Type : std::uint16_t { Bars3D, Line, Area };
    enum class Bars : std::uint16_t { Vertical, Horizontal };
    enum class Lines : std::uint16_t { Plain, WithSymbols };

    explicit GraphOptions(const CValueList& settings);
    void StoreTo(CValueList& settings) const;

    Type type;
    Bars bars;
    Lines lines;
};

/// Whether there are chainwheels, cogs and a wheel size to work gears out from.
bool HasGears(const CBike& bike, const CWheel& wheel);
/// In the unit of the wheel's size.
double GetGear(float wheelSize, int chainwheelTeeth, int cogTeeth);
/// The value rounded up to two significant digits.
double GetGearAxisEnd(double largestGear);

/// A row for each cog and a column for each chainwheel. Without gears every cell is empty.
Table MakeGearTable(const CBike& bike, const CWheel& wheel);
/// A series for each chainwheel. Without gears it is empty.
Chart MakeGearChart(const CBike& bike, const CWheel& wheel, const std::string& title, const GraphOptions& options);
