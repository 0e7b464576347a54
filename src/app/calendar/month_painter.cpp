/*
 * Paints a month on the screen or on paper. The constructor measures the texts of all sport lines
 * once, so that the lines of every cell share their columns, and `Draw` then goes from the
 * background to the foreground. The parts shrink with the room they get: icons, gaps, counts and
 * whole lines give way before texts overlap. Today's highlight, the icons and the selection are
 * for the screen only, and paper gets letters for the marks instead.
 */
#include "app/calendar/month_painter.h"

#include "ui/icons.h"
#include "ui/qt_text.h"
#include "util/string_table.h"
#include "util/week.h"

#include <QPainterPath>

namespace {

constexpr int kGap = 4;
constexpr int kMarkSize = 16;
constexpr int kTightMarkSize = 14;
constexpr qreal kFrameRadius = 6;
constexpr qreal kLineRadius = 4;

QIcon MarkIcon(DayMark mark)
{
    // The names stand in the order of `DayMark`'s values. A new mark needs its name at the same
    // place, or `at` throws.
    constexpr std::array kNames = {"mark-easter", "mark-birthday", "mark-account",   "mark-fitness", "mark-maintenance",
                                   "mark-due",    "mark-event",    "mark-committed", "mark-note"};
    return LoadIcon(kNames.at(static_cast<std::size_t>(mark)));
}

QString CountText(const SportLine& line)
{
    return QString("(%1)").arg(line.count);
}

/// The square of that side at the left of the box, halfway down.
QRect SquareAtLeft(const QRect& box, int side)
{
    return {box.left(), box.top() + (box.height() - side) / 2, side, side};
}

/// A line of one pixel along the rectangle's outermost pixels.
QRectF Outline(const QRect& rect)
{
    // A pen of one pixel is centred on its path. For a width of 100 the path runs from 0.5 to
    // 99.5, so the pen covers the first and last pixels exactly instead of blurring over two.
    return QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
}

} // namespace

CMonthPainter::CMonthPainter(QPainter& painter, const CMonthGrid& month, const CalendarStyle& style, QSize size)
    : m_painter(painter), m_month(month), m_style(style), m_layout(month, style, size)
{
    // Set before anything is measured, since the height and widths taken here are for texts that
    // are later drawn in this font.
    m_painter.setFont(style.dataFont);
    m_dataHeight = m_painter.fontMetrics().height();
    for (const Sport sport : kSports) {
        m_sportColors[sport] = style.Legible(month.GetColor(sport));
        m_codeWidths[sport] = WidthOf(style.trainingCodes[sport]);
        // The widest code, value and count of the whole month decide the layout of each line, so a
        // long value in one cell can cost all cells of that width their icons.
        m_codeWidth = std::max(m_codeWidth, m_codeWidths[sport]);
    }
    for (const CDayCell& cell : month.GetCells()) {
        for (const SportLine& line : cell.GetLines()) {
            m_valueWidth = std::max(m_valueWidth, WidthOf(ToQt(line.value)));
            m_countWidth = std::max(m_countWidth, WidthOf(CountText(line)));
        }
    }
}

void CMonthPainter::Draw(CDate selected)
{
    m_painter.setRenderHint(QPainter::Antialiasing);
    DrawHeading();
    DrawGrid();
    DrawWeekdayNames();
    // Days outside the month get only the background from `DrawGrid`.
    for (const CDayCell& cell : m_month.GetCells())
        if (cell.GetKind() != CDayCell::Kind::OutsideMonth)
            DrawCell(cell);
    // The selection comes last, as the fills of cells and sport lines would otherwise cover its
    // frame.
    DrawTotals();
    if (IsOnScreen() && m_month.Contains(selected))
        DrawSelection(selected.GetDay());
}

void CMonthPainter::DrawHeading()
{
    const QRect line = m_layout.GetHeadingRect().adjusted(kGap, 0, -kGap, 0);
    const QFontMetrics metrics(m_style.headingFont);
    // Measured with the heading font for all three texts, so the smaller ones stand on the same
    // baseline.
    const int baseline = line.top() + (line.height() - metrics.height()) / 2 + metrics.ascent();
    int taken = line.left();
    // Draws a text only if it keeps clear of what is already on the line. A text that is left out
    // takes no room, so the next one may still fit.
    const auto drawIfRoom = [&](const QString& text, Qt::Alignment side, const QColor& color) {
        const int width = WidthOf(text);
        const int left = side == Qt::AlignLeft      ? line.left()
                         : side == Qt::AlignHCenter ? line.center().x() - width / 2
                                                    : line.right() - width;
        if (text.isEmpty() || left < taken || left + width > line.right() + 1)
            return;
        m_painter.setPen(color);
        m_painter.drawText(left, baseline, text);
        taken = left + width + 2 * kGap;
    };

    m_painter.setFont(m_style.headingFont);
    drawIfRoom(ToQt(m_month.GetHeading()), Qt::AlignLeft, m_style.text);

    QFont quiet = m_style.headingFont;
    quiet.setWeight(QFont::Normal);
    // A heading of 28 pixels gives 19 here.
    quiet.setPixelSize(quiet.pixelSize() * 7 / 10);
    m_painter.setFont(quiet);
    drawIfRoom(ToQt(m_month.GetTitle()), Qt::AlignHCenter, m_style.text);
    drawIfRoom(ToQt(kProgramTitle), Qt::AlignRight, m_style.quietText);
}

void CMonthPainter::DrawGrid()
{
    const QRect frame = m_layout.GetFrameRect();
    QPainterPath outline;
    outline.addRoundedRect(Outline(frame), kFrameRadius, kFrameRadius);

    m_painter.save();
    // Keeps the square fills of the header and the outer cells from sticking out of the frame's
    // rounded corners. The clip is lifted again before the lines are drawn.
    m_painter.setClipPath(outline, Qt::IntersectClip);
    m_painter.fillRect(m_layout.GetWeekdayRect(0) | m_layout.GetWeekdayRect(kDaysPerWeek - 1), m_style.header);
    const std::vector<CDayCell>& cells = m_month.GetCells();
    for (int index = 0; index < std::ssize(cells); ++index)
        if (cells[index].GetKind() == CDayCell::Kind::OutsideMonth)
            m_painter.fillRect(m_layout.GetCellRect(index), m_style.outside);
    m_painter.restore();

    const int bottom = m_layout.GetTotalsRect().top();
    const auto drawRule = [&](int y) { m_painter.fillRect(frame.left(), y, frame.width(), 1, m_style.lines); };
    for (int week = 0; week < m_month.GetWeekCount(); ++week)
        drawRule(m_layout.GetCellRect(week * kDaysPerWeek).top());
    // Without totals this line would coincide with the bottom of the frame and run straight across
    // its rounded corners.
    if (!m_month.GetTotals().empty())
        drawRule(bottom);
    // The outer edges are left to the frame, which is stroked last and so covers the ends of the
    // lines.
    for (int column = 1; column < kDaysPerWeek; ++column)
        m_painter.fillRect(m_layout.GetWeekdayRect(column).left(), frame.top(), 1, bottom - frame.top(), m_style.lines);
    m_painter.strokePath(outline, QPen(m_style.lines, 1));
}

void CMonthPainter::DrawWeekdayNames()
{
    constexpr int kShortLength = 3;
    m_painter.setFont(m_style.dayNameFont);
    QStringList names;
    int widest = 0;
    for (int column = 0; column < kDaysPerWeek; ++column) {
        names += ToQt(m_month.GetWeekdayName(column));
        widest = std::max(widest, WidthOf(names.back()));
    }
    // The widest name decides for all seven, so full and shortened names are not mixed.
    const bool roomy = widest + kGap < m_layout.GetWeekdayRect(0).width();
    for (int column = 0; column < kDaysPerWeek; ++column)
        DrawText(m_layout.GetWeekdayRect(column), Qt::AlignHCenter,
                 roomy ? names[column] : names[column].left(kShortLength), m_style.Tint(m_style.text, 0.75f));
}

void CMonthPainter::DrawCell(const CDayCell& cell)
{
    const QRect whole = m_layout.GetDayRect(cell.GetDay());
    m_painter.setFont(m_style.dateFont);
    const int numberHeight = m_painter.fontMetrics().height();
    const int numberWidth = WidthOf(QString::number(cell.GetDay()));
    // If not even the number fits, the cell stays empty.
    if (numberWidth + kGap >= whole.width() || numberHeight + 2 >= whole.height())
        return;

    // Air around the texts is the first thing to go in a small window.
    const int air = whole.height() >= numberHeight + 4 * m_dataHeight ? 2 : 0;
    const QRect room = whole.adjusted(2 + air, 2 + air, -2 - air, -1);
    // At least as wide as it is high, so the highlight of a single digit becomes a circle and not
    // a narrow pill.
    const QRect number(room.topLeft(),
                       QSize(std::max(numberWidth + 2 + 2 * air, numberHeight + 2 * air), numberHeight + 2 * air));
    DrawDayNumber(cell, number);

    m_painter.setFont(m_style.dataFont);
    const std::vector<SportLine>& lines = cell.GetLines();
    const int top = number.bottom() + 1 + air;
    const int count = static_cast<int>(lines.size());
    // The lines share the height, but none gets less than the text needs. With a text height of 14
    // and air of 2, a step lies between 14 and 21. Three lines in 60 pixels get 20 each. In 30
    // pixels they would get 10, so the step stays at 14 and only two are shown. Without lines, the
    // count of 1 avoids a division by zero.
    const int step =
        std::clamp((room.bottom() + 1 - top) / std::max(count, 1), m_dataHeight, m_dataHeight + 3 * air + 1);
    const int shown = std::clamp((room.bottom() + 1 - top) / std::max(step, 1), 0, count);
    // Leaves two pixels between the fills where there is room and one where it is tight: a step of
    // 20 gives a height of 18, one of 14 gives 13.
    const int height = step > m_dataHeight + 2 ? step - 2 : step - 1;
    for (int i = 0; i < shown; ++i)
        DrawSportLine(lines[i], QRect(room.left(), top + i * step, room.width(), height));

    // The marks go into the strip to the right of the number.
    QRect beside(number.topRight() + QPoint(1, 0), QPoint(room.right(), number.bottom()));
    // The sign for hidden lines takes its place before the marks do, so in a narrow cell the marks
    // are dropped first.
    if (shown < count && beside.width() >= kTightMarkSize) {
        LoadIcon("mark-more").paint(&m_painter, SquareAtLeft(beside, kTightMarkSize));
        beside.setLeft(beside.left() + kTightMarkSize);
    }
    DrawMarks(cell, beside);
}

void CMonthPainter::DrawDayNumber(const CDayCell& cell, const QRect& box)
{
    QColor color = m_month.IsRed(cell) ? m_style.red : m_style.text;
    if (IsOnScreen() && m_month.GetDate(cell.GetDay()) == CDate::Today()) {
        // A red day stays red when it is today: the colour moves from the number to the fill, and
        // the number takes the cell's colour to stand out from it.
        FillRounded(box, m_month.IsRed(cell) ? m_style.red : m_style.today, box.height() / 2.0);
        color = m_month.IsRed(cell) ? m_style.cell : m_style.todayText;
    }
    DrawText(box, Qt::AlignHCenter, QString::number(cell.GetDay()), color);
}

void CMonthPainter::DrawMarks(const CDayCell& cell, QRect room)
{
    if (!IsOnScreen()) {
        const QColor color = m_month.IsRed(cell) ? m_style.red : m_style.text;
        DrawText(room.adjusted(0, 0, -kGap, 0), Qt::AlignRight, ToQt(cell.GetMarkLetters()), color);
        return;
    }
    std::vector<QIcon> icons;
    std::ranges::transform(cell.GetMarks(), std::back_inserter(icons), MarkIcon);
    std::ranges::transform(cell.GetGoalMarkers(), std::back_inserter(icons), GoalMarkerIcon);

    // Three icons need 54 pixels to be drawn at full size with their gaps. With less, all of them
    // become smaller and touch each other.
    const bool roomy = room.height() > kMarkSize + 2 && std::ssize(icons) * (kMarkSize + 2) <= room.width();
    const int step = roomy ? kMarkSize + 2 : kTightMarkSize;
    QRect place = SquareAtLeft(room, roomy ? kMarkSize : kTightMarkSize);
    // Starts just past the right edge, because the loop moves left before it paints. The first
    // mark is therefore the rightmost, and those at the end of the list are lost when room runs
    // out.
    place.moveLeft(room.right() + 1);
    for (const QIcon& icon : icons) {
        place.translate(-step, 0);
        if (place.left() < room.left())
            break;
        icon.paint(&m_painter, place);
    }
}

void CMonthPainter::DrawSportLine(const SportLine& line, const QRect& box)
{
    const QColor color = m_sportColors[line.sport];
    FillRounded(box, m_style.LineFill(color), kLineRadius);

    // The icon gives way first, then the gaps and the count; the letter and the value stay.
    int spare = box.width() - m_codeWidth - m_valueWidth - m_countWidth;
    const bool showsCount = spare >= kGap;
    spare += showsCount ? 0 : m_countWidth;
    const int gap = std::clamp(spare / 4, 1, kGap);
    QRect room = box.adjusted(gap, 0, -gap, 0);
    if (IsOnScreen() && showsCount && spare >= m_dataHeight + 5 * kGap) {
        DrawSportIcon(line.sport, room);
        room.setLeft(room.left() + m_dataHeight + kGap);
    }
    DrawText(room, Qt::AlignLeft, m_style.trainingCodes[line.sport], color);
    // Moves on by this sport's own code width and not by the widest, which leaves a little more
    // room for the value.
    room.setLeft(room.left() + m_codeWidths[line.sport]);
    if (showsCount) {
        DrawText(room, Qt::AlignRight, CountText(line), color);
        // The widest count is set aside on every line, so the values end at the same place below
        // each other.
        room.setRight(room.right() - m_countWidth - gap);
    }
    // In a very narrow cell the value is shortened with an ellipsis rather than drawn over the
    // code.
    const QString value = m_painter.fontMetrics().elidedText(ToQt(line.value), Qt::ElideRight, room.width() + 1);
    DrawText(room, Qt::AlignRight, value, color);
}

void CMonthPainter::DrawTotals()
{
    constexpr int kLeastGap = CMonthLayout::kLeastTotalsGap;
    constexpr int kWidestGap = 28;
    const std::vector<CMonthGrid::Total>& totals = m_month.GetTotals();
    const std::vector<std::size_t>& starts = m_layout.GetTotalsLineStarts();
    // The minimum taken below needs at least one line, and the layout has one as soon as there is
    // a total.
    if (totals.empty())
        return;
    m_painter.setFont(m_style.dataFont);
    const QRect whole = m_layout.GetTotalsRoom();
    const int lineCount = static_cast<int>(starts.size());
    const auto endOf = [&](int line) { return line + 1 < lineCount ? starts[line + 1] : totals.size(); };

    QStringList texts;
    std::vector<int> widths;
    for (const CMonthGrid::Total& total : totals) {
        texts += ToQt(total.text);
        widths.push_back(WidthOf(texts.back()));
    }
    // The room that each total has to spare on its line; all lines show icons or none does.
    std::vector<int> spares;
    for (int line = 0; line < lineCount; ++line) {
        int spare = whole.width();
        for (std::size_t index = starts[line]; index < endOf(line); ++index)
            spare -= widths[index];
        // Totals of 80, 90 and 80 in a room of 400 leave 150, or 50 for each.
        spares.push_back(spare / static_cast<int>(endOf(line) - starts[line]));
    }
    const int leastSpare = std::ranges::min(spares);
    // The tightest line decides. At a text height of 14 an icon takes 18 pixels with its gap, and
    // 28 must be spare so that the least gap remains.
    const int iconWidth = IsOnScreen() && leastSpare >= m_dataHeight + kGap + kLeastGap ? m_dataHeight + kGap : 0;

    for (int line = 0; line < lineCount; ++line) {
        QRect room = whole;
        // The lines' edges are worked out from the whole height, so the pixels lost in rounding do
        // not add up and the last line ends at the bottom.
        room.setTop(whole.top() + whole.height() * line / lineCount);
        room.setBottom(whole.top() + whole.height() * (line + 1) / lineCount - 1);
        // Of the 50 pixels in that example the icon takes 18, and the remaining 32 are cut to 28
        // so that the totals do not drift apart.
        const int gap = std::clamp(spares[line] - iconWidth, kLeastGap, kWidestGap);
        for (std::size_t index = starts[line]; index < endOf(line); ++index) {
            const Sport sport = totals[index].sport;
            // Can happen when a total alone is wider than the room. It is then left out rather
            // than drawn beyond the frame.
            if (iconWidth + widths[index] > room.width())
                break;
            if (iconWidth > 0)
                DrawSportIcon(sport, room);
            DrawText(room.adjusted(iconWidth, 0, 0, 0), Qt::AlignLeft, texts[static_cast<qsizetype>(index)],
                     m_sportColors[sport]);
            room.setLeft(room.left() + iconWidth + widths[index] + gap);
        }
    }
}

void CMonthPainter::DrawSelection(int day)
{
    QPainterPath frame;
    // The pen is two pixels wide, so a path one pixel inside keeps the whole frame within the
    // day's rectangle. A repaint of that rectangle can then remove it.
    frame.addRoundedRect(QRectF(m_layout.GetDayRect(day)).adjusted(1, 1, -1, -1), kLineRadius, kLineRadius);
    m_painter.strokePath(frame, QPen(m_style.red, 2));
}

void CMonthPainter::DrawText(const QRect& box, Qt::Alignment side, const QString& text, const QColor& color)
{
    m_painter.setPen(color);
    m_painter.drawText(box, static_cast<int>(side | Qt::AlignVCenter) | Qt::TextSingleLine, text);
}

void CMonthPainter::DrawSportIcon(Sport sport, const QRect& box)
{
    QPixmap& icon = m_sportIcons[sport];
    // Each sport's icon is dyed at its first use and kept for the other cells, as long as this
    // painter lives.
    if (icon.isNull()) {
        // Made for the device's pixel ratio, so it stays sharp on a scaled screen.
        icon = SportIcon(sport).pixmap(QSize(m_dataHeight, m_dataHeight), m_painter.device()->devicePixelRatio());
        QPainter dye(&icon);
        // Replaces the icon's colours but keeps its transparency, so the shape appears in the
        // sport's colour. The dyeing painter ends with this block, before the pixmap is drawn.
        dye.setCompositionMode(QPainter::CompositionMode_SourceIn);
        dye.fillRect(icon.rect(), m_sportColors[sport]);
    }
    m_painter.drawPixmap(SquareAtLeft(box, m_dataHeight), icon);
}

// Leaves the painter without a pen, so whatever draws next has to set its own, as `DrawText` does.
// A radius of half the height makes the ends semicircles.
void CMonthPainter::FillRounded(const QRect& box, const QColor& color, qreal radius)
{
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(color);
    m_painter.drawRoundedRect(box, radius, radius);
}
