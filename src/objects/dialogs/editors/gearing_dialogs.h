#pragma once

#include "objects/editors/gearing_form.h"
#include "ui/dialog/dialog.h"

/// A number of toothed wheels, and a field for the teeth of each.
class CGearingDlg : public CDialog
{
protected:
    CGearingDlg(QWidget* parent, const std::string& title, GearingForm form);

    QWidget* CountField();
    QWidget* TeethField(int place);
    /// Enables the fields that the count covers, and greys the others.
    void EnableTeeth();
    /// As `EnableTeeth`, for a count in range. One out of range is refused and leaves the fields as they are.
    void TakeCount();

    GearingForm m_form;
};

/// Writes into the bike only on OK.
class CBikeGearingDlg : public CGearingDlg
{
public:
    CBikeGearingDlg(QWidget* parent, CBike& bike);

private:
    bool OnOK() override;

    CBike& m_bike;
};

/// Writes into the wheel only on OK.
class CWheelGearingDlg : public CGearingDlg
{
public:
    CWheelGearingDlg(QWidget* parent, CWheel& wheel);

private:
    bool OnOK() override;

    CWheel& m_wheel;
    float m_wheelSize;
};
