#pragma once

#include "records/maintenance/schedules.h"
#include "ui/dialog/dialog.h"
#include "ui/diary_host.h"
#include "ui/lists/grid.h"

/// Shows the schedules that are due, and lets the user mark them as done.
class CMaintScheduleViewerDlg : public CDialog
{
public:
    /// The title names the bike, unless its id is 0.
    CMaintScheduleViewerDlg(QWidget* parent, CDiary& diary, DueSchedules due, Id bikeId);

    bool WantsLogEntries() const { return m_addRecords; }

private:
    void OnCellClicked(const QModelIndex& cell);
    void ToggleStatus(int row);
    bool OnOK() override;
    bool OnCancel() override;

    CDiary& m_diary;
    DueSchedules m_due;
    CGridCtrl* m_grid;
    bool m_addRecords = false;
};

/// Reminds the user of the maintenance that is due for one bike, or with 0 for all, and executes what the user has
/// done. Log entries are proposed for `date`. True when the diary was changed, which the host has then been told.
bool CheckScheduledMaintenance(CDiaryHost& host, Id bikeId, CDiaryHost::WhenNoneIsDue whenNone, CDate date);
