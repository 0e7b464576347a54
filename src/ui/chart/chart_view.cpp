/*
 * Holds one chart and paints it afresh whenever the widget is redrawn. The screen and the exported
 * image go through the same painter with the same rectangle, palette and font, so their layouts
 * agree; only the screen adds a thin edge.
 */
#include "ui/chart/chart_view.h"

#include "ui/chart/chart_painter.h"
#include "ui/qt_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>

namespace {

/// Sharp enough to print.
constexpr qreal kClipboardScale = 2.0;

} // namespace

CChartView::CChartView(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CChartView::SetChart(Chart chart)
{
    m_chart = std::move(chart);
    setAccessibleName(ToQt(m_chart.title));
    update();
}

QImage CChartView::ToImage(qreal scale) const
{
    QImage image(size() * scale, QImage::Format_RGB32);
    // The painter then works in the widget's units: a widget of 200 by 100 at scale 2 fills 400 by
    // 200 pixels, while `rect()` still fits.
    image.setDevicePixelRatio(scale);
    // An inch is 0.0254 metres, so 96 dpi becomes 3780. With the widget's resolution, fonts sized
    // in points keep their proportions.
    image.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    image.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    image.fill(palette().color(QPalette::Base));
    QPainter painter(&image);
    PaintChart(painter, rect(), m_chart, palette(), font());
    return image;
}

void CChartView::CopyToClipboard() const
{
    QGuiApplication::clipboard()->setImage(ToImage(std::max(kClipboardScale, devicePixelRatioF())));
}

QSize CChartView::sizeHint() const
{
    return QSize(38, 22) * fontMetrics().height();
}

QSize CChartView::minimumSizeHint() const
{
    return QSize(18, 12) * fontMetrics().height();
}

void CChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintChart(painter, rect(), m_chart, palette(), font());

    QColor edge = palette().color(QPalette::Text);
    edge.setAlphaF(0.2f);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(edge);
    // Half a pixel inwards puts the line on the middle of the pixels, so that smoothing does not
    // spread it over two.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
