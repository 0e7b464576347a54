#pragma once

#include "app/calendar/month_layout.h"

#include <QPainter>

/// Draws a month, on the screen and on paper alike. What finds no room is left out, never overlapped.
class CMonthPainter
{
public:
    CMonthPainter(QPainter& painter, const CMonthGrid& month, const CalendarStyle& style, QSize size);

    /// Paper shows neither the selected day nor today.
    void Draw(CDate selected = {});

private:
    void DrawHeading();
    void DrawGrid();
    void DrawWeekdayNames();
    void DrawCell(const CDayCell& cell);
    void DrawDayNumber(const CDayCell& cell, const QRect& box);
    void DrawMarks(const CDayCell& cell, QRect room);
    void DrawSportLine(const SportLine& line, const QRect& box);
    void DrawTotals();
    void DrawSelection(int day);

    void DrawText(const QRect& box, Qt::Alignment side, const QString& text, const QColor& color);
    void DrawSportIcon(Sport sport, const QRect& box);
    void FillRounded(const QRect& box, const QColor& color, qreal radius);
    /// Until a glyph has been drawn, each measurement loads it again: a text is measured once.
    int WidthOf(const QString& text) const { return m_painter.fontMetrics().horizontalAdvance(text); }
    bool IsOnScreen() const { return m_style.medium == Medium::Screen; }

    QPainter& m_painter;
    const CMonthGrid& m_month;
    const CalendarStyle& m_style;
    const CMonthLayout m_layout;
    PerSport<QColor> m_sportColors;
    PerSport<QPixmap> m_sportIcons;
    int m_dataHeight;
    // The widest of the month, so that all its sport lines are laid out alike.
    int m_valueWidth = 0;
    int m_countWidth = 0;
    int m_codeWidth = 0;
    PerSport<int> m_codeWidths{};
};
