/*
 * Declares the dialogs for heart rate monitors and the time format choices they share with the
 * computer dialogs.
 */
#pragma once

#include "objects/equipment/monitor_form.h"
#include "ui/diary_host.h"
#include "ui/lists/list_panel.h"

Choices TimeFormatChoices(std::span<const DeviceTimeFormat> formats);

/* Edits m_form and leaves m_monitor alone until OnOK. */
class CMonitorInfoDlg : public CDialog
{
public:
    CMonitorInfoDlg(QWidget* parent, CMonitor& monitor);

private:
    bool BeforeFieldChecks() override { return Passes(CheckMonitor(m_form)); }
    bool OnOK() override;

    CMonitor& m_monitor;
    MonitorForm m_form;
};

class CMonitorPanelDlg : public CRecordPanelDlg<CMonitorList>
{
public:
    CMonitorPanelDlg(QWidget* parent, CDiaryHost& host);

private:
    Cells Describe(const CMonitor& monitor) const override;
    std::string GetCountText() const override;
    bool EditRecord(CMonitor& monitor) override;
    bool PrepareDelete(CMonitor& monitor) override;
    void OnRecordAdded(CMonitor& monitor) override;
    void OnOpened() override;
    bool OnOK() override;

    /* With no default set, this is true for id 0, so test for a selection first. */
    bool IsDefault(Id id) const { return id == m_monitors.GetDefaultMonitorId(); }
    void SetDefault(Id id);

    CMonitorList& m_monitors;
    /* Taken from the host at construction; a guide that starts later has no effect on this panel. */
    bool m_guided;
};

class CSelectMonitorDlg : public CDialog
{
public:
    CSelectMonitorDlg(QWidget* parent, const CMonitorList& monitors, Id preselected = 0);

    /* Reads the list's current selection, so call it while the dialog object still exists and
       after Run has succeeded. */
    Id GetChosenId() const { return m_list->GetSelectedId(); }

private:
    CListView* m_list;
};
