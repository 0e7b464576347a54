#pragma once

#include "model/diary.h"

#include <set>

/// What a day can hold besides trainings, in the order in which the calendar shows the marks.
enum class DayMark { Easter, Birthday, Account, Fitness, Maintenance, Due, Event, CommittedEvent, Note };

/// One sport's trainings of a day or a month, worded as a view option asks.
struct SportLine
{
    Sport sport;
    std::string value;
    int count;

    bool operator==(const SportLine&) const = default;
};

/// A place in the weeks of a month.
class CDayCell
{
public:
    enum class Kind { OutsideMonth, Ordinary, Sunday };

    CDayCell() = default;
    explicit CDayCell(CDate date);

    Kind GetKind() const { return m_kind; }
    /// 0 outside the month.
    int GetDay() const { return m_day; }

    const std::vector<SportLine>& GetLines() const { return m_lines; }
    void AddLine(SportLine line) { m_lines.push_back(std::move(line)); }

    const std::set<DayMark>& GetMarks() const { return m_marks; }
    void SetMark(DayMark mark) { m_marks.insert(mark); }
    /// The marks as they are printed: a letter each, or a blank.
    std::string GetMarkLetters() const;

    /// In the order of `kGoalMarkers`.
    const std::set<std::uint16_t>& GetGoalMarkers() const { return m_goalMarkers; }
    /// Ignores a marker that is none of `kGoalMarkers`.
    void AddGoalMarker(std::uint16_t marker);

private:
    Kind m_kind = Kind::OutsideMonth;
    int m_day = 0;
    std::vector<SportLine> m_lines;
    std::set<DayMark> m_marks;
    std::set<std::uint16_t> m_goalMarkers;
};

/// All that the calendar shows of one month. It keeps no reference to the diary or the view option.
class CMonthGrid
{
public:
    /// A sport's total of the month: "Cycling: 412.5 km (9)".
    struct Total
    {
        Sport sport;
        std::string text;
    };

    /// The month of that date, which must be one that `ClampToCalendar` lets through.
    CMonthGrid(const CDiary& diary, const CViewOption& option, CDate date);

    bool Contains(CDate date) const { return date >= m_first && date <= m_last; }
    CDate GetDate(int day) const { return m_first + (day - 1); }
    /// "March, 2001."
    std::string GetHeading() const;
    /// The diary's title, if it has one.
    const std::string& GetTitle() const { return m_title; }
    std::string GetWeekdayName(int column) const;

    int GetWeekCount() const;
    /// Week by week.
    const std::vector<CDayCell>& GetCells() const { return m_cells; }
    /// Null when the month has no such day.
    const CDayCell* FindCellByDay(int day) const;
    /// Empty when no trainings are shown.
    const std::vector<Total>& GetTotals() const { return m_totals; }

    ViewColor GetColor(Sport sport) const { return m_colors[sport]; }
    bool IsRed(const CDayCell& cell) const { return m_redHolidays && cell.GetKind() == CDayCell::Kind::Sunday; }

private:
    CDayCell& CellOf(CDate date) { return m_cells.at(date - m_firstShown); }
    void AddEntries(const CDiary& diary, const CViewOption& option, Sport sport);
    void AddMarks(const CDiary& diary, const CViewOption& option);
    void MarkList(const CBaseDateList& records, DayMark mark);
    void MarkDate(CDate date, DayMark mark);
    void MarkEaster();
    void MarkBirthday(CDate birth);
    void AddGoalMarks(const CDiary& diary);

    CDate m_first;
    CDate m_last;
    CDate m_firstShown; ///< The date of the first cell.
    std::string m_title;
    bool m_redHolidays;
    PerSport<ViewColor> m_colors;
    std::vector<CDayCell> m_cells;
    std::vector<Total> m_totals;
};

enum class Medium { Screen, Paper };

/// The month by the current view option, or for paper by the default print option. That option remembers the date, and
/// when it shows events, exactly those without a commitment are left selected.
CMonthGrid BuildMonth(CDiary& diary, CDate date, Medium medium);
