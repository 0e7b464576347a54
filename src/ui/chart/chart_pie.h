#pragma once

#include "ui/chart/chart_canvas.h"

/// Paints a three-dimensional pie with its names and shares on either side.
void PaintPie(CChartCanvas& canvas, const Chart& chart, const QRectF& room);
