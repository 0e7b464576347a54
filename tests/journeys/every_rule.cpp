/*
 * Runs selection, reports, views, months and reminders over one diary file and throws a
 * logic_error when a checked text shows a non-number. RunEveryRule hands the file to
 * ExerciseDiaryFile with a callback that starts a CRuleRunner on the diary it is given. The runner
 * works on that diary in place and in a fixed order: selection comes first to give the later rules
 * entries to work on, and the settings are spoilt only before the last round of views.
 */
#include "journeys/every_rule.h"

#include "entries/entry_rows.h"
#include "entries/selection/hrm_criteria.h"
#include "records/events/coming_events.h"
#include "records/goals/goal_report.h"
#include "records/maintenance/schedules.h"
#include "reports/report_table.h"
#include "stats/calendar/month_grid.h"
#include "stats/calendar/months.h"
#include "support/every_view.h"
#include "support/exercise_diary.h"
#include "support/spoil_diary.h"

namespace {

// Holds the diary by reference and changes it, its selection and settings among other things, so a
// second run would start from a different state.
class CRuleRunner
{
public:
    CRuleRunner(CDiary& diary, bool checkTexts) : m_diary(diary), m_checkTexts(checkTexts) {}

    void Run()
    {
        SelectOnEveryCriterion();
        WriteEveryReport();
        ComputeEveryView();
        BuildMonths();
        Remind();

        // The views' other modes, which a file's few saved settings seldom reach.
        std::minstd_rand random(m_diary.stamp.GetRevision());
        // The generator is seeded with the diary's revision, so the same diary meets the same
        // settings again. Spoiling them earlier would also change what the criteria load from the
        // settings.
        SpoilSettings(m_diary.settings, random);
        ComputeEveryView();
    }

private:
    void Show(std::string_view where, const std::string& text) const
    {
        // With the check off the texts are still made, so a rule that throws by itself is noticed
        // all the same.
        if (m_checkTexts && ShowsNonNumber(text))
            throw std::logic_error(std::string(where) + " shows a non-number: " + text);
    }

    void Show(std::string_view where, const Cells& cells) const
    {
        for (const std::string& cell : cells)
            Show(where, cell);
    }

    void Show(std::string_view where, const Table& table) const
    {
        for (const Cells& row : table.rows)
            Show(where, row);
    }

    std::vector<Criterion> EveryCriterion() const
    {
        const Range<float> some{1.0f, 5000.0f};
        // Id 0 stands for no object, so entries without one can match too.
        const std::vector<Id> ids = {0, 1, 2};
        std::vector<Criterion> criteria = {ByDate({CDate(0U), CDate::Today()}),
                                           ByYear(CDate::Today().GetYear()),
                                           ByWeekday({1, 7}),
                                           ByTime(some, TimeMeasure::Exercise),
                                           ByTime(some, TimeMeasure::Elapsed),
                                           ByDistance(some, Unit::Metric, DistanceMeasure::Trip),
                                           ByDistance(some, Unit::Metric, DistanceMeasure::Odo),
                                           BySpeed(some, Unit::Metric),
                                           ByAltitude(some, Unit::Metric),
                                           ByText("a.*e").value(),
                                           ByEquipment(m_diary.equipment, ids),
                                           ByWheels(ids, WheelPosition::Front),
                                           ByTires(ids),
                                           ByHeartRate(HrmCriteria::Load(m_diary.settings))};
        for (const ObjectKind kind : kObjectKinds)
            criteria.push_back(ByObjects(kind, ids));
        return criteria;
    }

    /// Selects what any of them matches, which leaves the other rules much to do.
    void SelectOnEveryCriterion()
    {
        const std::vector<Criterion> criteria = EveryCriterion();
        for (const Sport sport : kSports) {
            for (CEntry& entry : m_diary.Entries(sport)) {
                // count_if tries each criterion on the entry, whereas any_of would stop at the
                // first match and leave the rest untried.
                entry.SetSelected(std::ranges::count_if(criteria, [&](auto& matches) { return matches(entry); }) > 0);
                Show("the entry panel", DescribeEntry(m_diary, entry));
            }
        }
    }

    void WriteEveryReport()
    {
        // One set of options for each diary is enough, for the fuzzer varies the diary.
        const bool other = m_diary.stamp.GetRevision() % 2 == 0;
        // An even revision gives descending order, the summary, schedule data and sorting by
        // class, an odd one the opposite; notes and sums are on in both.
        const ReportOptions options{.order = other ? DateOrder::Descending : DateOrder::Ascending,
                                    .summary = other,
                                    .printNotes = true,
                                    .weeklySums = true,
                                    .monthlySums = true,
                                    .scheduleContents = other ? ScheduleContents::Data : ScheduleContents::Status,
                                    .sortByClass = other};
        // A kind without prepare is written straight away; one whose prepare returns false is left
        // out.
        for (const ReportKind& kind : ReportKinds())
            if (!kind.prepare || kind.prepare(m_diary, options))
                Show(kind.title, MakeReportBody(kind.id, m_diary, options));
        CReportText goals;
        WriteGoalAnalyseReport(goals, m_diary, {.printDescriptions = true});
        Show("the goal analysis", goals.GetText());
    }

    void ComputeEveryView() const
    {
        for (const NamedView& view : kEveryView) {
            const Figures figures = view.compute(m_diary);
            Show(view.name, figures.table);
            Show(view.name, figures.chart.labels);
            Show(view.name, Cells{figures.summary, figures.remark, figures.notice});
        }
    }

    void BuildMonths() const
    {
        const EntryDateRange range(m_diary);
        for (const CViewOption& option : m_diary.viewOptions) {
            // Spoilt dates may lie far outside the calendar, so each is clamped before a month is
            // built on it.
            for (const CDate date : {range.first, range.last, CDate::Today()}) {
                const CMonthGrid month(m_diary, option, ClampToCalendar(date));
                for (const CMonthGrid::Total& total : month.GetTotals())
                    Show("the calendar", total.text);
            }
        }
        // The results are dropped, as these two calls only have to finish without an exception.
        BuildMonth(m_diary, CDate::Today(), Medium::Screen);
        BuildMonth(m_diary, CDate::Today(), Medium::Paper);
    }

    void Remind()
    {
        StoreAnswers(FindComingEvents(m_diary.events));
        Show("the maintenance reminder", TabulateDueSchedules(m_diary, FindDueSchedules(m_diary, 0)));
    }

    CDiary& m_diary;
    bool m_checkTexts;
};

} // namespace

void RunEveryRule(ByteView file)
{
    // The user's own texts may well be cut down to those words.
    const bool checkTexts = file.find("nan") == file.npos && file.find("inf") == file.npos;
    // The search covers the file's raw bytes and heeds case, so a note with the word information
    // contains inf and switches the text check off. The rules themselves run either way.
    ExerciseDiaryFile(file, [checkTexts](CDiary& diary) { CRuleRunner(diary, checkTexts).Run(); });
}
