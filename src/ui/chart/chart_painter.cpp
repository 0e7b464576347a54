/*
 * Paints a chart from the top down: the background, the title, then what the chart's type calls
 * for in the space left. That space is one rectangle, `room`, which the title shortens before the
 * later steps see it, so the order of the calls sets the layout. A chart without a drawable value
 * gets a framed notice, a pie its own painter, and the other types a legend and a plot within
 * axes.
 */
#include "ui/chart/chart_painter.h"

#include "ui/chart/chart_bars.h"
#include "ui/chart/chart_legend.h"
#include "ui/chart/chart_lines.h"
#include "ui/chart/chart_pie.h"
#include "ui/qt_text.h"

#include <algorithm>
#include <cmath>

namespace {

void PaintTitle(CChartCanvas& canvas, const Chart& chart, QRectF& room)
{
    const qreal height = canvas.TextHeight(TextRole::Title);
    // Without a title, or with too little height for one, `room` stays whole for the chart.
    if (chart.title.empty() || room.height() < height)
        return;
    const QColor colour = canvas.Colour(chart.foreground.value_or(ChartColour::Black));
    canvas.DrawText({room.topLeft(), QSizeF(room.width(), height)}, Qt::AlignLeft, ToQt(chart.title), TextRole::Title,
                    colour);
    room.setTop(room.top() + height + canvas.Gap());
}

bool HasData(const Chart& chart)
{
    return std::ranges::any_of(chart.series, [&](const ChartSeries& series) {
        return std::ranges::any_of(series.values, [&](const std::optional<double>& value) {
            // A pie can show only positive values, so one made of zeros and negatives counts as
            // empty. The other types take any finite number, zero included.
            return value && std::isfinite(*value) && (chart.type != ChartType::Pie || *value > 0);
        });
    });
}

/// In place of axes that would show nothing but a range of their own choosing.
void PaintNoData(CChartCanvas& canvas, const QRectF& room)
{
    QRectF frame = room.adjusted(canvas.Gap(), canvas.Gap(), -canvas.Gap(), -canvas.Gap());
    canvas.DrawRule(frame.topLeft(), frame.topRight(), canvas.Ink(0.25));
    canvas.DrawRule(frame.bottomLeft(), frame.bottomRight(), canvas.Ink(0.25));
    canvas.DrawRule(frame.topLeft(), frame.bottomLeft(), canvas.Ink(0.25));
    canvas.DrawRule(frame.topRight(), frame.bottomRight(), canvas.Ink(0.25));
    canvas.DrawText(frame, Qt::AlignCenter, "No data to show", TextRole::Label, canvas.Ink(0.7));
}

void PaintPlot(CChartCanvas& canvas, const Chart& chart, const QRectF& room)
{
    // The frame is given the depth of the bars when it is built, and the same frame then goes to
    // the bars or lines, so that they share its layout.
    const CChartFrame frame(canvas, chart, room, BarDepth(chart, room.size()));
    if (!frame.HasRoom())
        return;
    frame.Paint();
    if (chart.HasBars())
        PaintBars(canvas, chart, frame);
    else
        PaintLines(canvas, chart, frame);
}

} // namespace

void PaintChart(QPainter& painter, const QRectF& bounds, const Chart& chart, const QPalette& palette, const QFont& font)
{
    CChartCanvas canvas(painter, palette, font);
    painter.fillRect(bounds, canvas.Background());

    // Two and a half gaps at the sides, and 0.8 of that, two gaps, above and below.
    const qreal margin = 2.5 * canvas.Gap();
    QRectF room = bounds.adjusted(margin, 0.8 * margin, -margin, -0.8 * margin);
    PaintTitle(canvas, chart, room);
    if (!HasData(chart)) {
        PaintNoData(canvas, room);
    } else if (chart.type == ChartType::Pie) {
        // A pie goes without a legend, as its names stand beside the slices.
        PaintPie(canvas, chart, room);
    } else {
        PaintLegend(canvas, chart, room);
        PaintPlot(canvas, chart, room);
    }
}
