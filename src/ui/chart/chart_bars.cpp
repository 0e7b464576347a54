#include "ui/chart/chart_bars.h"

#include "ui/chart/chart_data.h"

#include <tuple>

namespace {

/// A bar's front as if it stood in the first row; row 0 is the nearest.
struct Box
{
    QRectF front;
    std::size_t row;
    QColor colour;
    Qt::BrushStyle pattern;
};

/// How the series share the place of one point: side by side in lanes, or behind each other in rows.
struct Arrangement
{
    std::size_t lanes = 1;
    std::size_t rows = 1;
    double filled = 0.72; ///< The share of a point's place that its bars cover.

    explicit Arrangement(const Chart& chart)
    {
        const std::size_t count = std::max<std::size_t>(chart.series.size(), 1);
        if (chart.type == ChartType::Bars3D && chart.barLayout == BarLayout::InDepth) {
            rows = count;
            filled = 0.5;
        } else if (!IsStacked(chart) && count > 1) {
            lanes = count;
            filled = 0.8;
        } else if (chart.type == ChartType::Bars3D) {
            filled = 0.58;
        }
    }
};

std::vector<Box> LayOutBoxes(const CChartCanvas& canvas, const Chart& chart, const CChartFrame& frame)
{
    const Arrangement arrangement(chart);
    // One or two bars would be slabs if they took their full share.
    const double filled = arrangement.filled * std::min(1.0, static_cast<double>(chart.PointCount()) / 4);
    const double width = filled / static_cast<double>(arrangement.lanes);
    const auto snap = [&](QPointF p) { return QPointF(canvas.Snap(p.x()), canvas.Snap(p.y())); };

    // Found once for each series: a series' pattern depends on all those before it.
    std::vector<Qt::BrushStyle> patterns;
    std::vector<QColor> seriesColours;
    for (std::size_t series = 0; series < chart.series.size(); ++series) {
        patterns.push_back(canvas.SeriesPattern(chart, series));
        seriesColours.push_back(canvas.SeriesColour(chart, series));
    }

    std::vector<Box> boxes;
    for (const BarSpan& bar : BarSpans(chart)) {
        const auto lane = static_cast<double>(bar.series % arrangement.lanes);
        const double start = static_cast<double>(bar.point) - filled / 2 + lane * width;
        QRectF front = QRectF(frame.Map(start, bar.from), frame.Map(start + width, bar.to)).normalized() & frame.Area();
        if (front.isEmpty())
            continue;
        if (const QRectF sharp(snap(front.topLeft()), snap(front.bottomRight())); !sharp.isEmpty())
            front = sharp;
        const std::size_t row = arrangement.rows - 1 - bar.series % arrangement.rows;
        const QColor colour = canvas.PointColour(chart, bar.series, bar.point);
        const bool isSeriesColour = colour == seriesColours[bar.series];
        boxes.push_back({front, row, colour, isSeriesColour ? patterns[bar.series] : Qt::SolidPattern});
    }
    return boxes;
}

/// The eye is above and to the right, so a box hides what is behind it, below it and to its left.
void SortFarthestFirst(std::vector<Box>& boxes, BarDirection direction)
{
    std::ranges::stable_sort(boxes, {}, [direction](const Box& box) {
        const auto nearness = -static_cast<double>(box.row);
        return direction == BarDirection::Upright ? std::tuple(nearness, box.front.left(), -box.front.bottom())
                                                  : std::tuple(nearness, -box.front.bottom(), box.front.left());
    });
}

void PaintSolid(CChartCanvas& canvas, const QRectF& front, QPointF depth, const QColor& colour, Qt::BrushStyle pattern)
{
    QPainter& painter = canvas.Painter();
    const QPointF corner = front.topRight();
    painter.setPen(Qt::NoPen);
    // The side lies under the top and the front as well, so that no background shows in the seams.
    painter.setBrush(Blend(colour, Qt::black, 0.25));
    painter.drawPolygon(QPolygonF({front.topLeft(), corner + depth, front.bottomRight() + depth, front.bottomRight()}));
    painter.setBrush(Blend(colour, Qt::white, 0.3));
    painter.drawPolygon(QPolygonF({front.topLeft(), front.topLeft() + depth, corner + depth, corner}));
    canvas.Fill(front, colour, pattern);
}

} // namespace

qreal BarDepth(const Chart& chart, QSizeF size)
{
    if (chart.type != ChartType::Bars3D)
        return 0;
    const Arrangement arrangement(chart);
    const qreal length = chart.HasHorizontalBars() ? size.height() : size.width();
    const auto bars = static_cast<qreal>(std::max<std::size_t>(chart.PointCount(), 1) * arrangement.lanes);
    const qreal rowDepth = std::clamp(0.22 * length / bars, 3.0, 16.0);
    return std::clamp(std::min(size.width(), size.height()) / 4, 0.0, rowDepth * static_cast<qreal>(arrangement.rows));
}

void PaintBars(CChartCanvas& canvas, const Chart& chart, const CChartFrame& frame)
{
    std::vector<Box> boxes = LayOutBoxes(canvas, chart, frame);
    if (chart.type == ChartType::Bars) {
        // A hair of background between neighbours keeps them apart also where their colours look alike.
        constexpr qreal kNarrowestParted = 6;
        const bool areSideBySide = Arrangement(chart).lanes > 1 && !chart.HasHorizontalBars();
        for (const Box& box : boxes) {
            const qreal seam = areSideBySide && box.front.width() >= kNarrowestParted ? canvas.Snap(1) : 0;
            canvas.Fill(box.front.adjusted(0, 0, -seam, 0), box.colour, box.pattern);
        }
        return;
    }
    const std::size_t rows = Arrangement(chart).rows;
    const QPointF rowDepth = frame.Depth() / static_cast<qreal>(rows);
    const QPointF boxDepth = rows > 1 ? 0.75 * rowDepth : rowDepth;
    SortFarthestFirst(boxes, chart.barDirection);
    for (const Box& box : boxes)
        PaintSolid(canvas, box.front.translated(rowDepth * static_cast<qreal>(box.row)), boxDepth, box.colour,
                   box.pattern);
}
