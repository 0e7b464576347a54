/*
 * Checks the calendar's month grid: its weeks and headings, the sums per sport, and the marks for
 * records, holidays and goals. The fixture builds a fresh grid from the diary and its current view
 * option at each call, so a test can change an option or a goal and see the effect in the next
 * call. Most tests look at March 2018, which begins on a Thursday, and reduce the grid to a list
 * of day numbers to compare.
 */
#include "stats/calendar/month_grid.h"

#include "support/diary_builder.h"
#include "support/ui/ui_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class MonthGrid : public CUiTest
{
protected:
    static CDate March(int day) { return {day, 3, 2018}; }

    CMonthGrid Month(CDate date = March(1)) const { return {diary, option, date}; }
    // The grid is a temporary, so the lines are returned by value. A day not in the month must not
    // be passed, since the found cell is used unchecked.
    std::vector<SportLine> Lines(int day) const { return Month().FindCellByDay(day)->GetLines(); }

    std::vector<std::string> Totals() const
    {
        // The grid needs a name here: in a loop over Month().GetTotals() it could be destroyed
        // before the first step.
        const CMonthGrid month = Month();
        std::vector<std::string> texts;
        for (const CMonthGrid::Total& total : month.GetTotals())
            texts.push_back(total.text);
        return texts;
    }

    // Gives the day numbers of the cells that pass the test, in grid order. The other day lists
    // are built on it.
    std::vector<int> DaysWith(const std::function<bool(const CDayCell&)>& test, CDate date = March(1)) const
    {
        const CMonthGrid month = Month(date);
        std::vector<int> days;
        for (const CDayCell& cell : month.GetCells())
            if (test(cell))
                days.push_back(cell.GetDay());
        return days;
    }

    std::vector<int> Marked(DayMark mark, CDate date = March(1)) const
    {
        return DaysWith([mark](const CDayCell& cell) { return cell.GetMarks().contains(mark); }, date);
    }

    std::vector<int> GoalDays() const
    {
        return DaysWith([](const CDayCell& cell) { return !cell.GetGoalMarkers().empty(); });
    }

    CDiary diary;
    CDiaryBuilder build{diary};
    // Refers to the diary's own option, so changes made through it reach the next grid. It must be
    // declared after the diary it is taken from.
    CViewOption& option = *diary.viewOptions.GetCurrentOption();
};

} // namespace

TEST_F(MonthGrid, HasAsManyWeeksAsTheMonthTouches)
{
    // February 2021 has 28 days and begins on a Monday, so it fills four weeks exactly.
    EXPECT_EQ(Month(CDate(9, 2, 2021)).GetWeekCount(), 4);
    // 1 August 2021 is a Sunday. With weeks from Monday it comes seventh, after six cells outside
    // the month, and 6 + 31 = 37 cells need six weeks.
    const CMonthGrid fromMonday = Month(CDate(31, 8, 2021));
    EXPECT_EQ(fromMonday.GetHeading(), "August, 2021.");
    EXPECT_EQ(fromMonday.GetWeekCount(), 6);
    EXPECT_EQ(fromMonday.GetCells()[5].GetKind(), CDayCell::Kind::OutsideMonth);
    EXPECT_TRUE(fromMonday.IsRed(fromMonday.GetCells()[6]));

    DateStyle().SetWeekType(WeekStart::Sunday);
    const CMonthGrid fromSunday = Month(CDate(1, 8, 2021));
    // The same month now begins in the first cell, and its 31 days fit into five weeks.
    EXPECT_EQ(fromSunday.GetWeekCount(), 5);
    EXPECT_EQ(fromSunday.GetWeekdayName(0), "Sunday");
    EXPECT_EQ(fromSunday.GetCells()[0].GetKind(), CDayCell::Kind::Sunday);
}

TEST_F(MonthGrid, SumsEachSportAsTheOptionSays)
{
    // Together 40 km in 3600 seconds, so 40.0 km/h. The mean of the two speeds, 37.5 and 45, would
    // be 41.25.
    build.Ride({.date = March(5), .distance = 25.0f, .time = 2400.0f});
    build.Ride({.date = March(5), .distance = 15.0f, .time = 1200.0f});
    build.Ride({.date = CDate(1, 4, 2018)});
    build.Run({.date = March(5), .time = 3000.0f, .totalTime = 3900.0f});
    build.Swim({.date = March(5)});
    build.SkiTour({.date = March(31), .distance = 16.1f});
    option.SetViewDataKind(Sport::Bicycle, ViewDataKind::AverageSpeed);
    option.SetViewDataKind(Sport::Running, ViewDataKind::ElapsedTime);
    // The elapsed time of 3900 seconds is 65 in minutes; the exercise time would give 50.
    option.SetDurationFormat(Sport::Running, CDuration(0.0f, "m"));
    option.SetViewDataKind(Sport::Ski, ViewDataKind::Distance);
    // This takes swimming out of both the day's lines and the totals, while weight lifting,
    // without any entry, still has its total of 0.
    option.SetViewDataKind(Sport::Swimming, ViewDataKind::None);
    diary.setup.SetUnit(Unit::Imperial, UnitKind::Distance); // the speed stays in km/h

    EXPECT_THAT(Lines(5), ElementsAre(SportLine{Sport::Bicycle, "40.0", 2}, SportLine{Sport::Running, "65", 1}));
    EXPECT_THAT(Totals(), ElementsAre("Cycling: 40.0 (2)", "Running: 65 (1)", "Skiing: 10.0 miles (1)",
                                      "Weight lifting: " + CDuration().Format() + " (0)"));

    option.SetShowTrainings(false);
    EXPECT_THAT(Lines(5), IsEmpty());
    EXPECT_THAT(Totals(), IsEmpty());
}

TEST_F(MonthGrid, SelectedOnlyGoesByTheGroupOrElseByTheSelection)
{
    const Id unselected = build.Ride({.date = March(1), .selected = false}).GetId();
    build.Ride({.date = March(2)});
    const auto ridden = [this] { return DaysWith([](const CDayCell& cell) { return !cell.GetLines().empty(); }); };

    // The group holds just the unselected ride, so the results show whether the group or the
    // selection was used. Neither matters until only selected rides are to be shown.
    option.SetSelectGroupId(Sport::Bicycle, build.Group("Races", {unselected}).GetId());
    EXPECT_THAT(ridden(), ElementsAre(1, 2));
    option.SetShowSelectedOnly(true);
    EXPECT_THAT(ridden(), ElementsAre(1));
    // No group has this id, so the ride's own selection decides instead.
    option.SetSelectGroupId(Sport::Bicycle, 99);
    EXPECT_THAT(ridden(), ElementsAre(2));
}

TEST_F(MonthGrid, MarksRecordsAndOnlySchedulesWhateverTheOptionSays)
{
    build.Note(March(7), "Cold");
    build.Event(March(7), "Race").SetCommitment(Commitment::Committed);
    build.Event(March(7), "Party");
    build.Schedule("Chain", "Own", ScheduleType::AtDateRepeating, March(7));
    // This schedule goes by distance, so its date does not mark 8 March as due.
    build.Schedule("Tires", "Own", ScheduleType::AtDistance, March(8));
    build.Service(March(7), "Own", "Wash");
    build.Fitness(March(7));
    build.Account(March(7), "Parts", 10.0f);
    diary.personal.emplace().SetBirthDate(CDate(7, 3, 1980));
    // Each of the eight marks has a letter, and one of these is a space, so the string must not be
    // trimmed.
    EXPECT_EQ(BuildMonth(diary, March(9), Medium::Screen).FindCellByDay(7)->GetMarkLetters(), " $FM!ECN");
    EXPECT_THAT(Marked(DayMark::Due), ElementsAre(7));
    // Building the month for the screen also leaves the viewed date in the option.
    EXPECT_EQ(option.GetViewDate(), March(9));
    EXPECT_EQ(diary.events.GetSelected().at(0)->GetTitle(), "Party");

    option.SetShowNotes(false);
    option.SetShowEvents(false);
    option.SetShowMaintenances(false);
    option.SetShowFitness(false);
    option.SetShowAccountings(false);
    // Six marks go with the five options, as a commitment goes with its event. The due schedule
    // and the birthday remain.
    EXPECT_EQ(Month().FindCellByDay(7)->GetMarkLetters(), " !");
    // On paper all eight marks appear, although the current option has just switched most of them
    // off.
    EXPECT_EQ(BuildMonth(diary, March(1), Medium::Paper).FindCellByDay(7)->GetMarks().size(), 8u);
}

TEST_F(MonthGrid, EasterSpansTwoMonthsAndALeapBirthdayNeedsALeapYear)
{
    EXPECT_THAT(Marked(DayMark::Easter), IsEmpty());
    option.SetFlag(ViewFlag::ShowEaster, true);
    // Easter 2018 is on 1 April, so March has Palm Sunday, Maundy Thursday and Good Friday, and
    // April has the Sunday and Monday.
    EXPECT_THAT(Marked(DayMark::Easter), ElementsAre(25, 29, 30));
    EXPECT_THAT(Marked(DayMark::Easter, CDate(1, 4, 2018)), ElementsAre(1, 2));

    diary.personal.emplace().SetBirthDate(CDate(29, 2, 1980));
    // 2018 has no 29 February, and the birthday must not move to a neighbouring day.
    EXPECT_THAT(Marked(DayMark::Birthday, CDate(1, 2, 2018)), IsEmpty());
    EXPECT_THAT(Marked(DayMark::Birthday, CDate(1, 2, 2020)), ElementsAre(29));
}

TEST_F(MonthGrid, AGoalMarksTheRideThatReachesItOnceAWeek)
{
    std::vector<Id> rides;
    // The weeks begin on 26 February and on 5, 12 and 19 March.
    for (const int day : {-1, 0, 2, 3, 5, 6, 7, 8, 12, 19, 20, 21})
        rides.push_back(build.Ride({.date = March(1) + (day - 1), .distance = 40.0f}).GetId());
    // A long ride on a bike the goal does not name. If it counted, the week of 12 March would
    // reach the target.
    build.Ride({.date = March(13), .distance = 200.0f, .gear = "Borrowed"});
    CGoal& goal = build.Goal("Weekly", GoalType::WeeklyBikeDistance, CDate(1, 1, 2018), March(20), 100.0f,
                             {build.Bike("Own").GetId()});
    goal.SetUseDistanceField(true);
    // At 40 km a ride the third of a week reaches 100: 2 March, after two in February, and 7
    // March. The rides of 3 and 8 March get no second mark, and the goal ends on 20 March, before
    // the third ride of its last week.
    EXPECT_THAT(GoalDays(), ElementsAre(2, 7));

    // These rides have no odometer readings, so without the entered distance they add nothing to
    // the goal.
    goal.SetUseDistanceField(false);
    EXPECT_THAT(GoalDays(), IsEmpty());

    // The first week now reaches the target in February.
    goal.SetGoalType(GoalType::WeeklyBikeTime);
    goal.SetTarget(7200.0f);
    // Two rides of an hour make 7200 seconds. That is 6 March in the second week, and 20 March,
    // the goal's last day, which still counts.
    EXPECT_THAT(GoalDays(), ElementsAre(6, 20));

    // Indexes 4 and 7 are the rides of 5 and 8 March, so the target is now reached with the second
    // of them.
    goal.SetSelectGroupId(build.Group("Hard", {rides[4], rides[7]}).GetId());
    goal.SetUseSelectGroupInCalendar(true);
    EXPECT_THAT(GoalDays(), ElementsAre(8));

    option.SetShowGoals(false);
    EXPECT_THAT(GoalDays(), IsEmpty());
}
