#pragma once

#include "util/chart.h"

#include <QPainter>
#include <QPalette>

enum class TextRole { Title, Label };

/// A painter with the fonts and colours that all parts of a chart share. Restores the painter when it ends.
class CChartCanvas
{
public:
    CChartCanvas(QPainter& painter, const QPalette& palette, const QFont& font);
    ~CChartCanvas();
    CChartCanvas(const CChartCanvas&) = delete;
    CChartCanvas& operator=(const CChartCanvas&) = delete;

    QPainter& Painter() { return m_painter; }
    /// The size of one of the device's pixels.
    qreal Pixel() const { return m_pixel; }
    /// The nearest boundary between the device's pixels: an edge there is sharp.
    qreal Snap(qreal coordinate) const;
    /// The unit of all spacing, which grows with the font.
    qreal Gap() const { return TextHeight() / 3; }

    QColor Background() const { return m_background; }
    /// The text's colour thinned with the background: 1 is full strength.
    QColor Ink(qreal strength) const;
    QColor Colour(ChartColour colour) const;
    QColor SeriesColour(const Chart& chart, std::size_t series) const;
    QColor PointColour(const Chart& chart, std::size_t series, std::size_t point) const;
    /// Broken where the colours have run out and an earlier series has the same.
    QPen SeriesPen(const Chart& chart, std::size_t series) const;
    /// For bars, in the same case: striped.
    Qt::BrushStyle SeriesPattern(const Chart& chart, std::size_t series) const;
    /// Fills the shape with the colour, or stripes it in that colour on a pale ground.
    void Fill(const QRectF& shape, const QColor& colour, Qt::BrushStyle pattern, qreal radius = 0);

    qreal TextHeight(TextRole role = TextRole::Label) const;
    qreal TextWidth(const QString& text) const;
    /// One line, centred vertically, and shortened with an ellipsis if the box is too narrow.
    void DrawText(const QRectF& box, Qt::Alignment alignment, const QString& text, TextRole role, const QColor& colour);
    void DrawLabel(const QRectF& box, Qt::Alignment alignment, const QString& text);
    /// A thin line, sharp if it is level or upright.
    void DrawRule(QPointF from, QPointF to, const QColor& colour);
    /// Each series has a shape of its own. The brush and the pen are the painter's.
    static void DrawSymbol(QPainter& painter, QPointF centre, qreal radius, std::size_t series);

private:
    /// How many earlier series have the same colour.
    std::size_t RepeatsOf(const Chart& chart, std::size_t series) const;

    const QFont& Font(TextRole role) const { return role == TextRole::Title ? m_titleFont : m_labelFont; }

    QPainter& m_painter;
    qreal m_pixel;
    QColor m_background;
    QColor m_text;
    QFont m_titleFont;
    QFont m_labelFont;
};

/// `colour`, moved by `share` of the way to `other`.
QColor Blend(const QColor& colour, const QColor& other, qreal share);
