#pragma once

#include "app/settings/info_forms.h"
#include "ui/dialog/dialog.h"

/// OK creates the record if there is none; Delete removes it. Both count as a change.
class CPersonalInfoDlg : public CDialog
{
public:
    CPersonalInfoDlg(QWidget* parent, std::optional<CPersonal>& personal);

private:
    bool OnOK() override;
    void OnDelete();

    std::optional<CPersonal>& m_personal;
    PersonalForm m_form;
};

/// OK creates the record if there is none.
class CDocInfoDlg : public CDialog
{
public:
    CDocInfoDlg(QWidget* parent, std::optional<CDocInfo>& info, const CRevision& stamp);

private:
    bool OnOK() override;

    std::optional<CDocInfo>& m_info;
    DocInfoForm m_form;
};
