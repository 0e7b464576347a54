/*
 * Divides a window or page into heading, weekday names, weeks and totals. The constructor works
 * from both ends: the heading and the names take their height from the top, the totals theirs from
 * the bottom, and the weeks get what is left. The other methods derive their rectangles from these
 * stored ones. The month is held by reference and has to outlive the layout.
 */
#include "app/calendar/month_layout.h"

#include "ui/qt_text.h"
#include "util/week.h"

#include <QFontMetrics>

namespace {

constexpr int kTotalsIndent = 8;
constexpr int kTotalsEnd = 4;

} // namespace

CMonthLayout::CMonthLayout(const CMonthGrid& month, const CalendarStyle& style, QSize size) : m_month(month)
{
    constexpr int kRoomyHeight = 480;
    const int margin = size.height() < kRoomyHeight ? 4 : 10;
    const int side = style.medium == Medium::Paper ? 1 : margin;
    const auto heightOf = [margin](const QFont& font) { return QFontMetrics(font).height() + margin; };

    m_heading = QRect(side, 0, size.width() - 2 * side, heightOf(style.headingFont) + margin);
    m_frame = QRect(m_heading.bottomLeft(), QPoint(m_heading.right(), size.height() - 1 - side));

    const QFontMetrics data(style.dataFont);
    const std::vector<CMonthGrid::Total>& totals = month.GetTotals();
    const int roomWidth = m_frame.width() - kTotalsIndent - kTotalsEnd;
    int taken = 0;
    // Fills each line until the next total no longer fits. In a room of 220, totals of 100 each go
    // two to a line: 100 + 10 + 100 is 210, and a third would need 320. The first total starts a
    // line however wide it is.
    for (std::size_t index = 0; index < totals.size(); ++index) {
        const int width = data.horizontalAdvance(ToQt(totals[index].text));
        if (index == 0 || taken + kLeastTotalsGap + width > roomWidth) {
            m_totalsLineStarts.push_back(index);
            taken = width;
        } else {
            taken += kLeastTotalsGap + width;
        }
    }
    const int lineCount = static_cast<int>(m_totalsLineStarts.size());
    const int totalsHeight =
        totals.empty() ? 0 : heightOf(style.dataFont) + margin / 2 + (lineCount - 1) * data.height();
    m_days = m_frame.adjusted(0, heightOf(style.dayNameFont), 0, -totalsHeight);
    // In a very low window the heading and totals can leave nothing, and a negative height would
    // turn the rows upside down.
    m_days.setHeight(std::max(m_days.height(), 1));
}

QRect CMonthLayout::GetTotalsRoom() const
{
    return GetTotalsRect().adjusted(kTotalsIndent, 0, -kTotalsEnd, 0);
}

int CMonthLayout::GetColumnEdge(int column) const
{
    // Multiplying before dividing spreads the rounding over the columns. A width of 101 gives the
    // offsets 0, 14, 28, 42, 57, 71, 85 and 100, the last being exactly the right border.
    return m_days.left() + (m_days.width() - 1) * column / kDaysPerWeek;
}

int CMonthLayout::GetRowEdge(int row) const
{
    return m_days.top() + (m_days.height() - 1) * row / m_month.GetWeekCount();
}

QRect CMonthLayout::GetWeekdayRect(int column) const
{
    return {QPoint(GetColumnEdge(column), m_frame.top()), QPoint(GetColumnEdge(column + 1), m_days.top())};
}

QRect CMonthLayout::GetCellRect(int index) const
{
    const int row = index / kDaysPerWeek;
    const int column = index % kDaysPerWeek;
    return {QPoint(GetColumnEdge(column), GetRowEdge(row)), QPoint(GetColumnEdge(column + 1), GetRowEdge(row + 1))};
}

QRect CMonthLayout::GetDayRect(int day) const
{
    const CDayCell* cell = m_month.FindCellByDay(day);
    // The cell's index is its distance from the start of the vector, so `FindCellByDay` has to
    // return a pointer into `GetCells`.
    return cell ? GetCellRect(static_cast<int>(cell - m_month.GetCells().data())) : QRect();
}

std::optional<int> CMonthLayout::HitTest(QPoint point) const
{
    // Only days of the month are tried, so a point in a cell outside it finds nothing.
    for (int day = 1; m_month.FindCellByDay(day); ++day)
        if (GetDayRect(day).contains(point))
            return day;
    return std::nullopt;
}
