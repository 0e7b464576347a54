/*
 * Declares an editor for one fitness record, which works on a form of its own and touches the
 * referenced record at OK.
 */
#pragma once

#include "records/fitness/fitness_form.h"
#include "ui/dialog/dialog.h"

class CFitnessDataDlg : public CDialog
{
public:
    CFitnessDataDlg(QWidget* parent, CFitness& record, const FitnessDataTypes& offered);

private:
    bool OnOK() override;

    Item Measurements();
    Item Widths();
    std::string UnitName(UnitKind kind) const { return GetUnitName(kind, m_record.GetUnit(kind)); }

    CFitness& m_record;
    FitnessForm m_form;
};
