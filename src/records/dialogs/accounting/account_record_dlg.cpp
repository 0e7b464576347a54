/*
 * Adds account records one after another or edits a single one, both through the same form. A null
 * `m_edited` means adding: OK stores a new record, empties part of the form and leaves the dialog
 * open. Otherwise OK writes the form back to the record and closes. The two public constructors
 * differ only in the pointer and the form they hand to the private one.
 */
#include "records/dialogs/accounting/account_record_dlg.h"

#include "records/accounting/new_account.h"
#include "records/dialogs/accounting/account_class_dialogs.h"
#include "records/dialogs/accounting/amount_field.h"

CAccountRecordDlg::CAccountRecordDlg(QWidget* parent, CDiary& diary, CDate date)
    : CAccountRecordDlg(parent, diary, nullptr, AccountForm(date))
{}

CAccountRecordDlg::CAccountRecordDlg(QWidget* parent, CDiary& diary, CAccount& record)
    : CAccountRecordDlg(parent, diary, &record, AccountForm(record))
{}

CAccountRecordDlg::CAccountRecordDlg(QWidget* parent, CDiary& diary, CAccount* edited, AccountForm form)
    : CDialog(parent, edited ? "Edit account record" : "Add account record"), m_diary(diary), m_edited(edited),
      m_form(std::move(form))
{
    CChoiceField* classes = ChoiceField("class", m_form.classId, NamesOf(diary.accountClasses));
    SetBody(Column{
        Form{{LabelFor("Account &class:", *classes),
              Row{classes, Button("Account classes...", [this] { OnAccountClasses(); })}},
             {"", Paragraph("classDescription")},
             {"D&ate:", DateField("date", m_form.date)},
             {"A&mount:", new CAmountField("amount", m_form.amount, -m_form.currencyDigits),
              Label("currency", m_form.currencySymbol)},
             {"De&scription:", TextField("description", m_form.description)}},
        Group{"Records", Row{"In the document:", Label("inDocument"), Gap(), "Added:", Label("added"), Stretch()}},
        OkCancel(HelpTopic::Accounting)});
    SetText("OK", edited ? "Update" : "OK, Add record");
    SetText("Cancel", "Close");
    OnChange({"class"}, [this] { ShowClassDescription(); });
    EnableWhen({"OK"}, [this] { return IsComplete(); });
    ShowClassDescription();
    ShowCounts();
}

bool CAccountRecordDlg::IsComplete() const
{
    // The date counts as given once its field holds text, readable or not. An amount of 0 or less
    // keeps OK disabled.
    return m_diary.accountClasses.IsIdUsed(m_form.classId) && !Find<CLineField>("date").IsEmpty() &&
           m_form.amount > 0.0f && !m_form.description.empty();
}

bool CAccountRecordDlg::OnOK()
{
    if (!m_edited) {
        AddRecord();
        // False keeps the dialog open for the next record, even though this one was added.
        return false;
    }
    // Compared before `StoreTo` overwrites the record's date. Afterwards the two would be equal,
    // and a record with a new date would keep its old place in the list.
    const bool moved = m_form.date != m_edited->GetDate();
    m_form.StoreTo(*m_edited);
    m_edited->Touch();
    if (moved)
        m_diary.accounts.Reinsert(*m_edited);
    SetChanged();
    return true;
}

void CAccountRecordDlg::AddRecord()
{
    m_diary.accounts.AddSorted(NewAccount(m_form.classId, m_form.date, m_form.amount, m_form.description));
    SetChanged();
    ++m_added;
    // The class and the date stay for the next record. With amount and description emptied,
    // `IsComplete` is false until both are entered again, so a second press of OK does not add the
    // same record twice.
    m_form.amount = 0.0f;
    m_form.description.clear();
    FocusControl("date");
    ShowValues();
    ShowCounts();
}

void CAccountRecordDlg::OnAccountClasses()
{
    CAccountClassPanelDlg panel(this, m_diary);
    RunNested(panel);
    // The chosen class may have been renamed or deleted in the panel, so the choice is dropped and
    // the names are read anew. The description and the enabling of OK depend on the class and must
    // follow.
    if (panel.HasChanged()) {
        m_form.classId = 0;
        Find<CChoiceField>("class").SetChoices(NamesOf(m_diary.accountClasses));
        ShowClassDescription();
        ApplyEnableRules();
    }
    FocusControl("class");
}

void CAccountRecordDlg::ShowClassDescription()
{
    SetText("classDescription", m_diary.accountClasses.FindByIdOrUnknown(m_form.classId).GetDescription());
}

void CAccountRecordDlg::ShowCounts()
{
    SetText("inDocument", std::to_string(m_diary.accounts.size()));
    SetText("added", std::to_string(m_added));
}
