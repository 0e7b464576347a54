#pragma once

#include "entries/forms/race_form.h"
#include "ui/dialog/dialog.h"

/// Creates, edits or deletes an entry's race result.
class CRaceResultsDlg : public CDialog
{
public:
    CRaceResultsDlg(QWidget* parent, CEntry& entry, float ownTime);

private:
    bool OnOK() override;
    void OnDelete();

    CEntry& m_entry;
    RaceForm m_form;
    bool m_proposeFinishers;
};
