#pragma once

#include "entries/selection/hrm_criteria.h"
#include "ui/dialog/dialog.h"

/// Starts from the ranges in the settings, and stores them there at OK.
class CSelectOnHrmDlg : public CDialog
{
public:
    CSelectOnHrmDlg(QWidget* parent, CValueList& settings);

    Criterion GetCriterion() const { return ByHeartRate(m_form.GetCriteria()); }

private:
    Item MakeZoneGrid();
    void TidyOnLeave(const std::string& field, std::string& bound);
    void ShowPercentSigns();
    bool OnOK() override;

    CValueList& m_settings;
    HrmForm m_form;
};
