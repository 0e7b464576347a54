/*
 * Declares the editor for one schedule and the panel that lists the schedules, creates them and
 * opens the editor on them.
 */
#pragma once

#include "records/maintenance/schedule_form.h"
#include "ui/diary_host.h"
#include "ui/lists/list_panel.h"

/// Edits a schedule, and shows its progress as of its last check.
class CMaintScheduleDlg : public CDialog
{
public:
    CMaintScheduleDlg(QWidget* parent, CDiary& diary, CMaintSchedule& schedule);

private:
    Item MakeJobGroup();
    Item MakeTimingGroup();
    Item MakeProgressGroup() const;
    void FillBikes();
    void FillMaintTypes();
    void FollowType();
    void EditTypes();
    // The plan as a whole is checked here and the interval separately in OnOK; both must pass
    // before the form is stored.
    bool BeforeFieldChecks() override { return Passes(CheckSchedulePlan(m_form)); }
    bool OnOK() override;

    CDiary& m_diary;
    // Source of the progress figures, the distance unit and the originally stored bike; written to
    // in OnOK.
    CMaintSchedule& m_schedule;
    ScheduleForm m_form;
    // Governs the bike list while the dialog is open and is not stored with the schedule.
    bool m_showAllBikes = false;
};

class CMaintSchedulePanelDlg : public CRecordPanelDlg<CMaintScheduleList>
{
public:
    CMaintSchedulePanelDlg(QWidget* parent, CDiaryHost& host);

private:
    Cells Describe(const CMaintSchedule& schedule) const override;
    std::unique_ptr<CMaintSchedule> NewRecord() override;
    bool EditRecord(CMaintSchedule& schedule) override;
    void OnRecordAdded(CMaintSchedule& schedule) override;
    bool PrepareDelete(CMaintSchedule& schedule) override;
    void Check();
    void Purge();
    bool OnOK() override;

    CDiaryHost& m_host;
    // The diary of m_host, kept for short access.
    CDiary& m_diary;
};
