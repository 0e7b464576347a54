#pragma once

#include "ui/chart/chart_canvas.h"

/// Paints the legend, if the chart has one, in rows along the top of `room`, and takes what it used from `room`.
void PaintLegend(CChartCanvas& canvas, const Chart& chart, QRectF& room);
