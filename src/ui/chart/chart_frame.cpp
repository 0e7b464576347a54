/*
 * Divides the room of a chart into plot, labels and titles, and converts data to positions in the
 * plot. The constructor does the whole layout in a fixed order: height first, then the left axis,
 * whose labels decide where the plot begins, then the bottom axis, which has to fit the width that
 * remains. Both steps narrow `m_area` and set a scale as they go, and Map, Baseline and Paint rely
 * on the results. If the room runs out on the way, the remaining steps are skipped and their
 * scales and ticks keep their defaults.
 */
#include "ui/chart/chart_frame.h"

#include "ui/chart/chart_data.h"
#include "ui/qt_text.h"

#include <cmath>

namespace {

/// How much the way into the depth rises for each step to the right.
constexpr qreal kDepthSlope = 0.7;
/// Of the chart's width. A longer label is shortened.
constexpr qreal kMaxLabelShare = 0.3;
constexpr qreal kGridInk = 0.11;
constexpr qreal kAxisInk = 0.45;

/// The scale along which the points lie.
CAxisScale PointScale(const Chart& chart, int maxSteps)
{
    if (!chart.HasXScale()) {
        // The count is raised to 1 before the subtraction, as an unsigned 0 - 1 would wrap around
        // to a huge number.
        const auto last = static_cast<double>(std::max<std::size_t>(chart.PointCount(), 1) - 1);
        // Half a step on either side gives the end points as much space as the others: five points
        // span -0.5 to 4.5. An area runs from edge to edge, 0 to 4, unless a single point would
        // leave it no width.
        const double margin = chart.type == ChartType::Area && last > 0 ? 0.0 : 0.5;
        return CAxisScale::Between({-margin, last + margin}, maxSteps);
    }
    Extent extent = PositionExtent(chart);
    if (chart.type == ChartType::Scatter && extent.max > extent.min) {
        // Room on either side, so that no point sits on an axis or in its corner.
        constexpr double kScatterMargin = 0.03;
        const double margin = (extent.max - extent.min) * kScatterMargin;
        extent = {extent.min - margin, extent.max + margin};
    }
    if (!chart.xOrigin)
        return CAxisScale::Around(extent, maxSteps);
    // A hundredth of the extent, but at least 1, so that a single position still gets a range with
    // a length. Positions 0 to 500 become -5 to 505.
    const double margin = std::max(1.0, (extent.max - extent.min) / 100);
    return CAxisScale::Between({extent.min - margin, extent.max + margin}, maxSteps);
}

/// Keeps every n-th tick, with the least n at which no two neighbours `touch`.
template <typename Touch>
Ticks ThinOut(const Ticks& ticks, Touch touch)
{
    // Starting over with a wider stride keeps the remaining labels evenly spaced. The loop ends at
    // the latest when the stride reaches the number of ticks, since a single tick has no
    // neighbour.
    for (std::size_t stride = 1;; ++stride) {
        Ticks kept;
        for (std::size_t i = 0; i < ticks.size(); i += stride)
            kept.push_back(ticks[i]);
        if (std::ranges::adjacent_find(kept, touch) == kept.end())
            return kept;
    }
}

} // namespace

// The depth's vertical part is negative because the canvas counts downwards: before snapping, a
// depth of 20 leads 20 to the right and 14 up.
CChartFrame::CChartFrame(CChartCanvas& canvas, const Chart& chart, const QRectF& room, qreal depth)
    : m_canvas(canvas), m_chart(chart), m_room(room), m_depth(canvas.Snap(depth), -canvas.Snap(depth * kDepthSlope))
{
    const qreal line = canvas.TextHeight();
    const qreal titleHeight = line + canvas.Gap();
    // The topmost label is centred on its tick and needs half a line above the plot. A back wall
    // rises higher than that, so the larger of the two counts.
    const qreal above = (chart.leftTitle.empty() ? 0 : titleHeight) + std::max(line / 2, canvas.Gap() - m_depth.y());
    const qreal below = (chart.bottomTitle.empty() ? 0 : titleHeight) + line + 1.6 * canvas.Gap();
    m_area = room.adjusted(0, above, -m_depth.x(), -below);
    if (HasRoom())
        LayOutLeftAxis();
    // Asked again, as the labels on the left may have taken too much of the width.
    if (HasRoom())
        LayOutBottomAxis();
}

bool CChartFrame::HasRoom() const
{
    return std::min(m_area.width(), m_area.height()) >= m_canvas.TextHeight();
}

/// Chooses the scale of an axis of about this length, and returns its ticks.
Ticks CChartFrame::FitScale(Side side, qreal length)
{
    const qreal line = m_canvas.TextHeight();
    // Steps are measured in text heights, so a larger font gets fewer of them: with a line of 15,
    // a left axis of 300 has room for 300 / 28.5, that is 10.
    const int maxSteps = static_cast<int>(length / ((side == Side::Left ? 1.9 : 4.0) * line));
    if (ShowsValues(side)) {
        m_yScale = ValueScale(m_chart, maxSteps);
        return NumberTicks(m_yScale, ShowsPercentages(m_chart) ? "%" : "");
    }
    m_xScale = PointScale(m_chart, maxSteps);
    if (!m_chart.HasXScale())
        return PointTicks(m_chart, m_xScale, static_cast<int>(length / line));
    if (m_chart.xOrigin)
        return CalendarTicks(m_xScale, *m_chart.xOrigin, static_cast<int>(length / (5.5 * line)));
    return NumberTicks(m_xScale);
}

void CChartFrame::LayOutLeftAxis()
{
    // FitScale also stores the scale. ThinOut needs the ticks in ascending order, because a
    // negative distance would count as touching.
    m_leftTicks = ThinOut(FitScale(Side::Left, m_area.height()), [this](const Tick& a, const Tick& b) {
        return (b.fraction - a.fraction) * m_area.height() < m_canvas.TextHeight();
    });
    // Measured after thinning, so that a long label that was dropped takes no space. The 1.4 gaps
    // added below are the distance at which PaintLabels puts the text.
    qreal width = 0;
    for (const Tick& tick : m_leftTicks)
        width = std::max(width, m_canvas.TextWidth(tick.text));
    m_area.setLeft(m_room.left() + std::min(width, kMaxLabelShare * m_room.width()) + 1.4 * m_canvas.Gap());
}

void CChartFrame::LayOutBottomAxis()
{
    const Ticks ticks = FitScale(Side::Bottom, m_area.width());
    // Labels near the ends stick out by up to half their width.
    const qreal width = m_area.width();
    for (const Tick& tick : ticks) {
        const qreal half = BottomLabelWidth(tick) / 2;
        // Only half of the tick's distance from the edge is relied on, since the plot may still
        // shrink in this loop: the label fits as long as half of the old width remains. At
        // fraction 0, a label 40 wide pushes the edge 20 inwards.
        m_area.setLeft(std::max(m_area.left(), m_room.left() + half - tick.fraction * width / 2));
        m_area.setRight(std::min(m_area.right(), m_room.right() - half + (1 - tick.fraction) * width / 2));
    }
    // Thinned last, because the distances between ticks depend on the final width. Labels of 40
    // and 60 need 50 between their centres, plus a gap.
    m_bottomTicks = ThinOut(ticks, [this](const Tick& a, const Tick& b) {
        const qreal needed = (BottomLabelWidth(a) + BottomLabelWidth(b)) / 2 + m_canvas.Gap();
        return (b.fraction - a.fraction) * m_area.width() < needed;
    });
}

// Layout, thinning and painting share this width, so the space reserved is the space used.
qreal CChartFrame::BottomLabelWidth(const Tick& tick) const
{
    return std::min(m_canvas.TextWidth(tick.text), kMaxLabelShare * m_room.width());
}

QPointF CChartFrame::Foot(Side side, double fraction) const
{
    if (side == Side::Bottom)
        return {m_area.left() + fraction * m_area.width(), m_area.bottom()};
    // Horizontal bars are read like a list, from the top.
    const double height = ShowsValues(side) ? fraction : 1 - fraction;
    return {m_area.left(), m_area.bottom() - height * m_area.height()};
}

QPointF CChartFrame::Map(double x, double y) const
{
    // A value far off a fixed axis must not become a coordinate that the rasteriser cannot take.
    constexpr double kFarOff = 20.0;
    const double along = m_xScale.Fraction(x);
    const double value = std::clamp(m_yScale.Fraction(y), -kFarOff, kFarOff);
    // Horizontal bars swap the two directions here, so that callers can pass points as x and
    // values as y in either case.
    if (m_chart.HasHorizontalBars())
        return {Foot(Side::Bottom, value).x(), Foot(Side::Left, along).y()};
    return {Foot(Side::Bottom, along).x(), Foot(Side::Left, value).y()};
}

double CChartFrame::Baseline() const
{
    // An axis from 50 to 80 gives 50, one from -30 to -10 gives -10, and one that includes zero
    // gives 0.
    return std::clamp(0.0, m_yScale.Min(), m_yScale.Max());
}

void CChartFrame::Paint() const
{
    if (!m_depth.isNull()) {
        const QPointF corner = m_area.bottomLeft();
        // The floor follows the axis of the points, which is the left edge when bars are
        // horizontal.
        const QPointF end = m_chart.HasHorizontalBars() ? m_area.topLeft() : m_area.bottomRight();
        QPainter& painter = m_canvas.Painter();
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_canvas.Ink(0.06));
        painter.drawPolygon(QPolygonF({corner, corner + m_depth, end + m_depth, end}));
    }
    PaintGrid(Side::Left, m_leftTicks);
    PaintGrid(Side::Bottom, m_bottomTicks);

    // Drawn after the grid to stay on top of it, and at the baseline rather than the edge: with
    // values on both sides of zero it crosses the plot.
    const QPointF start = Map(m_xScale.Min(), Baseline());
    m_canvas.DrawRule(start, Map(m_xScale.Max(), Baseline()), m_canvas.Ink(kAxisInk));
    PaintLabels();
    PaintTitles();
}

void CChartFrame::PaintGrid(Side side, const Ticks& ticks) const
{
    // The grid's direction is that of a chart with upright values. With horizontal bars,
    // `Horizontal` still means the lines of the values, which then stand upright.
    const ChartGrid own = ShowsValues(side) ? ChartGrid::Horizontal : ChartGrid::Vertical;
    const bool hasGrid = m_chart.grid == own || m_chart.grid == ChartGrid::Both;
    const QPointF outwards = 0.7 * m_canvas.Gap() * (side == Side::Left ? QPointF(-1, 0) : QPointF(0, 1));
    for (const Tick& tick : ticks) {
        if (hasGrid)
            PaintGridLine(side, tick.fraction, m_canvas.Ink(kGridInk));
        // On the value axis a grid line already leads to its label, so tick marks appear there
        // only without a grid. The axis of the points has them in both cases.
        if (!hasGrid || !ShowsValues(side))
            m_canvas.DrawRule(Foot(side, tick.fraction), Foot(side, tick.fraction) + outwards, m_canvas.Ink(kAxisInk));
    }
}

void CChartFrame::PaintGridLine(Side side, double fraction, const QColor& colour) const
{
    const QPointF foot = Foot(side, fraction);
    const QPointF across = side == Side::Left ? QPointF(m_area.width(), 0) : QPointF(0, -m_area.height());
    // With depth, the line first runs along the floor or side to the back wall and then across
    // that wall. Without it, the second rule alone starts at the foot.
    if (!m_depth.isNull())
        m_canvas.DrawRule(foot, foot + m_depth, colour);
    m_canvas.DrawRule(foot + m_depth, foot + m_depth + across, colour);
}

void CChartFrame::PaintLabels() const
{
    const qreal line = m_canvas.TextHeight();
    const qreal gap = m_canvas.Gap();
    for (const Tick& tick : m_leftTicks) {
        const qreal width = std::min(m_canvas.TextWidth(tick.text), kMaxLabelShare * m_room.width());
        const QPointF corner = Foot(Side::Left, tick.fraction) - QPointF(1.4 * gap + width, line / 2);
        m_canvas.DrawLabel({corner, QSizeF(width, line)}, Qt::AlignRight, tick.text);
    }
    for (const Tick& tick : m_bottomTicks) {
        const qreal width = BottomLabelWidth(tick);
        // The 1.6 gaps match what the constructor set aside below the plot, so a change here needs
        // one there.
        const QPointF corner = Foot(Side::Bottom, tick.fraction) + QPointF(-width / 2, 1.6 * gap);
        m_canvas.DrawLabel({corner, QSizeF(width, line)}, Qt::AlignHCenter, tick.text);
    }
}

void CChartFrame::PaintTitles() const
{
    const qreal line = m_canvas.TextHeight();
    // The left title lies level above the plot and may use the full width of the room, unlike the
    // bottom one, which is centred under the plot.
    m_canvas.DrawLabel({m_room.topLeft(), QSizeF(m_room.width(), line)}, Qt::AlignLeft, ToQt(m_chart.leftTitle));
    m_canvas.DrawLabel({m_area.left(), m_room.bottom() - line, m_area.width(), line}, Qt::AlignHCenter,
                       ToQt(m_chart.bottomTitle));
}
