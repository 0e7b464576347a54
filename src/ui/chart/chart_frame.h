#pragma once

#include "ui/chart/chart_canvas.h"
#include "ui/chart/chart_ticks.h"

/// The two axes of a chart, with their grid, labels and titles, and the mapping from data to the canvas.
/// "x" runs along the points and "y" along the values, also where horizontal bars turn the two around.
class CChartFrame
{
public:
    /// `depth` is how far the back wall of a three-dimensional chart lies to the right of its front.
    CChartFrame(CChartCanvas& canvas, const Chart& chart, const QRectF& room, qreal depth);

    bool HasRoom() const;
    void Paint() const;

    /// The front of the plot.
    const QRectF& Area() const { return m_area; }
    /// From the front to the back wall.
    QPointF Depth() const { return m_depth; }
    QPointF Map(double x, double y) const;
    /// Where bars, sticks and areas start: zero, or the end of the axis nearest to it.
    double Baseline() const;

private:
    enum class Side { Left, Bottom };

    bool ShowsValues(Side side) const { return (side == Side::Bottom) == m_chart.HasHorizontalBars(); }
    Ticks FitScale(Side side, qreal length);
    void LayOutLeftAxis();
    void LayOutBottomAxis();
    qreal BottomLabelWidth(const Tick& tick) const;
    QPointF Foot(Side side, double fraction) const;

    void PaintGrid(Side side, const Ticks& ticks) const;
    void PaintGridLine(Side side, double fraction, const QColor& colour) const;
    void PaintLabels() const;
    void PaintTitles() const;

    CChartCanvas& m_canvas;
    const Chart& m_chart;
    QRectF m_room;
    QRectF m_area;
    QPointF m_depth;
    CAxisScale m_xScale = CAxisScale::Around({}, 1);
    CAxisScale m_yScale = CAxisScale::Around({}, 1);
    Ticks m_leftTicks;
    Ticks m_bottomTicks;
};
