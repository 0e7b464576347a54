/*
 * Declares the list dialog for fitness records and the options dialog it opens; both work directly
 * on data of the caller.
 */
#pragma once

#include "records/fitness/fitness_form.h"
#include "ui/lists/list_panel.h"

class CFitnessOptionsDlg : public CDialog
{
public:
    CFitnessOptionsDlg(QWidget* parent, FitnessDataTypes& types);

private:
    bool OnOK() override;

    /* One flag per data type, indexed by the list's keys; 0 means not offered. */
    FitnessDataTypes& m_types;
    CListView* m_list;
};

class CFitnessPanelDlg : public CRecordPanelDlg<CFitnessList>
{
public:
    CFitnessPanelDlg(QWidget* parent, CDiary& diary);

private:
    /* The newest record comes first. */
    void FillList() override { FillInOrder(DateOrder::Descending); }
    Cells Describe(const CFitness& record) const override;
    std::string GetCountText() const override;
    /* Built from the setup, still outside the diary's list. */
    std::unique_ptr<CFitness> NewRecord() override { return NewFitnessRecord(m_diary.setup); }
    bool EditRecord(CFitness& record) override;
    bool PrepareDelete(CFitness& first) override;
    void OnOptions();

    CDiary& m_diary;
};
