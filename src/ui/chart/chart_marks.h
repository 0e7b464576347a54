#pragma once

#include "ui/chart/chart_canvas.h"

// The ways to draw a row of points. Each thins the points out to what the pixels can show, so that its time hardly
// depends on their number. All but the symbols need them from left to right, and at least one.

using Points = std::vector<QPointF>;

/// So many points that their line is drawn thinner, and their symbols smaller and translucent.
bool IsCrowd(const Points& points);

void PaintCurve(CChartCanvas& canvas, const Points& points, const QPen& pen);
void PaintArea(CChartCanvas& canvas, const Points& points, qreal baseline, QColor colour);
void PaintSticks(CChartCanvas& canvas, const Points& points, qreal baseline, qreal width, const QColor& colour);
void PaintSymbols(CChartCanvas& canvas, const Points& points, const QRectF& area, std::size_t series, QColor colour);
