/*
 * Gives the chart painters their colours, pens, fills, text and lines, matched to the palette and
 * to the pixels of the device. A ChartColour becomes a shade that suits the background, and series
 * whose colours coincide are told apart by a dash style or a fill pattern. Positions and line
 * widths go through Snap to stay sharp on scaled screens. The canvas saves the painter's state
 * when it is made and restores it when it is destroyed, so the painter has to be active and
 * outlive it.
 */
#include "ui/chart/chart_canvas.h"

#include <array>
#include <cmath>

namespace {

struct Shades
{
    QRgb onLight;
    QRgb onDark;
};

/// In the order of `ChartColour`. Black and white give way where they would vanish in the background.
constexpr std::array<Shades, kChartColourCount> kShades{{
    {0x22262b, 0xeceff2},
    {0x1f3f7a, 0x5c6fd6},
    {0x1e6b45, 0x2b8a5c},
    {0x14727d, 0x1f939f},
    {0xa3262f, 0xd2434f},
    {0x62388c, 0x8b5cc0},
    {0x96602d, 0xb57f48},
    {0xa9b0b8, 0xb4bac1},
    {0x626a73, 0x7b838c},
    {0x3b82d0, 0x62a8ee},
    {0x55ad62, 0x77cc82},
    {0x3dbcc9, 0x63d3de},
    {0xe8604c, 0xf5876f},
    {0xb96bc0, 0xd594db},
    {0xeeb22f, 0xf3c758},
    {0xd5cfc2, 0xffffff},
}};

// A font has its size either in points or in pixels, and Qt reports -1 for the points of one set
// in pixels; so the unit in use is the one that is scaled.
QFont Scaled(QFont font, qreal factor)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else
        font.setPixelSize(qRound(font.pixelSize() * factor));
    return font;
}

} // namespace

// A share of 0 gives the first colour and 1 the other; from 100 to 200, a share of 0.25 gives 125.
// The result is opaque, as the alpha of both is dropped.
QColor Blend(const QColor& colour, const QColor& other, qreal share)
{
    const auto mix = [share](int from, int to) { return qRound(from + (to - from) * share); };
    return {mix(colour.red(), other.red()), mix(colour.green(), other.green()), mix(colour.blue(), other.blue())};
}

CChartCanvas::CChartCanvas(QPainter& painter, const QPalette& palette, const QFont& font)
    : m_painter(painter), m_pixel(1 / painter.device()->devicePixelRatioF()),
      m_background(palette.color(QPalette::Base)), m_text(palette.color(QPalette::Text)),
      m_titleFont(Scaled(font, 1.25)), m_labelFont(Scaled(font, 0.95))
{
    m_titleFont.setBold(true);
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing);
}

CChartCanvas::~CChartCanvas()
{
    m_painter.restore();
}

qreal CChartCanvas::Snap(qreal coordinate) const
{
    return std::round(coordinate / m_pixel) * m_pixel;
}

QColor CChartCanvas::Ink(qreal strength) const
{
    return Blend(m_background, m_text, strength);
}

QColor CChartCanvas::Colour(ChartColour colour) const
{
    const Shades& shades = kShades.at(static_cast<std::size_t>(colour));
    // The palette decides: a background darker than its text counts as dark.
    return m_background.lightness() < m_text.lightness() ? shades.onDark : shades.onLight;
}

// The series' own colour comes first, then the chart's foreground, then the default for its index.
QColor CChartCanvas::SeriesColour(const Chart& chart, std::size_t series) const
{
    return Colour(chart.series[series].colour.value_or(chart.foreground.value_or(DefaultChartColour(series))));
}

// A colour given for the point wins. Without one, points have colours of their own only in a pie
// or where a legend names them; otherwise they take that of the series.
QColor CChartCanvas::PointColour(const Chart& chart, std::size_t series, std::size_t point) const
{
    if (const auto& colours = chart.series[series].pointColours; point < colours.size())
        return Colour(colours[point]);
    if (chart.type == ChartType::Pie || !chart.pointLegend.empty())
        return Colour(DefaultChartColour(point));
    return SeriesColour(chart, series);
}

QPen CChartCanvas::SeriesPen(const Chart& chart, std::size_t series) const
{
    // The first series of a colour is solid and each further one takes the next style; the fifth
    // is solid again.
    static constexpr std::array kStyles{Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine};
    return {SeriesColour(chart, series), 2.0, kStyles[RepeatsOf(chart, series) % kStyles.size()], Qt::RoundCap,
            Qt::RoundJoin};
}

Qt::BrushStyle CChartCanvas::SeriesPattern(const Chart& chart, std::size_t series) const
{
    static constexpr std::array kPatterns{Qt::SolidPattern, Qt::HorPattern, Qt::VerPattern, Qt::CrossPattern};
    return kPatterns[RepeatsOf(chart, series) % kPatterns.size()];
}

// Compares the final shades, so it also finds a default that equals an explicitly chosen colour.
// For red, blue, red, red the results are 0, 0, 1, 2.
std::size_t CChartCanvas::RepeatsOf(const Chart& chart, std::size_t series) const
{
    const QColor colour = SeriesColour(chart, series);
    std::size_t repeats = 0;
    for (std::size_t earlier = 0; earlier < series; ++earlier)
        repeats += SeriesColour(chart, earlier) == colour;
    return repeats;
}

void CChartCanvas::Fill(const QRectF& shape, const QColor& colour, Qt::BrushStyle pattern, qreal radius)
{
    m_painter.setPen(Qt::NoPen);
    const auto fill = [&](const QBrush& brush) {
        m_painter.setBrush(brush);
        if (radius > 0)
            m_painter.drawRoundedRect(shape, radius, radius);
        else
            m_painter.fillRect(shape, brush);
    };
    if (pattern == Qt::SolidPattern) {
        fill(colour);
        return;
    }
    // The pattern is drawn in the full colour over this paler ground, which lies 0.6 of the way to
    // the background.
    fill(Blend(colour, m_background, 0.6));
    if (radius > 0 || (pattern != Qt::HorPattern && pattern != Qt::VerPattern)) {
        fill(QBrush(colour, pattern));
        return;
    }
    // Stripes of plain fills: a pattern brush takes many times as long over a tall bar.
    const qreal line = std::max(Snap(1.0), m_pixel);
    // One line in three is coloured. The stripes are counted from the shape's bottom or left edge
    // and stop before they would leave it.
    const qreal step = 3 * line;
    if (pattern == Qt::HorPattern)
        for (qreal y = shape.bottom() - line; y >= shape.top(); y -= step)
            m_painter.fillRect(QRectF(shape.left(), y, shape.width(), line), colour);
    else
        for (qreal x = shape.left(); x + line <= shape.right(); x += step)
            m_painter.fillRect(QRectF(x, shape.top(), line, shape.height()), colour);
}

qreal CChartCanvas::TextHeight(TextRole role) const
{
    return std::ceil(QFontMetricsF(Font(role), m_painter.device()).height());
}

// Measures in the label font only. Rounding up and adding 1 leaves room, so that DrawText does not
// shorten a label whose box has just this width.
qreal CChartCanvas::TextWidth(const QString& text) const
{
    return std::ceil(QFontMetricsF(m_labelFont, m_painter.device()).horizontalAdvance(text)) + 1;
}

// Text wider than the box ends in an ellipsis, while a box that is too low does not clip it.
// Vertical centring is added here, so callers pass only the horizontal alignment.
void CChartCanvas::DrawText(const QRectF& box, Qt::Alignment alignment, const QString& text, TextRole role,
                            const QColor& colour)
{
    const QString shown = QFontMetricsF(Font(role), m_painter.device()).elidedText(text, Qt::ElideRight, box.width());
    m_painter.setFont(Font(role));
    m_painter.setPen(colour);
    m_painter.drawText(box, (alignment | Qt::AlignVCenter).toInt() | Qt::TextSingleLine | Qt::TextDontClip, shown);
}

void CChartCanvas::DrawLabel(const QRectF& box, Qt::Alignment alignment, const QString& text)
{
    DrawText(box, alignment, text, TextRole::Label, Ink(0.72));
}

void CChartCanvas::DrawRule(QPointF from, QPointF to, const QColor& colour)
{
    const qreal width = std::max(Snap(1.0), m_pixel);
    // A line is painted to both sides of its coordinates, so it is moved by half its width to fill
    // whole pixels: at a ratio of 1, a rule at 10.3 is drawn at 10.5 and covers 10 to 11.
    const auto centred = [&](QPointF p) { return QPointF(Snap(p.x()) + width / 2, Snap(p.y()) + width / 2); };
    m_painter.setPen(QPen(colour, width));
    m_painter.drawLine(centred(from), centred(to));
}

// Uses the pen and brush that the caller has set on the painter. The corners are multiples of the
// radius, with y pointing down, and the shapes repeat after four series.
void CChartCanvas::DrawSymbol(QPainter& painter, QPointF centre, qreal radius, std::size_t series)
{
    const auto polygon = [&](std::initializer_list<QPointF> corners) {
        QPolygonF shape;
        for (const QPointF corner : corners)
            shape << centre + corner * radius;
        painter.drawPolygon(shape);
    };
    switch (series % 4) {
    case 0: painter.drawEllipse(centre, radius, radius); break;
    case 1: polygon({{0, -1.25}, {1.25, 0}, {0, 1.25}, {-1.25, 0}}); break;
    case 2: polygon({{-0.9, -0.9}, {0.9, -0.9}, {0.9, 0.9}, {-0.9, 0.9}}); break;
    default: polygon({{0, -1.25}, {1.2, 0.9}, {-1.2, 0.9}}); break;
    }
}
