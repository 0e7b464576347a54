/*
 * Collects the entries of a legend and sets them in rows from left to right, each with a key that
 * imitates its marks in the plot. The rows may take only a limited share of the height, and
 * entries that no longer fit are summed up as a number. As the top of `room` moves down past the
 * last row, the plot has to be laid out after this.
 */
#include "ui/chart/chart_legend.h"

#include "ui/qt_text.h"

namespace {

constexpr qreal kMaxShareOfHeight = 0.35;

struct LegendItem
{
    QString name;
    QPen pen;
    std::size_t series;
};

std::vector<LegendItem> LegendItems(const CChartCanvas& canvas, const Chart& chart)
{
    std::vector<LegendItem> items;
    // Unnamed series are left out, but the others keep their own index, on which colour, pattern
    // and symbol depend.
    for (std::size_t series = 0; series < chart.series.size(); ++series)
        if (!chart.series[series].name.empty())
            items.push_back({ToQt(chart.series[series].name), canvas.SeriesPen(chart, series), series});
    if (!chart.series.empty())
        for (std::size_t point = 0; point < chart.pointLegend.size(); ++point)
            items.push_back({ToQt(chart.pointLegend[point]), QPen(canvas.PointColour(chart, 0, point)), 0});
    return items;
}

bool HasLineKeys(const Chart& chart)
{
    return chart.type == ChartType::Line || chart.type == ChartType::LogLine;
}

// The line goes first so that a symbol lies on top of it. Other charts get a filled box, striped
// if the series has a broken pen; entries for points have a solid pen and stay plain.
void PaintKey(CChartCanvas& canvas, const Chart& chart, const LegendItem& item, const QRectF& box)
{
    QPainter& painter = canvas.Painter();
    const bool isLine = HasLineKeys(chart);
    if (isLine && chart.lineStyle != LineStyle::Symbols) {
        const qreal y = canvas.Snap(box.center().y());
        painter.setPen(item.pen);
        painter.drawLine(QPointF(box.left() + 1, y), QPointF(box.right() - 1, y));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(item.pen.color());
    const bool hasSymbols = chart.lineStyle == LineStyle::Symbols || chart.lineStyle == LineStyle::LinesAndSymbols;
    if (chart.type == ChartType::Scatter || (isLine && hasSymbols))
        CChartCanvas::DrawSymbol(painter, box.center(), 3.5, item.series);
    else if (!isLine)
        canvas.Fill(QRectF(box.left(), box.center().y() - box.width() / 2, box.width(), box.width()), item.pen.color(),
                    item.pen.style() == Qt::SolidLine ? Qt::SolidPattern : canvas.SeriesPattern(chart, item.series), 2);
}

} // namespace

void PaintLegend(CChartCanvas& canvas, const Chart& chart, QRectF& room)
{
    const std::vector<LegendItem> items = LegendItems(canvas, chart);
    const qreal rowHeight = 1.2 * canvas.TextHeight();
    // Rounded down: a room 300 high with rows of 18 allows 105 / 18, that is 5 rows. If not even
    // one fits, `room` is left untouched.
    const int maxRows = static_cast<int>(room.height() * kMaxShareOfHeight / rowHeight);
    if (items.empty() || maxRows < 1)
        return;

    const qreal keyWidth = (HasLineKeys(chart) ? 4 : 2.2) * canvas.Gap();
    const qreal textIndent = keyWidth + canvas.Gap();
    const auto moreText = [](std::size_t count) { return QString("+%1 more").arg(count); };
    // Measured with the full number of entries, as the number shown later never has more digits.
    const qreal moreWidth = canvas.TextWidth(moreText(items.size()));

    QRectF box(room.topLeft(), QSizeF(0, rowHeight));
    int row = 1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        box.setWidth(std::min(textIndent + canvas.TextWidth(items[i].name), room.width() / 2));
        if (box.right() > room.right() && row < maxRows) {
            box.moveTopLeft({room.left(), box.bottom()});
            ++row;
        }
        const qreal next = box.right() + 2.5 * canvas.Gap();
        // In the last row, an entry must leave space for the "more" text behind it, unless it is
        // the final one.
        const qreal needed = row == maxRows && i + 1 < items.size() ? next + moreWidth : box.right();
        if (needed > room.right()) {
            box.setRight(room.right());
            // The current entry counts as left out too: stopping at index 7 of 10 gives "+3 more".
            canvas.DrawLabel(box, Qt::AlignLeft, moreText(items.size() - i));
            break;
        }
        PaintKey(canvas, chart, items[i], {box.topLeft(), QSizeF(keyWidth, rowHeight)});
        canvas.DrawLabel(box.adjusted(textIndent, 0, 0, 0), Qt::AlignLeft, items[i].name);
        box.moveLeft(next);
    }
    room.setTop(box.bottom() + canvas.Gap());
}
