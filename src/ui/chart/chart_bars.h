#pragma once

#include "ui/chart/chart_frame.h"

/// The depth that a chart of about this size needs for its bars: 0 unless they are three-dimensional.
qreal BarDepth(const Chart& chart, QSizeF size);

void PaintBars(CChartCanvas& canvas, const Chart& chart, const CChartFrame& frame);
