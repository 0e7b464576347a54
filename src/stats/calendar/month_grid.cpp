/*
 * Gathers what the calendar shows of one month into cells that hold finished text and marks.
 * BuildMonth picks the view option, stores the date in it and adjusts the selection of events;
 * then the CMonthGrid constructor lays out whole weeks, sums the trainings sport by sport and adds
 * the marks. The cells must exist before anything is added, because CellOf finds a cell by its
 * distance from the first date shown. Values are formatted while the grid is built, so a later
 * change of the option or the units needs a new grid.
 */
#include "stats/calendar/month_grid.h"

#include "model/entries/summary_entry.h"
#include "stats/calendar/easter.h"
#include "stats/calendar/months.h"
#include "util/date_text.h"
#include "util/number_text.h"
#include "util/string_table.h"
#include "util/text.h"
#include "util/week.h"

#include <map>

namespace {

constexpr int kSunday = 7;
constexpr int kExactlyOneDecimal = -1;

// The format is taken by value, so setting the seconds leaves the option's own format unchanged.
std::string FormatTime(CDuration format, float seconds)
{
    format.SetValue(seconds);
    return format.Format();
}

std::string FormatValue(const CSummaryEntry& sum, const CViewOption& option, Sport sport, const CSetup& setup)
{
    switch (option.GetViewDataKind(sport)) {
    case ViewDataKind::ExerciseTime: return FormatTime(option.GetDurationFormat(sport), sum.GetExerciseTime());
    case ViewDataKind::ElapsedTime: return FormatTime(option.GetDurationFormat(sport), sum.GetTotalTime());
    case ViewDataKind::Distance:
        return FormatNumber(sum.GetDistanceIn(setup.GetUnit(UnitKind::Distance)), kExactlyOneDecimal);
    default: return FormatNumber(sum.GetAverageSpeedIn(setup.GetUnit(UnitKind::Speed)), kExactlyOneDecimal);
    }
}

bool IsMarkedInMonth(const CGoal& goal, const DateParts& shown)
{
    return HasMarker(goal.GetGoalType()) && goal.GetFromDate().GetYear() == shown.year &&
           goal.GetFromDate().GetMonth() <= shown.month && shown.month <= goal.GetToDate().GetMonth();
}

/// The day of the ride with which the week's sum reached the goal's target; missing when it did not.
CDate FindDayReached(const CDiary& diary, const CGoal& goal, CDate weekStart)
{
    // The group stays null when the goal uses none or names one that is not found; the rides are
    // then filtered by bike alone.
    const CSelectGroup* group =
        goal.UsesSelectGroupInCalendar() ? diary.selectGroups.FindById(goal.GetSelectGroupId()) : nullptr;
    // The week is cut to the goal's own dates, so rides before its start or after its end do not
    // count towards the target.
    const CDate from = std::max(weekStart, goal.GetFromDate());
    const CDate to = std::min(EndOfWeek(weekStart), goal.GetToDate());

    CSummaryEntry week;
    week.SetUseDistanceField(goal.UsesDistanceField());
    // The sum grows ride by ride, and the first ride to reach the target decides the day, so the
    // rides must come in date order. With a target of 100 and rides of 60, 30 and 20, the sums are
    // 60, 90 and 110, and the date of the third is returned.
    for (const CBikeEntry& ride : diary.bikeEntries.Between(from, to)) {
        if (!goal.HasObjectId(ride.GetBikeId()) || (group && !group->IsSet(ride.GetId())))
            continue;
        week.AddEntry(ride);
        // Sum and target are both taken in metric units, whatever unit the diary displays;
        // otherwise the comparison would depend on a display setting.
        const float sum = IsTimeGoal(goal.GetGoalType()) ? week.GetExerciseTime() : week.GetDistanceIn(Unit::Metric);
        if (sum >= goal.GetTargetInUnit(Unit::Metric))
            return ride.GetDate();
    }
    return {};
}

} // namespace

CDayCell::CDayCell(CDate date)
    : m_kind(GetWeekday(date) == kSunday ? Kind::Sunday : Kind::Ordinary), m_day(date.GetDay())
{}

std::string CDayCell::GetMarkLetters() const
{
    // The position in this string is the value of the DayMark, so a new mark needs its letter at
    // the same place. Easter and Birthday give a blank. As the set is ordered, a day with Note and
    // Account gives "$N", however they were added.
    constexpr std::string_view kLetters = "  $FM!ECN";
    std::string letters;
    for (const DayMark mark : m_marks)
        letters += kLetters[static_cast<std::size_t>(mark)];
    return letters;
}

void CDayCell::AddGoalMarker(std::uint16_t marker)
{
    // The binary search below finds markers reliably only in a sorted list, so an unsorted one is
    // refused at compile time.
    static_assert(std::ranges::is_sorted(kGoalMarkers));
    if (std::ranges::binary_search(kGoalMarkers, marker))
        m_goalMarkers.insert(marker);
}

// The month ends on the day before the first of the next one, which spares a table of month
// lengths. m_firstShown is computed from m_first and must stay declared after it.
CMonthGrid::CMonthGrid(const CDiary& diary, const CViewOption& option, CDate date)
    : m_first(StartOfMonth(date)), m_last(StartOfMonth(date, 1) - 1), m_firstShown(StartOfWeek(m_first)),
      m_title(diary.docInfo ? diary.docInfo->GetTitle() : ""), m_redHolidays(option.TestFlag(ViewFlag::RedHolidays))
{
    // Days of the neighbouring months get empty cells, so that the weeks are complete. A month of
    // 31 days that begins on the third day of a week gets 2 + 31 + 2 = 35 cells, or 5 weeks.
    for (CDate day = m_firstShown; day <= EndOfWeek(m_last); day += 1)
        m_cells.push_back(Contains(day) ? CDayCell(day) : CDayCell());
    for (const Sport sport : kSports) {
        // The colour is copied for each sport, even for one whose trainings are not shown, so
        // GetColor has an answer for it too.
        m_colors[sport] = option.GetColor(sport);
        // Only the kinds declared before None name something to show, so this comparison depends
        // on the order of that enumeration.
        if (option.ShowsTrainings() && option.GetViewDataKind(sport) < ViewDataKind::None)
            AddEntries(diary, option, sport);
    }
    AddMarks(diary, option);
}

std::string CMonthGrid::GetHeading() const
{
    return Printf("%s, %d.", GetMonthName(m_first.GetMonth()).c_str(), m_first.GetYear());
}

std::string CMonthGrid::GetWeekdayName(int column) const
{
    return ::GetWeekdayName(m_firstShown + column);
}

int CMonthGrid::GetWeekCount() const
{
    return static_cast<int>(m_cells.size()) / kDaysPerWeek;
}

const CDayCell* CMonthGrid::FindCellByDay(int day) const
{
    // A day past the end becomes a date of the next month: day 31 of April is 1 May, which
    // Contains rejects.
    return Contains(GetDate(day)) ? &m_cells[GetDate(day) - m_firstShown] : nullptr;
}

void CMonthGrid::AddEntries(const CDiary& diary, const CViewOption& option, Sport sport)
{
    // When the sport has no group that can be found, the entries' own selection decides instead.
    const CSelectGroup* group = diary.selectGroups.FindById(option.GetSelectGroupId(sport));
    CSummaryEntry month;
    std::map<CDate, CSummaryEntry> days;
    for (const CEntry& entry : diary.Entries(sport).Between(m_first, m_last)) {
        const bool chosen = group ? group->IsSet(entry.GetId()) : entry.IsSelected();
        if (Contains(entry.GetDate()) && (chosen || !option.ShowsSelectedOnly())) {
            days[entry.GetDate()].AddEntry(entry);
            month.AddEntry(entry);
        }
    }
    // Each day with a counted entry gets one line for the sport, however many entries it has; the
    // count tells how many were summed.
    for (const auto& [date, sum] : days)
        CellOf(date).AddLine({sport, FormatValue(sum, option, sport, diary.setup), sum.GetCount()});

    std::string value = FormatValue(month, option, sport, diary.setup);
    if (option.GetViewDataKind(sport) == ViewDataKind::Distance)
        value += " " + diary.setup.GetUnitName(UnitKind::Distance);
    const std::string name = ListItem(TextList::Sports, static_cast<int>(SportIndex(sport)));
    // The total is added even when no entry was counted, and then ends in "(0)".
    m_totals.push_back({sport, Printf("%s: %s (%d)", name.c_str(), value.c_str(), month.GetCount())});
}

void CMonthGrid::AddMarks(const CDiary& diary, const CViewOption& option)
{
    // Due dates, like the birthday at the end, are marked without asking the view option.
    for (const CMaintSchedule& schedule : diary.schedules)
        if (schedule.GetBasis() == ScheduleBasis::Date)
            MarkDate(schedule.GetDate(), DayMark::Due);
    if (option.ShowsAccountings())
        MarkList(diary.accounts, DayMark::Account);
    if (option.ShowsFitness())
        MarkList(diary.fitness, DayMark::Fitness);
    if (option.ShowsMaintenances())
        MarkList(diary.maintEntries, DayMark::Maintenance);
    if (option.ShowsEvents())
        for (const CKadzEvent& event : diary.events.Between(m_first, m_last))
            MarkDate(event.GetDate(),
                     event.GetCommitment() == Commitment::Committed ? DayMark::CommittedEvent : DayMark::Event);
    if (option.ShowsNotes())
        MarkList(diary.notes, DayMark::Note);
    if (option.ShowsGoals())
        AddGoalMarks(diary);
    if (option.TestFlag(ViewFlag::ShowEaster))
        MarkEaster();
    if (diary.personal)
        MarkBirthday(diary.personal->GetBirthDate());
}

void CMonthGrid::MarkList(const CBaseDateList& records, DayMark mark)
{
    for (const CBaseDate& record : records.Between(m_first, m_last))
        MarkDate(record.GetDate(), mark);
}

void CMonthGrid::MarkDate(CDate date, DayMark mark)
{
    // Dates outside the month are dropped here, so callers need not check. CellOf would throw for
    // a date beyond the cells, or mark an empty cell of a neighbouring month.
    if (Contains(date))
        CellOf(date).SetMark(mark);
}

void CMonthGrid::MarkEaster()
{
    // Palm Sunday, Maundy Thursday, Good Friday, Easter Sunday and Easter Monday.
    constexpr std::array kDaysFromEaster = {-7, -3, -2, 0, 1};
    // The days around Easter can lie in two months. For Easter on 1 April, the grid of March marks
    // Good Friday on the 30th and the grid of April marks Sunday and Monday.
    if (const CDate easter = CEaster(m_first.GetYear()).GetDate(); easter.IsSet())
        for (const int days : kDaysFromEaster)
            MarkDate(easter + days, DayMark::Easter);
}

void CMonthGrid::MarkBirthday(CDate birth)
{
    // The day is counted from the start of the month shown. A birthday on 29 February becomes 1
    // March in a common year, so MarkDate drops it.
    if (birth.IsSet() && birth.GetMonth() == m_first.GetMonth())
        MarkDate(GetDate(birth.GetDay()), DayMark::Birthday);
}

void CMonthGrid::AddGoalMarks(const CDiary& diary)
{
    for (const CGoal& goal : diary.goals) {
        if (!IsMarkedInMonth(goal, m_first.Split()))
            continue;
        for (const CDate weekStart : CWeekRange(m_first, m_last))
            if (const CDate reached = FindDayReached(diary, goal, weekStart); Contains(reached))
                CellOf(reached).AddGoalMarker(goal.GetMarker());
    }
}

CMonthGrid BuildMonth(CDiary& diary, CDate date, Medium medium)
{
    CViewOptionList& options = diary.viewOptions;
    CViewOption* stored = medium == Medium::Paper ? options.GetDefaultPrintOption() : options.GetCurrentOption();
    CViewOption standard;
    // Without a stored option a default one serves for this call, and the date set in it is lost
    // on return. The grid may outlive it because it copies what it needs.
    CViewOption& option = stored ? *stored : standard;

    option.SetViewDate(date);
    if (option.ShowsEvents()) {
        diary.events.SelectByCommitment(Commitment::Committed);
        diary.events.InvertSelection();
    }
    return {diary, option, date};
}
