#include "ui/chart/chart_marks.h"

#include "util/chart_axis.h"

#include <cmath>

namespace {

/// Beyond this many points, the outline of a jagged line crosses itself so often that filling it takes too long.
constexpr std::size_t kMaxJoinedPoints = 400;
/// The same for fewer points, by the pixels that the line travels up and down.
constexpr qreal kMaxJoinedTravel = 8000;

/// The points that fall into one column of pixels.
struct PixelColumn
{
    qreal left;
    QPointF first;
    QPointF last;
    Extent y;
};

std::vector<PixelColumn> ByColumn(const Points& points, qreal width)
{
    std::vector<PixelColumn> columns;
    for (const QPointF& point : points) {
        const qreal left = std::floor(point.x() / width) * width;
        if (columns.empty() || columns.back().left != left)
            columns.push_back({left, point, point, {}});
        columns.back().last = point;
        columns.back().y.Add(point.y());
    }
    return columns;
}

void PaintDenseCurve(CChartCanvas& canvas, const Points& points, const QColor& colour)
{
    QPainter& painter = canvas.Painter();
    const qreal width = std::max(canvas.Snap(1), canvas.Pixel());
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap));
    const std::vector<PixelColumn> columns = ByColumn(points, width);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const PixelColumn& column = columns[i];
        if (column.y.min < column.y.max)
            painter.fillRect(QRectF(column.left, column.y.min, width, column.y.max - column.y.min), colour);
        if (i > 0)
            painter.drawLine(columns[i - 1].last, column.first);
    }
}

/// The pattern of a broken pen, in pixels along the line.
std::vector<qreal> DashLengths(const QPen& pen)
{
    std::vector<qreal> lengths;
    for (const qreal length : pen.dashPattern())
        lengths.push_back(length * pen.widthF());
    return lengths;
}

/// Whether the pen's gaps are wide enough that no pixel touches the dashes on both sides of one.
bool HasClearGaps(const QPen& pen, qreal pixel)
{
    const qreal caps = pen.capStyle() == Qt::FlatCap ? 0 : pen.widthF();
    const std::vector<qreal> lengths = DashLengths(pen);
    for (std::size_t gap = 1; gap < lengths.size(); gap += 2)
        if (lengths[gap] - caps < std::sqrt(2.0) * pixel)
            return false;
    return lengths.size() >= 2 && lengths.size() % 2 == 0;
}

/// A broken line in pieces that each end in the middle of a gap. The rasteriser takes a long outline in bands, and goes
/// through all of it again for every band, so that many short ones are much quicker; and as no pixel is touched from
/// both sides of a gap, the picture is the same.
void PaintBrokenPolyline(QPainter& painter, const Points& points, QPen pen)
{
    constexpr int kPatternsInAPiece = 4;
    const std::vector<qreal> lengths = DashLengths(pen);
    qreal period = 0;
    for (const qreal length : lengths)
        period += length;
    // Each piece ends in the middle of the pattern's last gap, and the next starts there in the pattern.
    const qreal halfGap = lengths.back() / 2;
    const qreal pieceLength = kPatternsInAPiece * period;
    qreal cut = pieceLength - halfGap - std::fmod(pen.dashOffset() * pen.widthF(), period);
    while (cut <= 0)
        cut += pieceLength;

    Points piece{points.front()};
    qreal travelled = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const QLineF segment(points[i - 1], points[i]);
        const qreal length = segment.length();
        while (travelled + length > cut) {
            piece.push_back(segment.pointAt((cut - travelled) / length));
            painter.setPen(pen);
            painter.drawPolyline(piece.data(), static_cast<int>(piece.size()));
            pen.setDashOffset((period - halfGap) / pen.widthF());
            piece = {piece.back()};
            cut += pieceLength;
        }
        travelled += length;
        piece.push_back(points[i]);
    }
    painter.setPen(pen);
    painter.drawPolyline(piece.data(), static_cast<int>(piece.size()));
}

qreal VerticalTravel(const Points& points)
{
    qreal travel = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        travel += std::abs(points[i].y() - points[i - 1].y());
    return travel;
}

QImage SymbolImage(qreal radius, qreal pixel, std::size_t series, const QColor& colour)
{
    const int side = 2 * static_cast<int>(std::ceil(1.25 * radius / pixel));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    CChartCanvas::DrawSymbol(painter, QPointF(side, side) / 2, radius / pixel, series);
    return image;
}

/// The first point in each cell of a grid over `area`.
Points OnePerCell(const Points& points, const QRectF& area, qreal cell)
{
    const auto index = [cell](qreal offset) { return static_cast<std::size_t>(offset / cell); };
    const std::size_t columns = index(area.width()) + 2;
    std::vector<bool> taken(columns * (index(area.height()) + 2));
    Points kept;
    for (const QPointF& point : points) {
        if (!area.contains(point))
            continue;
        const std::size_t place = index(point.y() - area.top()) * columns + index(point.x() - area.left());
        if (!taken[place])
            kept.push_back(point);
        taken[place] = true;
    }
    return kept;
}

} // namespace

bool IsCrowd(const Points& points)
{
    constexpr std::size_t kCrowd = 120;
    return points.size() > kCrowd;
}

void PaintCurve(CChartCanvas& canvas, const Points& points, const QPen& pen)
{
    if (points.size() > kMaxJoinedPoints) {
        PaintDenseCurve(canvas, points, pen.color());
        return;
    }
    QPen fitting = pen;
    if (IsCrowd(points))
        fitting.setWidthF(0.8 * pen.widthF());
    canvas.Painter().setPen(fitting);
    if (VerticalTravel(points) <= kMaxJoinedTravel) {
        if (fitting.style() != Qt::SolidLine && HasClearGaps(fitting, canvas.Pixel()))
            PaintBrokenPolyline(canvas.Painter(), points, fitting);
        else
            canvas.Painter().drawPolyline(points.data(), static_cast<int>(points.size()));
        return;
    }
    for (std::size_t i = 1; i < points.size(); ++i)
        canvas.Painter().drawLine(points[i - 1], points[i]);
}

void PaintArea(CChartCanvas& canvas, const Points& points, qreal baseline, QColor colour)
{
    QPolygonF outline{QPointF(points.front().x(), baseline)};
    for (const PixelColumn& column : ByColumn(points, 1))
        outline << QPointF(column.first.x(), column.y.min);
    outline << QPointF(points.back().x(), baseline);

    // Nearly opaque, as translucent colours on top of each other turn to mud.
    colour = Blend(colour, canvas.Background(), 0.55);
    colour.setAlphaF(0.85f);
    canvas.Painter().setPen(Qt::NoPen);
    canvas.Painter().setBrush(colour);
    canvas.Painter().drawPolygon(outline);
}

void PaintSticks(CChartCanvas& canvas, const Points& points, qreal baseline, qreal width, const QColor& colour)
{
    width = std::max(canvas.Snap(width), canvas.Pixel());
    std::vector<PixelColumn> columns = ByColumn(points, canvas.Pixel());
    // Sticks with a pixel each keep their exact places: moved onto the pixels, they would bunch into stripes.
    const bool areApart = columns.size() == points.size();
    for (PixelColumn& column : columns) {
        column.y.Add(baseline);
        const qreal left = areApart ? column.first.x() - width / 2 : column.left;
        canvas.Painter().fillRect(QRectF(left, column.y.min, width, column.y.max - column.y.min), colour);
    }
}

void PaintSymbols(CChartCanvas& canvas, const Points& points, const QRectF& area, std::size_t series, QColor colour)
{
    const bool isCrowd = IsCrowd(points);
    // As large as the text, so that a symbol stands out from its line.
    const qreal full = std::max(3.5, 1.1 * canvas.Gap());
    const qreal radius = isCrowd ? 0.7 * full : full;
    colour.setAlphaF(isCrowd ? 0.6f : 1.0f);
    const qreal pixel = canvas.Pixel();
    const QImage symbol = SymbolImage(radius, pixel, series, colour);

    // In the device's own pixels a symbol is a plain copy, many times faster than a shape or a scaled image.
    QPainter& painter = canvas.Painter();
    painter.save();
    painter.scale(pixel, pixel);
    for (const QPointF& point : OnePerCell(points, area.adjusted(-1, -1, 1, 1), isCrowd ? radius : 1))
        painter.drawImage((point / pixel).toPoint() - QPoint(symbol.width(), symbol.height()) / 2, symbol);
    painter.restore();
}
