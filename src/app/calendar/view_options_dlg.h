#pragma once

#include "model/diary.h"
#include "stats/calendar/view_option_form.h"
#include "ui/dialog/dialog.h"

/// Edits the current view option, or another one, which OK makes the current one. Names, fonts, colours and formats are
/// changed in dialogs of their own, and Cancel does not take them back.
class CViewOptionsDlg : public CDialog
{
public:
    CViewOptionsDlg(QWidget* parent, CDiary& diary);

private:
    Item SportLines(const CSelectList& groups);
    void FillOptions();
    void ShowDataKinds();
    void OnOptionChosen();
    void OnViewData(Sport sport);
    void OnFonts();
    void OnNames();
    void Store();
    bool OnOK() override;

    CViewOptionList& m_options;
    CViewOption* m_option;
    Id m_chosenId;
    ViewOptionForm m_form;
};

/// What the calendar shows of one sport. The format and the colour go into the option; the kind is the caller's to
/// take.
class CViewDataDlg : public CDialog
{
public:
    CViewDataDlg(QWidget* parent, CViewOption& option, Sport sport, ViewDataKind kind);

    ViewDataKind GetKind() const { return m_kind; }

private:
    bool OnOK() override;

    CViewOption& m_option;
    Sport m_sport;
    ViewDataKind m_kind;
    std::uint16_t m_packedFormat;
};
