/*
 * Paints a hint into the viewport while there is no subwindow, and leaves the painting to QMdiArea
 * otherwise.
 */
#include "app/frame/document_area.h"

#include "ui/icons.h"

#include <QEvent>
#include <QPainter>

void CDocumentArea::paintEvent(QPaintEvent* event)
{
    if (!subWindowList().isEmpty()) {
        QMdiArea::paintEvent(event);
        return;
    }
    QPainter painter(viewport());
    const QRect area = viewport()->rect();
    const int line = fontMetrics().height();
    const int middle = area.center().y();
    painter.fillRect(area, palette().base());
    // The icon fills the six lines above the middle and the hint starts one line below it: with
    // lines of 16 and a middle of 300, 204 to 300 and 316.
    LoadIcon("app").paint(&painter, QRect(0, middle - 6 * line, area.width(), 6 * line));
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(area.adjusted(line, middle + line, -line, 0), Qt::AlignHCenter | Qt::TextWordWrap,
                     "Start a training diary with File > New, or continue one with File > Open.");
}

bool CDocumentArea::viewportEvent(QEvent* event)
{
    // Qt would only repaint what the window covered.
    if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved)
        viewport()->update();
    return QMdiArea::viewportEvent(event);
}
