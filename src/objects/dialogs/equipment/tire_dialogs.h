/*
 * Declares the dialogs for tires and their types. CTirePanelDlg opens CTireInfoDlg for a tire and
 * CTireTypesDlg for the types, which in turn opens CTireTypeNameDlg to rename one. All of them
 * hold references to records or lists owned elsewhere, which must outlive the dialog.
 */
#pragma once

#include "objects/dialogs/equipment/part_panel.h"
#include "objects/equipment/part_forms.h"
#include "util/text.h"

class CTireInfoDlg : public CDialog
{
public:
    CTireInfoDlg(QWidget* parent, const CTireTypeList& types, CTire& tire);

private:
    bool OnOK() override;

    CTire& m_tire;
    // The fields edit this copy; the tire changes when OnOK() stores it.
    TireForm m_form;
};

class CTireTypeNameDlg : public CDialog
{
public:
    CTireTypeNameDlg(QWidget* parent, CTireType& type);

private:
    bool OnOK() override;

    CTireType& m_type;
    std::string m_name;
};

/// A field above the list names the selected type, or one to add.
class CTireTypesDlg : public CRecordPanelDlg<CTireTypeList>
{
public:
    CTireTypesDlg(QWidget* parent, CTireTypeList& types);

private:
    Cells Describe(const CTireType& type) const override { return {type.GetName()}; }
    std::string GetCountText() const override { return CountOf(m_types.size(), "tire type"); }
    bool EditRecord(CTireType& type) override { return CTireTypeNameDlg(this, type).Run(); }
    bool PrepareDelete(CTireType&) override { return AskYesNo({Msg::ConfirmDeleteSelected, "tire type"}); }
    void OnCreate() override;
    void OnEdit() override;
    void OnDelete() override;
    bool BeforeFieldChecks() override;

    // Spaces alone do not count as a name, and neither does a name that a type already has. This
    // governs both the add button and the question in BeforeFieldChecks().
    bool HasNewName() const { return !Trim(m_name).empty() && !m_types.FindByName(m_name); }
    void OnNameTyped();
    void ShowName(std::string name);
    void StartAfresh();

    CTireTypeList& m_types;
    // Text of the name field, which is either the selected type's name or what the user has typed.
    std::string m_name;
};

class CTirePanelDlg : public CPartPanelDlg<CTireList, CTireUsageDlg>
{
public:
    CTirePanelDlg(QWidget* parent, CDiaryHost& host);

private:
    Cells Describe(const CTire& tire) const override;
    bool EditRecord(CTire& tire) override { return CTireInfoDlg(this, m_diary.tireTypes, tire).Run(); }
    bool PrepareDelete(CTire& tire) override;
    // The link is kept by the wheel, so the holder is found by searching the wheels for this
    // tire's id.
    const CBaseName* FindHolder(const CTire& tire) const override { return m_diary.wheels.FindByTireId(tire.GetId()); }
    void OnSelectionChanged() override;

    std::string DescribeHolder(const CTire& tire) const;
    void OnEditTypes();
};
