#pragma once

#include "ui/chart/chart_frame.h"

/// Paints the series of a line, area or scatter chart, and their statistics.
void PaintLines(CChartCanvas& canvas, const Chart& chart, const CChartFrame& frame);
