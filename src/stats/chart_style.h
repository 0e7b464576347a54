#pragma once

#include "stats/view_settings.h"
#include "util/chart.h"
#include "util/chart_axis.h"

/// The colour at `index` of one of the profile's lists of graph colours.
ChartColour ProfileColour(std::string_view key, int index, ChartColour fallback);
/// The series of the year at `index` among those shown, still without values.
ChartSeries YearSeries(int year, int index, std::string_view colourKey);

/// An empty chart of that type. Only a plain line shows its mean.
Chart ChartOfType(GraphType type, bool showMean);

/// Around the values, rounded outwards to the second digit of the greatest; 0 to 1 when none is positive.
ValueAxis RoundedAxis(Extent values);
