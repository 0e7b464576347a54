/*
 * Declares the weight training dialog, which passes clicks on to its form and shows the form's
 * sets in a grid.
 */
#pragma once

#include "entries/dialogs/sports/entry_dlg.h"
#include "entries/forms/weight_form.h"
#include "ui/lists/grid.h"

class CWeightEntryDlg : public CEntryDlg
{
public:
    CWeightEntryDlg(QWidget* parent, CDiaryHost& host, CWeightEntry& entry);

private:
    Item SetsSection();
    void ConnectSets();
    void OnInitDialog() override;
    void OnLedTo(std::string_view field) override;
    bool OnOK() override;

    void ProposeExerciseTime();
    void FillSetsGrid();
    void OnRowChanged();
    void TakeSetFields(const Verdict& verdict);
    void OnEditSet();
    void OnDeleteSet();
    void MoveSet(WeightForm::Step step);

    /* The base class refers to this form from before it is constructed. */
    WeightForm m_lifting;
    CGridCtrl* m_grid;
};
