/*
 * Draws the first series of a chart as a tilted pie with a visible front wall. The values become
 * slices, which carry their angles, colour and texts through all later steps. The widths of those
 * texts then decide how large the ellipse of the top can be, and both sides are labelled before
 * the pie itself is painted over them. Labels are sorted by height and pushed apart, so that they
 * do not overlap, and joined to their slices by bent leaders.
 */
#include "ui/chart/chart_pie.h"

#include "ui/chart/chart_data.h"
#include "ui/qt_text.h"

#include <QPainterPath>
#include <QtMath>

#include <cmath>

namespace {

/// The height of the top and the thickness, as shares of the width.
constexpr qreal kTilt = 0.6;
constexpr qreal kThickness = 0.09;

/// Angles are degrees, clockwise from twelve o'clock.
struct Slice
{
    qreal from;
    qreal to;
    QColor colour;
    QString name;
    QString share;

    qreal Middle() const { return (from + to) / 2; }
};

enum class PieSide { Left, Right };

std::vector<Slice> Slices(const CChartCanvas& canvas, const Chart& chart)
{
    if (chart.series.empty())
        return {};
    const ChartSeries& series = chart.series.front();
    // Missing, undrawable and negative values count as zero, so they neither add to the total nor
    // get a slice.
    const auto size = [&](std::size_t point) { return std::max(DrawableValue(series, point).value_or(0.0), 0.0); };
    double total = 0.0;
    for (std::size_t point = 0; point < series.values.size(); ++point)
        total += size(point);

    std::vector<Slice> slices;
    for (std::size_t point = 0; point < series.values.size(); ++point) {
        if (size(point) == 0.0)
            continue;
        // The total cannot be zero here, since this point's own size is part of it. Values of 1,
        // -2 and 3 total 4 and give two slices, 0 to 90 degrees with 25.0% and 90 to 360 with
        // 75.0%.
        const double share = size(point) / total;
        const qreal from = slices.empty() ? 0 : slices.back().to;
        // Colour and label go by the point's index in the series, not by the slice's, so a skipped
        // point does not shift those after it.
        slices.push_back({from, from + 360 * share, canvas.PointColour(chart, 0, point),
                          point < chart.labels.size() ? ToQt(chart.labels[point]) : QString(),
                          QString::number(100 * share, 'f', 1) + '%'});
    }
    return slices;
}

QPointF RimPoint(const QRectF& top, qreal angle)
{
    const qreal radians = qDegreesToRadians(angle);
    // The y axis points down, hence the minus: 0 degrees gives the top of the ellipse, and 90 its
    // rightmost point.
    return top.center() + QPointF(std::sin(radians) * top.width(), -std::cos(radians) * top.height()) / 2;
}

void AddArc(QPainterPath& path, const QRectF& ellipse, qreal from, qreal to)
{
    // Qt measures from three o'clock and counterclockwise, so both the start and the sweep are
    // turned round: 0 to 90 becomes a start of 90 and a sweep of -90. Passing a `from` greater
    // than `to` runs the arc backwards.
    path.arcTo(ellipse, 90 - from, from - to);
}

void PaintSlice(CChartCanvas& canvas, const Slice& slice, const QRectF& top, const QPen& seam)
{
    QPainter& painter = canvas.Painter();
    painter.setPen(seam);
    // Only the front half of the rim, from 90 to 270 degrees, shows its wall. A slice from 60 to
    // 120 gets a wall from 90 to 120, and one that lies wholly at the back gets none.
    const qreal from = std::max(slice.from, 90.0);
    const qreal to = std::min(slice.to, 270.0);
    if (from < to) {
        QPainterPath wall;
        // The path must start on the rim, as the first arc would otherwise be joined to the origin
        // by a line. The second arc runs back along the lower edge, which closes the wall into a
        // band.
        wall.arcMoveTo(top, 90 - from);
        AddArc(wall, top, from, to);
        AddArc(wall, top.translated(0, kThickness * top.width()), to, from);
        wall.closeSubpath();
        painter.setBrush(Blend(slice.colour, Qt::black, 0.25));
        painter.drawPath(wall);
    }
    QPainterPath face(top.center());
    AddArc(face, top, slice.from, slice.to);
    face.closeSubpath();
    painter.setBrush(slice.colour);
    painter.drawPath(face);
}

/// The slices on one side, from the top. Where not all can be named, the smallest go without.
std::vector<Slice> NamedSlices(std::vector<Slice> slices, PieSide side, std::size_t maxCount)
{
    // A middle of exactly 180 degrees, as a single full slice has, goes to the right.
    std::erase_if(slices, [side](const Slice& slice) { return (slice.Middle() > 180) != (side == PieSide::Left); });
    // Sorting by the negative of the sweep puts the largest slices first, so the cut below drops
    // the smallest. Equal slices keep their order.
    std::ranges::stable_sort(slices, {}, [](const Slice& slice) { return slice.from - slice.to; });
    slices.resize(std::min(slices.size(), maxCount));
    // The distance of the middle from six o'clock orders either side from top to bottom: on the
    // right 10 degrees (170 away) comes before 170 (10 away), and on the left 350 comes before
    // 190.
    std::ranges::sort(slices, std::greater{}, [](const Slice& slice) { return std::abs(slice.Middle() - 180); });
    return slices;
}

/// Where a slice's leader starts: on the rim, or at the foot of the wall where that shows.
QPointF Anchor(const Slice& slice, const QRectF& top)
{
    const bool isInFront = std::abs(slice.Middle() - 180) < 90;
    return RimPoint(top, slice.Middle()) + QPointF(0, isInFront ? kThickness * top.width() : 0);
}

/// Moves ascending heights as far as it takes to keep them `distance` apart and inside `room`.
void Spread(std::vector<qreal>& heights, qreal distance, const QRectF& room)
{
    // The upper half gives way upwards first, where there is air above the pie.
    for (std::size_t i = heights.size(); i > 1; --i)
        if (heights[i - 1] < room.center().y())
            heights[i - 2] = std::min(heights[i - 2], heights[i - 1] - distance);
    // Half a distance is kept free at both ends, because the heights are the middles of the texts.
    // In a room from 0 to 100 with a distance of 20, heights of 45, 48 and 95 become 28, 48 and
    // 90.
    qreal limit = room.top() + distance / 2;
    for (qreal& y : heights) {
        y = std::max(y, limit);
        limit = y + distance;
    }
    // The last pass runs from the bottom up and may undo the one before. All fit only if the
    // number of heights times `distance` is no more than the room's height, which the caller sees
    // to.
    limit = room.bottom() - distance / 2;
    for (auto y = heights.rbegin(); y != heights.rend(); ++y) {
        *y = std::min(*y, limit);
        limit = *y - distance;
    }
}

/// Name and share, starting at `start` and running away from the pie.
void PaintName(CChartCanvas& canvas, const Slice& slice, PieSide side, QPointF start, qreal maxWidth)
{
    const qreal line = canvas.TextHeight();
    const qreal shareWidth = canvas.TextWidth(slice.share) + canvas.Gap();
    // When space is short the name gives way, not the share: the share's width is set aside first,
    // and the name gets what is left of the box or is not drawn at all.
    const qreal width = std::min(canvas.TextWidth(slice.name) + shareWidth, maxWidth);
    const QRectF box(side == PieSide::Right ? start.x() : start.x() - width, start.y() - line / 2, width, line);
    if (width > shareWidth)
        canvas.DrawText(box.adjusted(0, 0, -shareWidth, 0), Qt::AlignLeft, slice.name, TextRole::Label, canvas.Ink(1));
    canvas.DrawLabel(box, Qt::AlignRight, slice.share);
}

void PaintNames(CChartCanvas& canvas, const std::vector<Slice>& all, PieSide side, const QRectF& top,
                const QRectF& room)
{
    const qreal distance = 1.15 * canvas.TextHeight();
    const qreal gap = canvas.Gap();
    // Rounding down gives the number of lines that fit, as Spread needs: a height of 210 at a
    // distance of 20 allows ten names.
    const std::vector<Slice> slices = NamedSlices(all, side, static_cast<std::size_t>(room.height() / distance));
    std::vector<qreal> heights;
    heights.reserve(slices.size());
    // A label starts up to three gaps above its anchor at the top of the pie and as far below it
    // at the bottom, so that leaders fan out. At the sides the cosine is near zero and they run
    // almost level.
    for (const Slice& slice : slices)
        heights.push_back(Anchor(slice, top).y() - 3 * gap * std::cos(qDegreesToRadians(slice.Middle())));
    Spread(heights, distance, room);

    const qreal outwards = side == PieSide::Right ? 1 : -1;
    const auto beside = [&](qreal gaps) { return top.center().x() + outwards * (top.width() / 2 + gaps * gap); };
    for (std::size_t i = 0; i < slices.size(); ++i) {
        const QPointF anchor = Anchor(slices[i], top);
        const qreal y = heights[i];
        // Going as far sideways as up or down makes the first stretch of the leader slope at 45
        // degrees. The clamp keeps the bend within two gaps of the pie, so it comes before the
        // level stretch ends at three gaps.
        const qreal knee =
            std::clamp(anchor.x() + outwards * std::abs(y - anchor.y()), top.left() - 2 * gap, top.right() + 2 * gap);
        canvas.Painter().setPen(QPen(slices[i].colour, 1));
        canvas.Painter().drawPolyline(QPolygonF({anchor, QPointF(knee, y), QPointF(beside(3), y)}));
        PaintName(canvas, slices[i], side, {beside(4), y}, (room.width() - top.width()) / 2 - 4 * gap);
    }
}

QRectF TopOfPie(const CChartCanvas& canvas, const std::vector<Slice>& slices, const QRectF& room)
{
    qreal names = 0;
    // The five gaps are the four between the pie and the text and the one between name and share.
    for (const Slice& slice : slices)
        names = std::max(names, canvas.TextWidth(slice.name) + canvas.TextWidth(slice.share) + 5 * canvas.Gap());
    // Names may squeeze the pie to 0.36 of the room's width but no further; beyond that they are
    // cut. In a room of 600 by 300 with 150 for names and a text height of 15, the width is 300,
    // as the height would allow 391.
    const qreal width = std::min(std::max(room.width() - 2 * names, 0.36 * room.width()),
                                 (room.height() - 2 * canvas.TextHeight()) / (kTilt + kThickness));
    QRectF top(0, 0, width, kTilt * width);
    // Moving the top up by half the wall's thickness centres top and wall together.
    top.moveCenter(room.center() - QPointF(0, kThickness * width / 2));
    return top;
}

} // namespace

void PaintPie(CChartCanvas& canvas, const Chart& chart, const QRectF& room)
{
    const std::vector<Slice> slices = Slices(canvas, chart);
    const QRectF top = TopOfPie(canvas, slices, room);
    // This also keeps a room with little or negative height away from PaintNames, which turns the
    // height into an unsigned count.
    if (top.width() < 2 * canvas.TextHeight())
        return;
    // The names come first, so that the pie covers any leader that has to cut across it.
    PaintNames(canvas, slices, PieSide::Left, top, room);
    PaintNames(canvas, slices, PieSide::Right, top, room);

    // With nothing to divide, a faint full disc stands in for the slices.
    if (slices.empty())
        PaintSlice(canvas, {0, 360, canvas.Ink(0.08)}, top, Qt::NoPen);
    // A lone slice has no seam, as its outline would draw a line from the centre to twelve
    // o'clock.
    const QPen seam(canvas.Background(), 1, slices.size() > 1 ? Qt::SolidLine : Qt::NoPen, Qt::FlatCap, Qt::RoundJoin);
    for (const Slice& slice : slices)
        PaintSlice(canvas, slice, top, seam);
}
