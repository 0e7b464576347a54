/*
 * Builds four views that draw trends over rides or fitness records. Each constructor loads its
 * settings where it has any, binds the controls to them and names the fields that lead to Refresh,
 * which calls Compute again. Buttons that alter settings without a field, such as those for the
 * fitness range, call Refresh themselves. What is kept at closing differs: average speed saves
 * after a change, fitness and HRM data have a save box, and correlation saves nothing.
 */
#include "stats/dialogs/trend_dialogs.h"

#include "stats/dialogs/view_controls.h"
#include "ui/common/select_on_date_dlg.h"

CAverageSpeedDlg::CAverageSpeedDlg(QWidget* parent, CDiaryHost& host)
    : CStatisticsDlg(parent, host, "Average speed"), m_settings(AverageSpeedSettings::Load(Diary()))
{
    const auto ranges = [this] { return ChoicesForYear(TextList::AverageSpeedRanges, m_settings.year); };
    const auto years = [this] { return YearsOf(Diary().bikeEntries); };
    SetChartBody({Labelled("View &type:", ChoiceField("view", m_settings.view, ChoicesOf(TextList::AverageSpeedViews))),
                  Labelled("&View range:", ChoiceField("range", m_settings.range, ranges())),
                  new CYearField(m_settings.year, years, "&Prev. year", "&Next year")},
                 {ChartPane()}, {SelectButton(), CopyButton()});
    ShowInTitle(m_settings.year);
    EnableWhen({"range"}, [this] { return m_settings.view == SpeedView::WeeklySummary; });
    // The texts of the ranges name the year, while their values are item numbers. A new year
    // therefore needs new texts, but the number held in the settings still points to the same
    // item.
    OnChange({"year"}, [this, ranges] { Find<CChoiceField>("range").SetChoices(ranges()); });
    OnChange({"view", "range", "year"}, [this] {
        // Selecting other entries does not come through here, so that alone does not cause the
        // settings to be saved.
        m_settingsChanged = true;
        Refresh();
    });
}

void CAverageSpeedDlg::SaveSettings(CValueList& store) const
{
    if (m_settingsChanged)
        m_settings.Save(store);
}

CViewFitnessDataDlg::CViewFitnessDataDlg(QWidget* parent, CDiaryHost& host)
    : CStatisticsDlg(parent, host, "View fitness data"), m_settings(FitnessViewSettings::Load(Diary()))
{
    Choices views;
    // Offers just the views for which some record has a value, so the list can be empty.
    for (const FitnessView view : MeasuredFitnessViews(Diary()))
        views.emplace_back(ListItem(TextList::FitnessViews, view), view);
    SetChartBody({Labelled("&View:", ChoiceField("view", m_settings.view, views)),
                  CheckField("mean", "Show &mean", m_settings.showMean),
                  CheckField("symbols", "Show sy&mbols", m_settings.showSymbols),
                  Group{"View range", Button("&Set range...", [this] { SetRange(); }),
                        Button("View &all", [this] { ViewAll(); })}},
                 {ChartPane()}, {CopyButton(), SaveBox("Save s&ettings")});
    RefreshOn({"view", "mean", "symbols"});
}

// Reads the label "summary" when the plot is empty, so it must not run before the constructor has
// laid out the body.
Figures CViewFitnessDataDlg::Compute() const
{
    Figures figures = FitnessFigures(Diary(), m_settings);
    if (figures.summary.empty()) // with nothing to draw, the dates last shown stay
        figures.summary = FromQt(Find<QLabel>("summary").text());
    return figures;
}

void CViewFitnessDataDlg::SetRange()
{
    CSelectOnDateDlg dialog(this, {.title = "Set range",
                                   .fromText = FormatDateForField(m_settings.from),
                                   .toText = FormatDateForField(m_settings.to)});
    // Cancelling leaves both dates and the figures as they were.
    if (!dialog.Run())
        return;
    m_settings.from = dialog.GetFrom();
    m_settings.to = dialog.GetTo();
    Refresh();
}

void CViewFitnessDataDlg::ViewAll()
{
    m_settings.ViewAll(Diary().fitness);
    Refresh();
}

CViewCorrelationDlg::CViewCorrelationDlg(QWidget* parent, CDiaryHost& host)
    : CStatisticsDlg(parent, host, "View correlation")
{
    CChoiceField* views = ChoiceField("view", m_correlation, ChoicesOf(TextList::CorrelationViews));
    // There is no SummaryLine here, so a summary or remark among the figures would not be shown.
    SetBody(Column{Row{"&View:", Compact(views)}, ChartPane(), Foot({SelectButton("&Select"), CopyButton("&Copy")})});
    RefreshOn({"view"});
}

CHrmDataDlg::CHrmDataDlg(QWidget* parent, CDiaryHost& host)
    : CStatisticsDlg(parent, host, "HRM data"), m_settings(HrmViewSettings::Load(Diary().settings))
{
    Choices values;
    // The radio buttons appear in the order of this list.
    for (const HrmValue value : {HrmValue::Average, HrmValue::Recovery, HrmValue::Max, HrmValue::End})
        values.emplace_back(HrmValueName(value), value);
    SetChartBody({Group{"Show", RadioField("view", m_settings.value, values)},
                  CheckField("bestFit", "Show &best fit", m_settings.showBestFit),
                  CheckField("symbols", "Show s&ymbols", m_settings.showSymbols)},
                 {ChartPane()}, {SelectButton(), CopyButton("&Copy"), SaveBox()});
    RefreshOn({"view", "bestFit", "symbols"});
}
