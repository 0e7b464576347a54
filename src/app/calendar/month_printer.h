#pragma once

#include "model/diary.h"

#include <QSize>

class QPrinter;

struct PrintRange
{
    CDate firstMonth;
    int pages = 1;
};

/// The system's default printer, set to landscape with margins.
std::unique_ptr<QPrinter> MakePrinter();

/// Prints a month on each page, or on those that the printer's page ranges name. The calendar is as large on the page
/// as a window of that size would be if it were scaled to fit. False when the printer failed.
bool PrintMonths(QPrinter& printer, CDiary& diary, PrintRange range, QSize windowSize);
