/*
 * Declares the dialog for a bicycle ride, which extends the common entry dialog with trip,
 * computer and parts sections.
 */
#pragma once

#include "entries/dialogs/sports/entry_dlg.h"
#include "entries/forms/ride_form.h"

class CBikeEntryDlg : public CEntryDlg
{
public:
    CBikeEntryDlg(QWidget* parent, CDiaryHost& host, CBikeEntry& ride);

private:
    Item TripSection();
    Item ComputerSection();
    Item PartsSection();
    void ConnectTrip();
    void ConnectComputer();
    void ConnectParts(const CBikeEntry& ride);

    void ShowProposals() override;
    void OnObjectChosen(ObjectKind kind) override;
    bool CanChoose(ObjectKind kind) const override;
    void OnOpened() override { ConfirmCorrection(); }

    void ConfirmCorrection();
    void UpdateTimeOrSpeed();
    void ShowTimeOrSpeed();
    void ProposeOdoValues();
    void ShowOdoDifference();

    /* The base refers to this same object as its form. */
    RideForm m_ride;
    /* The value of "odoAfter" when the user last entered that field, for comparison on leaving it. */
    float m_odoAfterOnEntering = 0.0f;
};
