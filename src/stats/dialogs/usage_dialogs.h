#pragma once

#include "stats/dialogs/statistics_dlg.h"

class CViewEquipmentUsageDlg : public CStatisticsDlg
{
public:
    CViewEquipmentUsageDlg(QWidget* parent, CDiaryHost& host);

private:
    Figures Compute() const override;
    void SaveSettings(CValueList& store) const override;
    void ShowInfo();

    Id m_equipmentId;
};

/// Lists the selected entries of the sport as the uses of the object.
class CViewObjectUsageDlg : public CStatisticsDlg
{
public:
    CViewObjectUsageDlg(QWidget* parent, CDiaryHost& host, const CKadzObject& object, Sport sport);

private:
    Figures Compute() const override;

    Sport m_sport;
};
