/*
 * Declares the dialogs for equipment and equipment types. Each panel opens its data dialog through
 * EditRecord, whose result tells the panel whether the record was accepted. The dialogs hold
 * references into the diary, which must outlive them.
 */
#pragma once

#include "objects/dialogs/equipment/usage_editors.h"
#include "objects/equipment/part_forms.h"
#include "ui/lists/list_panel.h"

/* OnOK stores m_form to m_item only if the form passes its check. */
class CEquipmentInfoDlg : public CDialog
{
public:
    CEquipmentInfoDlg(QWidget* parent, const CEquipmentTypeList& types, CEquipment& item);

private:
    bool OnOK() override;

    const CEquipmentTypeList& m_types;
    CEquipment& m_item;
    EquipmentForm m_form;
};

class CEquipmentTypeInfoDlg : public CDialog
{
public:
    CEquipmentTypeInfoDlg(QWidget* parent, CEquipmentList& equipment, CEquipmentType& type);

private:
    bool OnOK() override;

    CEquipmentList& m_equipment;
    CEquipmentType& m_type;
    EquipmentTypeForm m_form;
};

/* Needs the equipment list besides the types, to refuse deleting a type in use and to pass it on
   to the type's data dialog. */
class CEquipmentTypesDlg : public CRecordPanelDlg<CEquipmentTypeList>
{
public:
    CEquipmentTypesDlg(QWidget* parent, CDiary& diary);

private:
    Cells Describe(const CEquipmentType& type) const override;
    std::string GetCountText() const override;
    bool EditRecord(CEquipmentType& type) override { return CEquipmentTypeInfoDlg(this, m_equipment, type).Run(); }
    bool PrepareDelete(CEquipmentType& type) override;

    CEquipmentList& m_equipment;
};

class CEquipmentPanelDlg : public CRecordPanelDlg<CEquipmentList>, public CUsageEditing
{
public:
    CEquipmentPanelDlg(QWidget* parent, CDiaryHost& host);

private:
    Cells Describe(const CEquipment& item) const override;
    bool IsListed(const CEquipment& item) const override;
    std::string GetCountText() const override;
    bool EditRecord(CEquipment& item) override { return CEquipmentInfoDlg(this, m_diary.equipmentTypes, item).Run(); }
    bool PrepareDelete(CEquipment& item) override;
    bool OnOK() override;
    /* Records are edited directly in the diary, so Cancel has nothing to undo here and saves the
       panel's settings as OK does. */
    bool OnCancel() override { return OnOK(); }

    void OnEditUsage();
    void OnTypes();

    CDiaryHost& m_host;
    /* Must stay above the two flags, whose initialisers read the settings through it. */
    CDiary& m_diary;
    bool m_activeOnly;
    bool m_attachedOnly;
};
