#pragma once

#include "reports/dialogs/report_dlg.h"

#include <set>

/// The file dialog of the reports on the maintenance log and on the schedules. It leaves the maintenance types and the
/// objects that the report is to cover selected.
class CMaintReportFileDlg : public CReportDlg
{
public:
    /// The report is `Maintenance` or `ScheduleMaintenance`.
    CMaintReportFileDlg(QWidget* parent, CDiary& diary, Report report);

private:
    Item DateRangeGroup();
    Item ReportTypeGroup();
    Item PickList(const std::string& name);
    void FillList(const std::string& name, const CBaseNameList& records);
    void FillObjectList();
    CBaseNameList& ShownObjects() const;
    bool BeforeFieldChecks() override;
    bool OnOK() override;

    CDiary& m_diary;
    bool m_ofSchedules;
    MaintObjectType m_kind = MaintObjectType::Bike;
    std::set<MaintObjectType> m_kindsShown;
};
