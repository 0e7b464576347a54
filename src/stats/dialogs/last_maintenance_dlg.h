#pragma once

#include "stats/dialogs/statistics_dlg.h"

/// When one object last got each kind of service, and how much it has been ridden since.
class CViewLastMaintenanceDlg : public CStatisticsDlg
{
public:
    CViewLastMaintenanceDlg(QWidget* parent, CDiaryHost& host);

private:
    Figures Compute() const override;
    void SaveSettings(CValueList& store) const override;
    void FillObjectCombo();

    CDiary& m_editableDiary;
    MaintObjectType m_kind;
    Id m_objectId = 0;
};
