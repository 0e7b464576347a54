#pragma once

#include "records/accounting/account_form.h"
#include "ui/dialog/dialog.h"

class CAccountRecordDlg : public CDialog
{
public:
    /// Adds one record after another, until it is closed.
    CAccountRecordDlg(QWidget* parent, CDiary& diary, CDate date);
    /// Edits one of the diary's records.
    CAccountRecordDlg(QWidget* parent, CDiary& diary, CAccount& record);

private:
    CAccountRecordDlg(QWidget* parent, CDiary& diary, CAccount* edited, AccountForm form);

    bool BeforeFieldChecks() override { return Passes(CheckAccount(m_form)); }
    bool OnOK() override;
    void OnAccountClasses();

    bool IsComplete() const;
    void AddRecord();
    void ShowClassDescription();
    void ShowCounts();

    CDiary& m_diary;
    CAccount* m_edited;
    AccountForm m_form;
    int m_added = 0;
};
