#pragma once

#include "app/calendar/calendar_style.h"

#include <QRect>

/// Where the parts of a month lie in a window or on a page. Neighbouring parts share their border line.
class CMonthLayout
{
public:
    CMonthLayout(const CMonthGrid& month, const CalendarStyle& style, QSize size);

    QRect GetHeadingRect() const { return m_heading; }
    /// Around the weekday names, the days and the totals.
    QRect GetFrameRect() const { return m_frame; }
    QRect GetWeekdayRect(int column) const;
    QRect GetCellRect(int index) const;
    QRect GetTotalsRect() const { return {m_days.bottomLeft(), m_frame.bottomRight()}; }
    /// Inside the totals' rectangle, where their texts go.
    QRect GetTotalsRoom() const;
    /// The index of the first total on each of their lines. They take a line more rather than drop one.
    const std::vector<std::size_t>& GetTotalsLineStarts() const { return m_totalsLineStarts; }

    /// The least room between two totals on a line.
    static constexpr int kLeastTotalsGap = 10;

    /// Empty when the month has no such day.
    QRect GetDayRect(int day) const;
    /// The day of the month at that point. A border belongs to the earlier day.
    std::optional<int> HitTest(QPoint point) const;

private:
    int GetColumnEdge(int column) const;
    int GetRowEdge(int row) const;

    const CMonthGrid& m_month;
    QRect m_heading;
    QRect m_frame;
    QRect m_days;
    std::vector<std::size_t> m_totalsLineStarts;
};
