/*
 * Builds the dialogs that divide trainings by week, month or weekday, year, and training time.
 * Each loads its settings first, because the fields made in the constructor are bound to them.
 * RefreshOn names the fields whose change alters the figures, and OnChange adds the work that
 * keeps dependent fields in step. The quantity field is created ahead of the layout where both its
 * group and the sport field need the same pointer.
 */
#include "stats/dialogs/period_dialogs.h"

#include "stats/dialogs/view_controls.h"
#include "ui/common/select_on_date_dlg.h"

CWeeklyDataDlg::CWeeklyDataDlg(QWidget* parent, CDiaryHost& host)
    : CStatisticsDlg(parent, host, "Weekly data"), m_settings(WeeklySettings::Load(Diary()))
{
    // A function rather than a list, because the years with entries depend on the sport, which can
    // change while the dialog is open.
    const auto years = [this] { return YearsOf(Diary().Entries(m_settings.sport)); };
    CRadioField* quantities = QuantityField(m_settings.quantity, "Elapsed time");
    SetChartBody(
        {Group{"Vie&w", quantities}, GraphTypeGroup(m_settings.graphType, m_settings.showMean, "Show mean"),
         new CYearField(m_settings.year, years, "< &Prev. year", "&Next year >")},
        {SportField(Diary(), m_settings.sport, *quantities, m_settings.quantity), ChartAndGridPanes(Qt::Vertical, 6)},
        {SelectButton(m_settings.sport), CopyButton(), SaveBox("Save setting")});
    ShowInTitle(m_settings.year);
    // Another sport can have other years, so the year range is set up again and the year field is
    // told to show the new value.
    OnChange({"sport"}, [this] {
        m_settings.InitYearRange(Diary());
        ShowValues({"year"});
    });
    RefreshOn({"sport", "quantity", "year", "graphType", "mean"});
}

// One class serves both views; the mode decides the title here and which settings are loaded.
CMonthlyViewDlg::CMonthlyViewDlg(QWidget* parent, CDiaryHost& host, MonthlyMode mode)
    : CStatisticsDlg(parent, host, mode == MonthlyMode::Months ? "Monthly view" : "Weekday view"),
      m_settings(MonthlySettings::Load(Diary().settings, mode))
{
    CRadioField* quantities = QuantityField(m_settings.quantity);
    SetChartBody({Group{"Vie&w", quantities, CheckField("years", "Show years", m_settings.showYears)},
                  GraphTypeGroup(m_settings.graphType, m_settings.showMean, "Show &mean")},
                 {SportField(Diary(), m_settings.sport, *quantities, m_settings.quantity), ChartPane()},
                 {SelectButton(m_settings.sport), CopyButton(), SaveBox()});
    SetText("Close", "Cl&ose");
    RefreshOn({"sport", "quantity", "years"});
    // The graph type and the mean change only how the figures are drawn, so they are not computed
    // again.
    RedrawOn({"graphType", "mean"});
}

CViewYearlyDlg::CViewYearlyDlg(QWidget* parent, CDiaryHost& host)
    : CStatisticsDlg(parent, host, "View yearly"), m_settings(YearlySettings::Load(Diary().settings))
{
    CRadioField* quantities = QuantityField(m_settings.quantity);
    SetChartBody({Group{"Vie&w", quantities}, Button("Set &view...", [this] { SetView(); })},
                 {SportField(Diary(), m_settings.sport, *quantities, m_settings.quantity), ChartPane()},
                 {SelectButton(m_settings.sport), CopyButton(), SaveBox("S&ave setting")});
    RefreshOn({"sport", "quantity"});
}

void CViewYearlyDlg::SetView()
{
    // Start and end are stored as day numbers within a leap year, which gives 29 February a number
    // of its own. Counting from the day before 1 January makes that day 1, 29 February 60 and 31
    // December 366.
    const CDate dayZero = CDate(1, 1, CSelectOnDateDlg::kLeapYear) - 1;
    CSelectOnDateDlg dialog(this, {.title = "Date range",
                                   .fields = DateFields::DayMonth,
                                   .from = dayZero + m_settings.startDay,
                                   .to = dayZero + m_settings.endDay});
    // Cancelling leaves the stored range and the chart as they were.
    if (!dialog.Run())
        return;
    m_settings.startDay = dialog.GetFrom() - dayZero;
    m_settings.endDay = dialog.GetTo() - dayZero;
    // The range is no field of this dialog, so RefreshOn cannot notice the change.
    Refresh();
}

CViewTrainingTimeDlg::CViewTrainingTimeDlg(QWidget* parent, CDiaryHost& host)
    : CStatisticsDlg(parent, host, "View training time"), m_settings(TrainingTimeSettings::Load(Diary()))
{
    // The wording of the ranges depends on the year, so the list is made anew whenever this is
    // called: once for the layout and again after each change of year.
    const auto ranges = [this] { return ChoicesForYear(TextList::TrainingTimeRanges, m_settings.year); };
    const Choices graphs = ChoicesOf({"2D stacked", "2D stacked %", "3D stacked", "3D stacked %", "Lines"});
    const Choices times{{"Exercise", TimeKind::Exercise}, {"Elapsed", TimeKind::Elapsed}};
    const std::vector<std::string> sportNames = ListItems(TextList::Sports);
    std::vector<Item> sports;
    for (const Sport sport : kSports) {
        const std::string& name = sportNames[SportIndex(sport)];
        // The sport's name is both the label of the check box and the name of the field, which
        // lets the loop at the end register each box by that name.
        sports.emplace_back(CheckField(name, name, m_settings.included[sport]));
    }

    SetChartBody({Labelled("&View range:", ChoiceField("range", m_settings.range, ranges())),
                  Labelled("&Graphtype:", ChoiceField("graphType", m_settings.graph, graphs)),
                  Group{"&Include", Column(sports)}, Group{"&Use", RadioField("time", m_settings.time, times)},
                  new CYearField(m_settings.year, [this] { return YearsOfTraining(Diary()); })},
                 {ChartAndGridPanes(Qt::Vertical, 7)}, {CopyButton(), SaveBox("&Save settings")});
    ShowInTitle(m_settings.year);
    KeepColumnWidthsIn(SettingsGroup::TrainingTimeView);
    // Without this the range list would keep the texts of the year before.
    OnChange({"year"}, [this, ranges] { Find<CChoiceField>("range").SetChoices(ranges()); });
    RefreshOn({"range", "graphType", "time", "year"});
    for (const std::string& name : sportNames)
        RefreshOn({name});
}
