/*
 * Shows the due maintenance schedules in a grid, where a click or the space bar marks one as done,
 * and carries out the marked ones after OK. CheckScheduledMaintenance collects the due schedules,
 * runs the viewer on them and then executes those marked. The viewer holds its own copy of the
 * list, but both lists point to the same schedules, so marks set in the viewer are what the
 * execution goes by.
 */
#include "records/dialogs/maintenance/maint_reminder.h"

#include "records/dialogs/maintenance/maint_panel_dlg.h"

#include <QShortcut>

namespace {

constexpr const char* kInstructions =
    "To change the scheduled maintenance event status, click in the status field for the event.\n"
    "When you click on the OK button, the document will be updated with the status in this view.";

std::string TitleFor(const CBike* bike)
{
    return "Schedule maintenance viewer" + (bike ? ": " + bike->GetName() : "");
}

} // namespace

CMaintScheduleViewerDlg::CMaintScheduleViewerDlg(QWidget* parent, CDiary& diary, DueSchedules due, Id bikeId)
    : CDialog(parent, TitleFor(diary.bikes.FindById(bikeId))), m_diary(diary), m_due(std::move(due)),
      m_grid(GridCtrl("schedules")->Lines(7))
{
    SetBody(Column{Paragraph("instructions", kInstructions), m_grid,
                   CheckField("addRecords", "&Add maintenance records", m_addRecords),
                   OkCancel(HelpTopic::Maintenance)});
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->SetTable(TabulateDueSchedules(diary, m_due));
    m_grid->LoadColumnWidths(diary.settings, SettingsGroup::ScheduleViewer);

    // Queued, so that the grid has finished with the click before its rows change.
    for (const auto click : {&CGridCtrl::clicked, &CGridCtrl::doubleClicked})
        connect(m_grid, click, this, &CMaintScheduleViewerDlg::OnCellClicked, Qt::QueuedConnection);
    // Space works on the current row, or on the first when no row is current.
    const auto toggleCurrent = [this] { ToggleStatus(m_grid->GetCurrentRow().value_or(0)); };
    new QShortcut(Qt::Key_Space, m_grid, toggleCurrent, Qt::WidgetShortcut);
    // Without a mark there is nothing to execute, so OK stays disabled until one is set.
    EnableWhen({"OK", "addRecords"}, [this] { return std::ranges::any_of(m_due, &CMaintSchedule::IsMarkedDone); });
}

void CMaintScheduleViewerDlg::OnCellClicked(const QModelIndex& cell)
{
    // A click that extends the selection to several rows leaves the statuses alone.
    if (cell.column() == kDueStatusColumn && m_grid->selectionModel()->selectedRows().size() <= 1)
        ToggleStatus(cell.row());
}

void CMaintScheduleViewerDlg::ToggleStatus(int row)
{
    // The grid row doubles as the index into m_due, so the table must list the schedules in that
    // order.
    m_due[row]->ToggleMarkedDone();
    m_grid->SetTable(TabulateDueSchedules(m_diary, m_due));
    ApplyEnableRules();
}

bool CMaintScheduleViewerDlg::OnOK()
{
    m_grid->SaveColumnWidths(m_diary.settings, SettingsGroup::ScheduleViewer);
    return true;
}

bool CMaintScheduleViewerDlg::OnCancel()
{
    // The marks are kept in the diary's schedules and would outlast the dialog. OnOK is called
    // just to save the column widths.
    m_diary.schedules.ClearMarkedDone();
    return OnOK();
}

bool CheckScheduledMaintenance(CDiaryHost& host, Id bikeId, CDiaryHost::WhenNoneIsDue whenNone, CDate date)
{
    CDiary& diary = host.GetDiary();
    const DueSchedules due = FindDueSchedules(diary, bikeId);
    if (due.empty()) {
        if (whenNone == CDiaryHost::WhenNoneIsDue::SaySo)
            ShowMessageBox1(Msg::NoRecordsFound, "pending shcedule maintenances");
        return false;
    }

    CMaintScheduleViewerDlg viewer(nullptr, diary, due, bikeId);
    if (!viewer.Run())
        return false;
    // A null result means no log entry, either because none were wanted or because the user
    // cancelled that one.
    ExecuteMarkedSchedules(diary, due, [&](const CMaintSchedule& schedule) {
        return viewer.WantsLogEntries() ? AddEntryForSchedule(diary, schedule, date) : nullptr;
    });
    host.MarkModified();
    return true;
}
