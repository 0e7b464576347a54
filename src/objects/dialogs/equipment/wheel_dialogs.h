/*
 * Declares the editor of one wheel and the panel that lists them all, which opens the editor on
 * the wheel it is given.
 */
#pragma once

#include "objects/dialogs/equipment/part_panel.h"
#include "objects/equipment/part_forms.h"

class CWheelInfoDlg : public CDialog
{
public:
    CWheelInfoDlg(QWidget* parent, CWheel& wheel);

private:
    /* A form that fails the check is refused here, so OnOK() can store it without another test. */
    bool BeforeFieldChecks() override { return Passes(CheckWheel(m_form)); }
    bool OnOK() override;

    CWheel& m_wheel;
    /* Working copy that the fields edit; the wheel keeps its values until OnOK(). */
    WheelForm m_form;
};

class CWheelPanelDlg : public CPartPanelDlg<CWheelList, CWheelUsageDlg>
{
public:
    CWheelPanelDlg(QWidget* parent, CDiaryHost& host);

private:
    Cells Describe(const CWheel& wheel) const override;
    std::unique_ptr<CWheel> NewRecord() override { return NewWheel(); }
    bool EditRecord(CWheel& wheel) override { return CWheelInfoDlg(this, wheel).Run(); }
    bool PrepareDelete(CWheel& wheel) override;
    const CBaseName* FindHolder(const CWheel& wheel) const override;
    void OnSelectionChanged() override;
    bool OnOK() override;

    void OnGearing();
};
