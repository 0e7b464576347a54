/*
 * Drives a statistics view from opening to closing. ShowFigures has the derived view compute its
 * figures and hands them to whichever of chart, grid and labels exist; the notice is kept aside,
 * so that TellNotice can show it at another time. Field changes come back through Refresh or
 * ShowFigures. OnOK stores settings and column widths, and done ends the selection made for the
 * view.
 */
#include "stats/dialogs/statistics_dlg.h"

#include "stats/dialogs/view_controls.h"
#include "ui/chart/chart_view.h"
#include "ui/lists/grid.h"

#include <QSplitter>

CStatisticsDlg::CStatisticsDlg(QWidget* parent, CDiaryHost& host, const std::string& title)
    : CDialog(parent, title), m_host(host), m_diary(host.GetDiary()), m_title(title)
{
    setWindowFlag(Qt::WindowMaximizeButtonHint);
}

QSize CStatisticsDlg::sizeHint() const
{
    // Both sizes are in text lines, so they grow with the font: at a line height of 16 pixels a
    // chart view asks for at least 1152 by 704, and a view without a chart gets 96 pixels of extra
    // width.
    constexpr QSize kLinesForAChart(72, 44);
    constexpr QSize kLinesForWiderCells(6, 0); // which another choice may bring
    const int line = fontMetrics().height();
    const QSize needed = CDialog::sizeHint();
    return m_chart ? needed.expandedTo(kLinesForAChart * line) : needed + kLinesForWiderCells * line;
}

QWidget* CStatisticsDlg::ChartPane()
{
    m_chart = new CChartView;
    m_chart->setObjectName("chart");
    return m_chart;
}

QWidget* CStatisticsDlg::GridPane(int lines)
{
    return m_grid = GridCtrl("grid")->Lines(lines);
}

QWidget* CStatisticsDlg::ChartAndGridPanes(Qt::Orientation direction, int lines)
{
    auto* splitter = new QSplitter(direction);
    splitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(ChartPane());
    splitter->addWidget(GridPane(lines));
    // A larger window shows more rows as well as a larger chart.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    return splitter;
}

Item CStatisticsDlg::SummaryLine()
{
    return Row{Label("summary"), Stretch(), Label("remark")};
}

QWidget* CStatisticsDlg::SelectButton(const std::string& text)
{
    return Button(text, [this] { SelectEntries(Sport::Bicycle); });
}

QWidget* CStatisticsDlg::SelectButton(const Sport& sport)
{
    // The reference is captured, not the sport, so the variable must live as long as the button.
    return Button("&Select...", [this, &sport] { SelectEntries(sport); });
}

QWidget* CStatisticsDlg::CopyButton(const std::string& text)
{
    // The chart is looked up at the click, so a view with this button must also have made a
    // ChartPane.
    return Button(text, [this] { m_chart->CopyToClipboard(); });
}

QWidget* CStatisticsDlg::SaveBox(const std::string& text)
{
    // The member starts as true, which makes a view without this box save at OK. It is cleared
    // before the field is bound to it.
    m_saveSettings = false;
    return CheckField("save", text, m_saveSettings);
}

Item CStatisticsDlg::Foot(const std::vector<Item>& extras)
{
    return CloseButton(HelpTopic::Statistics, extras);
}

void CStatisticsDlg::SetChartBody(const std::vector<Item>& options, std::vector<Item> figures,
                                  const std::vector<Item>& buttons)
{
    figures.push_back(SummaryLine());
    QWidget* side = Compact(Panel("options", Column{Column(options), Stretch()}));
    SetBody(Column{Row{side, Column(figures)}, Foot(buttons)});
}

void CStatisticsDlg::Refresh()
{
    ShowFigures();
    TellNotice();
}

void CStatisticsDlg::RefreshOn(Names fields)
{
    OnChange(fields, [this] { Refresh(); });
}

void CStatisticsDlg::RedrawOn(Names fields)
{
    OnChange(fields, [this] { ShowFigures(); });
}

void CStatisticsDlg::ShowFigures()
{
    const CWaitCursor wait;
    Figures figures = Compute();
    if (m_chart)
        m_chart->SetChart(std::move(figures.chart));
    if (m_grid) {
        m_grid->SetTable(std::move(figures.table));
        m_grid->ResetRowCol();
    }
    // A view laid out without SummaryLine has neither label.
    if (findChild<QLabel*>("summary")) {
        SetText("summary", figures.summary);
        SetText("remark", figures.remark);
    }
    if (m_year)
        SetTitle(m_title + " " + std::to_string(*m_year));
    m_notice = std::move(figures.notice);
}

void CStatisticsDlg::TellNotice() const
{
    if (!m_notice.empty())
        ShowMessageBox(m_notice, BoxIcon::Information);
}

void CStatisticsDlg::SelectEntries(Sport sport)
{
    // Emplaced at the first selection only; later ones in the same view keep the first guard.
    if (!m_selectionGuard)
        m_selectionGuard.emplace(m_diary);
    if (m_host.SelectEntries(sport, CDiaryHost::Sports::OnlyThis))
        Refresh();
    else
        ShowFigures(); // the selection dialog may have changed something before it was cancelled
}

void CStatisticsDlg::OnInitDialog()
{
    ShowFigures();
    // A view that names a widths group must have made a GridPane, as the grid is used here
    // unchecked.
    if (m_widthsGroup)
        m_grid->LoadColumnWidths(m_diary.settings, *m_widthsGroup);
}

bool CStatisticsDlg::OnOK()
{
    if (m_saveSettings) {
        SaveSettings(m_diary.settings);
        if (m_widthsGroup)
            m_grid->SaveColumnWidths(m_diary.settings, *m_widthsGroup);
    }
    return true;
}

void CStatisticsDlg::done(int result)
{
    // Ends the guard before the base finishes the dialog, whatever the result, not just after OK.
    m_selectionGuard.reset();
    CDialog::done(result);
}
