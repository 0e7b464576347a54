/*
 * Prints calendar months through a QPrinter, one to a page. PrintMonths gives the painter a
 * logical window with the paper's proportions, so that CMonthPainter can lay a month out as it
 * would on the screen. ListMonths settles beforehand which months are due and in what order.
 */
#include "app/calendar/month_printer.h"

#include "app/calendar/month_painter.h"
#include "stats/calendar/months.h"

#include <QPrinter>

namespace {

/// A small window must not crowd trainings off the paper.
constexpr QSize kSmallestLayout(1000, 700);

// Page 1 stands for range.firstMonth: with three pages from January and a page range of 2-3,
// February and March are listed.
std::vector<CDate> ListMonths(const QPrinter& printer, PrintRange range)
{
    std::vector<CDate> months;
    for (int page = 1; page <= range.pages; ++page)
        if (printer.printRange() != QPrinter::PageRange || printer.pageRanges().contains(page))
            months.push_back(StartOfMonth(range.firstMonth, page - 1));
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(months);
    return months;
}

} // namespace

std::unique_ptr<QPrinter> MakePrinter()
{
    constexpr qreal kMargin = 10;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageOrientation(QPageLayout::Landscape);
    printer->setPageMargins({kMargin, kMargin, kMargin, kMargin}, QPageLayout::Millimeter);
    return printer;
}

bool PrintMonths(QPrinter& printer, CDiary& diary, PrintRange range, QSize windowSize)
{
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QSizeF paper = painter.viewport().size();
    // A window of 800x600 is first raised to 1000x700; paper of 6000x4000 then gives a layout of
    // 1050x700, which covers that size in the paper's shape.
    const QSizeF layout = paper.scaled(windowSize.expandedTo(kSmallestLayout), Qt::KeepAspectRatioByExpanding);
    painter.setWindow(QRect({}, layout.toSize()));

    const CalendarStyle style(diary, Medium::Paper);
    const std::vector<CDate> months = ListMonths(printer, range);
    for (const CDate date : months) {
        // begin() has already opened the first page, so only later months ask for a new one.
        if (date != months.front() && !printer.newPage())
            return false;
        const CMonthGrid month = BuildMonth(diary, date, Medium::Paper);
        CMonthPainter(painter, month, style, layout.toSize()).Draw();
    }
    return painter.end() && printer.printerState() != QPrinter::Error;
}
