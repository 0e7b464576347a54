/*
 * Declares the dialogs that list cyclo-computers, edit one and correct its wheel setting. The
 * panel opens the data dialog for a record, and that dialog opens the correction dialog. Each
 * hands its result back to its opener only when it is accepted.
 */
#pragma once

#include "objects/equipment/computer_form.h"
#include "ui/diary_host.h"
#include "ui/lists/list_panel.h"

/// Works out the setting at which a cyclo-computer would have shown the distance that was measured.
class CComputerCorrectionDlg : public CDialog
{
public:
    CComputerCorrectionDlg(QWidget* parent, const CSetup& setup, float setting);

    float GetCorrectedSetting() const { return m_corrected; }

private:
    void Compute();

    double m_measured = 1.0;
    double m_displayed = 1.0;
    float m_setting;
    float m_corrected;
};

// Edits m_form, a copy, and writes it to m_computer in OnOK. Both references must outlive the
// dialog.
class CComputerInfoDlg : public CDialog
{
public:
    CComputerInfoDlg(QWidget* parent, const CDiary& diary, CComputer& computer);

private:
    // Checks the form as a whole, which is why OnOK can store it without a check of its own.
    bool BeforeFieldChecks() override { return Passes(CheckComputer(m_form)); }
    bool OnOK() override;

    QWidget* FunctionBox(const std::string& text, ComputerFunction function);
    Item FunctionsGroup();
    Item SettingGroup();
    Item MonitorGroup();
    void ShowCircumference();
    void OnFactorLeft();
    void OnCircumferenceLeft();
    void OnCorrection();
    void OnAttachMonitor();
    void SetMonitor(Id id);

    const CDiary& m_diary;
    CComputer& m_computer;
    ComputerForm m_form;
};

/// Has a row for each bike that a cyclo-computer is on.
class CComputerPanelDlg : public CRecordPanelDlg<CComputerList>
{
public:
    CComputerPanelDlg(QWidget* parent, CDiaryHost& host);

private:
    void FillList() override;
    Cells Describe(const CComputer& computer) const override;
    std::string GetCountText() const override;
    bool EditRecord(CComputer& computer) override;
    bool PrepareDelete(CComputer& computer) override;
    void OnOpened() override;

    // Null when no row is selected. The bike comes from the row's key, so a computer on two bikes
    // gives the one whose row is chosen.
    CBike* GetSelectedBike() const;
    void OnEditUsage();
    void OnAttach();
    void OnClearAttachment();

    CDiaryHost& m_host;
    CDiary& m_diary;
};
