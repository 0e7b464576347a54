/*
 * Draws one curve twice, once through PaintCurve and once as a plain antialiased polyline, and
 * demands that both pictures agree in every pixel. Curve makes either picture and DifferingPixels
 * compares them, for broken pens of several styles, widths and scales.
 */
#include "ui/chart/chart_marks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

/// A wavy line across the picture, drawn with one stroke of the pen or as the chart draws it.
QImage Curve(const QPen& pen, qreal scale, bool asTheChart)
{
    Points points;
    for (int i = 0; i < 120; ++i)
        points.emplace_back(5 + 6.7 * i, 300 - 2.1 * i - 25 * std::sin(i / 3.0) + 3 * std::sin(i * 1.7));
    QImage image(QSize(810, 340) * scale, QImage::Format_RGB32);
    // Set before the painter opens, so that the points stay in logical units: at scale 1.5 the
    // picture has 1215 by 510 pixels and still spans 810 by 340.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    if (asTheChart) {
        CChartCanvas canvas(painter, QPalette(), QFont());
        PaintCurve(canvas, points, pen);
    } else {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(pen);
        painter.drawPolyline(points.data(), static_cast<int>(points.size()));
    }
    return image;
}

int DifferingPixels(const QImage& one, const QImage& other)
{
    int count = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            count += one.pixel(x, y) != other.pixel(x, y);
    return count;
}

} // namespace

TEST(ChartMarks, DrawsABrokenLineInPiecesWithTheSamePixels)
{
    for (const Qt::PenStyle style : {Qt::DashLine, Qt::DotLine, Qt::DashDotLine})
        for (const qreal width : {1.6, 2.0})
            for (const qreal scale : {1.0, 1.5, 2.0}) {
                SCOPED_TRACE(testing::Message() << "style " << style << ", width " << width << ", scale " << scale);
                const QPen pen(QColor(0x1f3f7a), width, style, Qt::RoundCap, Qt::RoundJoin);
                const QImage pieces = Curve(pen, scale, true);
                // Two blank pictures would also agree; the blue of the pen shows that something
                // was drawn.
                EXPECT_FALSE(pieces.allGray());
                EXPECT_EQ(DifferingPixels(pieces, Curve(pen, scale, false)), 0);
            }
}
