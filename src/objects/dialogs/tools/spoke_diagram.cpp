/*
 * Draws a small sketch of a wheel or hub that marks one spoke measure in an accent colour.
 * SetMeasure stores the measure and asks for a repaint, and paintEvent then moves the origin to
 * the widget's centre, scales to sheet units and hands the painter to a short-lived CSketch. Its
 * drawing methods build on a few shared shapes, and later shapes cover earlier ones, so their
 * order matters.
 */
#include "objects/dialogs/tools/spoke_diagram.h"

#include <QPainter>

namespace {

constexpr int kWidgetSize = 170;
/// The drawings lie in a square of this side around the origin.
constexpr double kSheetSize = 100.0;

// Degrees run counter-clockwise from the right, and Qt's y axis points down, so 90 degrees gives a
// point above the origin: radius 100 yields (0, -100).
QPointF OnCircle(double radius, double degrees)
{
    return QLineF::fromPolar(radius, degrees).p2();
}

// Blends each channel in proportion. With black ink on white paper, an ink share of 0.14 gives
// 0.86 in each channel, a light grey.
QColor Mix(const QColor& a, const QColor& b, float shareOfA)
{
    const auto mix = [shareOfA](float x, float y) { return x * shareOfA + y * (1.0f - shareOfA); };
    return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()), mix(a.blueF(), b.blueF()));
}

// Takes its colours from the palette, with a lighter accent when the paper is darker than the ink.
// It keeps a reference to the painter, so it must not outlive the paint event.
class CSketch
{
public:
    CSketch(QPainter& painter, const QPalette& palette)
        : m_painter(painter), m_paper(palette.color(QPalette::Base)), m_ink(palette.color(QPalette::Text)),
          m_accent(m_paper.lightness() < m_ink.lightness() ? QColor(0xff, 0xa9, 0x4d) : QColor(0xd9, 0x48, 0x0f))
    {}

    void Draw(SpokeMeasure measure)
    {
        switch (measure) {
        case SpokeMeasure::RimDiameter: return DrawRim();
        case SpokeMeasure::HubDiameter: return DrawHubDiameter();
        case SpokeMeasure::FlangeSpacing: return DrawFlangeSpacing();
        case SpokeMeasure::SpokeHole: return DrawSpokeHole();
        case SpokeMeasure::CrossPattern: return DrawCrossPattern();
        case SpokeMeasure::SpokeCount: return DrawWheel(Accent(0.6));
        }
    }

private:
    static constexpr double kRimRadius = 41.0;
    static constexpr double kHubRadius = 14.0;
    static constexpr int kSpokes = 16;
    static constexpr int kCrosses = 2;

    QPen Outline() const { return {Mix(m_ink, m_paper, 0.75f), 0.8}; }
    QPen Faint() const { return {Mix(m_ink, m_paper, 0.3f), 0.5}; }
    QPen Accent(double width = 1.1) const { return {m_accent, width, Qt::SolidLine, Qt::RoundCap}; }
    QColor Metal() const { return Mix(m_ink, m_paper, 0.14f); }

    void Disc(QPointF centre, double radius, const QColor& fill)
    {
        m_painter.setPen(Outline());
        m_painter.setBrush(fill);
        m_painter.drawEllipse(centre, radius, radius);
    }

    void Bar(QPointF centre, double width, double height)
    {
        m_painter.setPen(Outline());
        m_painter.setBrush(Metal());
        m_painter.drawRoundedRect(QRectF(centre - QPointF(width, height) / 2, QSizeF(width, height)), 1.5, 1.5);
    }

    void Line(const QLineF& line, const QPen& pen)
    {
        m_painter.setPen(pen);
        m_painter.drawLine(line);
    }

    /// A line with an arrowhead at each end.
    void Dimension(QPointF from, QPointF to)
    {
        // Each arrowhead is two strokes of 4 units that start at an end and point back along the
        // line, 25 degrees to either side. For a line from (-41, 0) to (41, 0), the left strokes
        // end near (-37.4, -1.7) and (-37.4, 1.7).
        Line({from, to}, Accent());
        for (const QLineF& line : {QLineF(from, to), QLineF(to, from)})
            for (const double spread : {-25.0, 25.0})
                Line({line.p1(), line.p1() + OnCircle(4.0, line.angle() + spread)}, Accent());
    }

    /// Of one side of the wheel, on which leading and trailing spokes take turns.
    static QLineF Spoke(int index)
    {
        // With 16 spokes a step is 22.5 degrees, and two crosses make a lean of 45. Spoke 0 runs
        // from 0 degrees at the hub to 45 at the rim, spoke 1 from 22.5 back to -22.5.
        constexpr double kStep = 360.0 / kSpokes;
        const double lean = (index % 2 == 0 ? kCrosses : -kCrosses) * kStep;
        return {OnCircle(kHubRadius, index * kStep), OnCircle(kRimRadius, index * kStep + lean)};
    }

    void DrawWheel(const QPen& spokes)
    {
        // Goes from the largest disc to the smallest, as each paints over the one before: metal
        // out to 45 and paper to 41 leave a rim 4 wide. The spokes come last because they start
        // inside the hub disc.
        Disc({}, kRimRadius + 4.0, Metal());
        Disc({}, kRimRadius, m_paper);
        Disc({}, kHubRadius + 2.0, Metal());
        Disc({}, 2.5, m_paper);
        for (int i = 0; i < kSpokes; ++i)
            Line(Spoke(i), spokes);
    }

    void DrawRim()
    {
        DrawWheel(Faint());
        Dimension({-kRimRadius, 0.0}, {kRimRadius, 0.0});
    }

    void DrawCrossPattern()
    {
        DrawWheel(Faint());
        const QLineF spoke = Spoke(0);
        std::vector<QPointF> crossings;
        // Only odd spokes lean against spoke 0. Those numbered 1 and 3 cross it; spoke 5 ends at
        // 67.5 degrees on the rim, beyond its 45, and does not. The loop so runs kCrosses times.
        for (int i = 1; i < 2 * kCrosses; i += 2) {
            Line(Spoke(i), Outline());
            spoke.intersects(Spoke(i), &crossings.emplace_back());
        }
        Line(spoke, Accent());
        // The pen is still the accent one set by Line, so only the brush has to change for the
        // dots.
        m_painter.setBrush(m_accent);
        for (const QPointF crossing : crossings)
            m_painter.drawEllipse(crossing, 1.3, 1.3);
    }

    void DrawHubDiameter()
    {
        constexpr double kHoleCircle = 32.0;
        Disc({}, kHoleCircle + 9.0, Metal());
        Disc({}, 9.0, m_paper);
        for (int i = 0; i < kSpokes; ++i)
            Disc(OnCircle(kHoleCircle, i * 360.0 / kSpokes), 3.0, m_paper);
        // Runs between the centres of two opposite holes, not between the edges of the flange.
        Dimension({-kHoleCircle, 0.0}, {kHoleCircle, 0.0});
    }

    void DrawFlangeSpacing()
    {
        constexpr double kLeft = -30.0;
        constexpr double kRight = 20.0;
        constexpr double kAxle = 10.0;
        Bar({0.0, kAxle}, 90.0, 5.0);
        Bar({(kLeft + kRight) / 2, kAxle}, kRight - kLeft, 15.0);
        QPen centreLine = Outline();
        centreLine.setStyle(Qt::DashDotLine);
        Line({0.0, -42.0, 0.0, 42.0}, centreLine);
        // Each side is measured from the centre line to its own flange, here 30 on the left and 20
        // on the right. The faint lines carry the flange positions up to the arrows, above the
        // flange tops at -13.
        for (const double flange : {kLeft, kRight}) {
            Line({flange, -34.0, flange, kAxle}, Faint());
            Bar({flange, kAxle}, 4.0, 46.0);
            Dimension({flange, -28.0}, {0.0, -28.0});
        }
    }

    void DrawSpokeHole()
    {
        // The axle lies below the sheet, so only the upper edge of the flange shows. The hole at
        // 90 degrees lands on the origin, where the measure is drawn, and its neighbours are cut
        // off by the sides.
        constexpr QPointF kAxle(0.0, 100.0);
        constexpr double kHoleRadius = 13.0;
        Disc(kAxle, 126.0, Metal());
        for (const double degrees : {64.0, 90.0, 116.0})
            Disc(kAxle + OnCircle(100.0, degrees), kHoleRadius, m_paper);
        Dimension({-kHoleRadius, 0.0}, {kHoleRadius, 0.0});
    }

    QPainter& m_painter;
    QColor m_paper;
    QColor m_ink;
    // Must stay declared after m_paper and m_ink, because its initialiser reads both.
    QColor m_accent;
};

} // namespace

CSpokeDiagram::CSpokeDiagram()
{
    // The spoke length dialog finds the widget by this name.
    setObjectName("diagram");
    setFixedSize(kWidgetSize, kWidgetSize);
}

void CSpokeDiagram::SetMeasure(SpokeMeasure measure)
{
    m_measure = measure;
    update();
}

void CSpokeDiagram::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(QRectF(rect()).center());
    // 170 pixels for 100 units make 1.7 pixels a unit.
    painter.scale(width() / kSheetSize, height() / kSheetSize);
    CSketch(painter, palette()).Draw(m_measure);
    // Back to plain pixels for the frame, which would otherwise be scaled and shifted too.
    painter.restore();
    painter.setPen(palette().color(QPalette::Mid));
    // Qt draws the right and bottom edges one pixel beyond the rectangle's size, so without the
    // cut they would fall outside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
