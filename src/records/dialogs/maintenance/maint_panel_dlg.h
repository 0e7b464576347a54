#pragma once

#include "ui/diary_host.h"
#include "ui/lists/list_panel.h"

/// The maintenance log, newest first.
class CMaintPanelDlg : public CRecordPanelDlg<CMaintEntryList>
{
public:
    CMaintPanelDlg(QWidget* parent, CDiaryHost& host);

private:
    void FillList() override { FillInOrder(DateOrder::Descending); }
    Cells Describe(const CMaintEntry& entry) const override;
    std::string GetCountText() const override;
    std::unique_ptr<CMaintEntry> NewRecord() override;
    bool EditRecord(CMaintEntry& entry) override;
    void OnRecordAdded(CMaintEntry& entry) override;
    bool PrepareDelete(CMaintEntry& entry) override;
    void EditTypes();

    CDiary& m_diary;
    CDate m_currentDate;
    bool m_addAccountRecord = false;
};

/// Has the user complete a log entry for a schedule that was carried out, and books its cost. Null on Cancel.
const CMaintEntry* AddEntryForSchedule(CDiary& diary, const CMaintSchedule& schedule, CDate date);
