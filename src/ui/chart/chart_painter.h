#pragma once

#include "util/chart.h"

#include <QPainter>
#include <QPalette>

/// Paints the whole chart, background included, and leaves the painter as it was.
void PaintChart(QPainter& painter, const QRectF& bounds, const Chart& chart, const QPalette& palette,
                const QFont& font);
