#pragma once

#include "objects/tools/trailseek.h"
#include "ui/dialog/dialog.h"
#include "ui/diary_host.h"

/// Finds the trails on which the user's own rides fit given limits.
class CTrailseekDlg : public CDialog
{
public:
    CTrailseekDlg(QWidget* parent, CDiaryHost& host);

private:
    Item TimeGroup();
    Item RidesColumn();
    void OnSearch();
    void OnViewTrail();
    bool OnOK() override;

    CDiaryHost& m_host;
    CDiary& m_diary;
    TrailseekCriteria m_criteria;
    CDuration m_timeFormat;
    std::string m_minTime;
    std::string m_maxTime;
};
