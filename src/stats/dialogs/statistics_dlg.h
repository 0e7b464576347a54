#pragma once

#include "model/selection_guard.h"
#include "stats/figures.h"
#include "ui/dialog/dialog.h"
#include "ui/diary_host.h"

class CChartView;
class CGridCtrl;

/// The base of the statistics views. A view lays out its controls around the parts made here, names those that change
/// its figures, and says how the figures are computed.
class CStatisticsDlg : public CDialog
{
public:
    QSize sizeHint() const override;

protected:
    CStatisticsDlg(QWidget* parent, CDiaryHost& host, const std::string& title);

    virtual Figures Compute() const = 0;
    /// Runs at Close, unless the view has a save box and that is clear.
    virtual void SaveSettings(CValueList&) const {}

    const CDiary& Diary() const { return m_diary; }

    /// Where the chart is shown; named "chart".
    QWidget* ChartPane();
    /// Where the table is shown, so many rows high; named "grid".
    QWidget* GridPane(int lines);
    /// Both, with a divider that the user can move.
    QWidget* ChartAndGridPanes(Qt::Orientation direction, int lines);
    /// The labels "summary" and "remark".
    static Item SummaryLine();

    /// Lets the user select other rides, for as long as the view is open.
    QWidget* SelectButton(const std::string& text = "&Select...");
    /// The same for the sport that the variable holds at the click.
    QWidget* SelectButton(const Sport& sport);
    QWidget* CopyButton(const std::string& text = "&Copy graph");
    QWidget* SaveBox(const std::string& text = "Save settings");
    /// Help and Close, with `extras` on their left.
    Item Foot(const std::vector<Item>& extras = {});
    /// The shape of a view with a chart: its options down the left, and the figures in all the room that is left.
    void SetChartBody(const std::vector<Item>& options, std::vector<Item> figures, const std::vector<Item>& buttons);

    /// The grid's column widths become part of the view's settings.
    void KeepColumnWidthsIn(SettingsGroup group) { m_widthsGroup = group; }
    /// The title is followed by the year, whenever the figures are shown.
    void ShowInTitle(const int& year) { m_year = &year; }

    /// Computes and shows the figures, and tells the user their notice.
    void Refresh();
    void RefreshOn(Names fields);
    /// For fields that only change how the same figures are drawn: the notice is not repeated.
    void RedrawOn(Names fields);

    void OnInitDialog() override;
    void OnOpened() override { TellNotice(); }
    bool OnOK() override;
    void done(int result) override;

private:
    void ShowFigures();
    void TellNotice() const;
    void SelectEntries(Sport sport);

    CDiaryHost& m_host;
    CDiary& m_diary;
    std::string m_title;
    const int* m_year = nullptr;
    CChartView* m_chart = nullptr;
    CGridCtrl* m_grid = nullptr;
    std::optional<SettingsGroup> m_widthsGroup;
    std::optional<CSelectionGuard> m_selectionGuard;
    std::string m_notice;
    bool m_saveSettings = true;
};
