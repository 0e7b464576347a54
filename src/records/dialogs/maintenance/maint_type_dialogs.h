/*
 * Declares the editor for one maintenance type and the panel that opens it for new and existing
 * types.
 */
#pragma once

#include "records/maintenance/maint_type_form.h"
#include "ui/lists/list_panel.h"

class CMaintTypeInfoDlg : public CDialog
{
public:
    CMaintTypeInfoDlg(QWidget* parent, CMaintType& type, const CAccountClassList& classes);

private:
    void ClearClass();
    bool OnOK() override;

    // Belongs to the caller and must outlive the dialog; it is written to in OnOK.
    CMaintType& m_type;
    MaintTypeForm m_form;
};

/// Lists the maintenance types of one object type at a time.
class CMaintTypesDlg : public CRecordPanelDlg<CMaintTypeList>
{
public:
    CMaintTypesDlg(QWidget* parent, CDiary& diary);

private:
    void FillList() override;
    Cells Describe(const CMaintType& type) const override;
    bool IsListed(const CMaintType& type) const override { return type.GetObjectType() == m_objectType; }
    std::string GetCountText() const override;
    // Guards the selected type: with no selection, or with a protected type, it can be neither
    // edited, deleted nor moved to another object type.
    bool CanEdit() const override { return GetSelected() && !GetSelected()->IsProtected(); }
    bool CanDelete() const override { return CanEdit(); }
    std::unique_ptr<CMaintType> NewRecord() override;
    bool EditRecord(CMaintType& type) override;
    bool PrepareDelete(CMaintType& type) override;
    void ChangeObjectType();

    CDiary& m_diary;
    // Bound to the choice field above the list; it decides both what is listed and what a new type
    // is for.
    MaintObjectType m_objectType = MaintObjectType::Bike;
};
