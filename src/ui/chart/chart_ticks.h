#pragma once

#include "util/chart.h"
#include "util/chart_axis.h"

#include <QString>

struct Tick
{
    double fraction; ///< 0 at the start of the axis, 1 at its end.
    QString text;
};
using Ticks = std::vector<Tick>;

Ticks NumberTicks(const CAxisScale& scale, const QString& suffix = {});
/// Days, Mondays, months or years, whichever is the finest to fit, on a scale of days since `origin`.
Ticks CalendarTicks(const CAxisScale& scale, const CDate& origin, int maxCount);
/// The labels of the points, thinned out to at most `maxCount`.
Ticks PointTicks(const Chart& chart, const CAxisScale& scale, int maxCount);
