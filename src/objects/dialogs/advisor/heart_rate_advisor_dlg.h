#pragma once

#include "model/settings/value_list.h"
#include "objects/advisor/heart_rate_advice.h"
#include "ui/dialog/dialog.h"
#include "ui/lists/grid.h"

/// Keeps the maximum heart rate in the settings, and changes nothing else.
class CHeartRateAdvisorDlg : public CDialog
{
public:
    CHeartRateAdvisorDlg(QWidget* parent, const CPersonal& owner, CValueList& settings);

private:
    void UpdateGrid();

    const CPersonal& m_owner;
    CValueList& m_settings;
    CGridCtrl* m_grid;
    std::string m_maximum;
    std::string m_resting = "0";
    std::optional<HeartRateLimits> m_tabulated;
};
