#pragma once

#include "stats/calendar/month_grid.h"
#include "ui/colours.h"

#include <QFont>
#include <QPalette>

/// The font in which the calendar draws that area, sized in pixels. A font that is still the one that every view option
/// starts with stands for the desktop's own.
QFont CalendarFont(const ViewFont& stored, ViewArea area);
bool IsStandardFont(const ViewFont& stored, ViewArea area);
/// Keeps what a `QFont` knows nothing of.
void StoreFont(const QFont& font, ViewFont& stored);
/// The same font, sized in points as font dialogs want it.
QFont InPoints(QFont font);

/// The fonts, colours and letters with which a month is drawn.
struct CalendarStyle
{
    /// The fonts are those of the diary's default view option. Paper ignores the palette.
    CalendarStyle(const CDiary& diary, Medium medium, const QPalette& palette = {});

    bool IsDark() const { return cell.lightness() < text.lightness(); }
    /// The colour, moved towards the text's as far as it takes to read it on a line of its own tint: the colours are
    /// chosen for white, and some are too pale even there.
    QColor Legible(QColor color) const;
    QColor Legible(ViewColor color) const { return Legible(QColor(color.red, color.green, color.blue)); }
    /// A cell's background with a share of the colour in it.
    QColor Tint(const QColor& color, float share) const;
    /// The background of a sport's line in a cell.
    QColor LineFill(const QColor& sportColor) const;

    Medium medium;
    QFont headingFont;
    QFont dayNameFont;
    QFont dateFont;
    QFont dataFont;
    PerSport<QString> trainingCodes;

    QColor cell;
    QColor text;
    QColor quietText;
    QColor lines;
    QColor header;
    QColor outside;
    QColor red;
    QColor today;
    QColor todayText;
};
