#include "ui/chart/chart_painter.h"

#include "ui/chart/chart_bars.h"
#include "ui/chart/chart_legend.h"
#include "ui/chart/chart_lines.h"
#include "ui/chart/chart_pie.h"
#include "ui/qt_text.h"

namespace {

void PaintTitle(CChartCanvas& canvas, const Chart& chart, QRectF& room)
{
    const qreal height = canvas.TextHeight(TextRole::Title);
    if (chart.title.empty() || room.height() < height)
        return;
    const QColor colour = canvas.Colour(chart.foreground.value_or(ChartColour::Black));
    canvas.DrawText({room.topLeft(), QSizeF(room.width(), height)}, Qt::AlignLeft, ToQt(chart.title), TextRole::Title,
                    colour);
    room.setTop(room.top() + height + canvas.Gap());
}

void PaintPlot(CChartCanvas& canvas, const Chart& chart, const QRectF& room)
{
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

    const qreal margin = 2.5 * canvas.Gap();
    QRectF room = bounds.adjusted(margin, 0.8 * margin, -margin, -0.8 * margin);
    PaintTitle(canvas, chart, room);
    if (chart.type == ChartType::Pie) {
        PaintPie(canvas, chart, room);
    } else {
        PaintLegend(canvas, chart, room);
        PaintPlot(canvas, chart, room);
    }
}
