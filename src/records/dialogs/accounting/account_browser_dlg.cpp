#include "records/dialogs/accounting/account_browser_dlg.h"

#include "records/accounting/account_listing.h"
#include "records/dialogs/accounting/account_class_dialogs.h"
#include "records/dialogs/accounting/account_filter_dlg.h"
#include "records/dialogs/accounting/account_record_dlg.h"
#include "util/text.h"

namespace {

CListView* RecordList()
{
    const std::vector<ListColumn> columns{{"#", 5, Align::Right},       {"Date", 11},
                                          {"Account class", 18},        {"Description"},
                                          {"Amount", 12, Align::Right}, {"", 4}};
    return ListView("list", columns, CListView::Selection::Multiple)->Lines(14);
}

QLabel* TotalLabel()
{
    QLabel* total = Label("total");
    QFont bold = total->font();
    bold.setBold(true);
    total->setFont(bold);
    return total;
}

} // namespace

CAccountBrowserDlg::CAccountBrowserDlg(QWidget* parent, CDiary& diary)
    : CDialog(parent, "Account Browser"), m_diary(diary), m_list(RecordList())
{
    const Choices orders{{"Ascending", DateOrder::Ascending}, {"Descending", DateOrder::Descending}};
    const Column buttons{Button("&Edit...", [this] { OnEdit(); }), Button("&Delete", [this] { OnDelete(); }),
                         Button("Ch&ange class...", [this] { OnChangeClass(); }), Stretch()};
    SetBody(Column{Grid{{m_list, buttons}, {Row{Hint("count"), Stretch(), "Total:", TotalLabel()}}},
                   Row{Group{"Filters", Row{Button("&Class filter...", [this] { OnClassFilter(); }),
                                            Button("Account &filter...", [this] { OnAccountFilter(); }),
                                            CheckField("noFilter", "Don't use filter", m_noFilter)}},
                       Group{"Date &order", RadioField("order", m_order, orders, Qt::Horizontal)}},
                   CloseButton(HelpTopic::Accounting)});

    m_list->OnDoubleClick([this] { OnEdit(); });
    OnChange({"noFilter", "order"}, [this] { FillGrid(); });
    EnableWhen({"Edit"}, [this] { return m_list->GetSelectedKeys().size() == 1; });
    EnableWhen({"Delete", "Change class"}, [this] { return m_list->HasSelection(); });
    EnableWhen({"Class filter", "Account filter"}, [this] { return !m_noFilter; });
    FillGrid();
}

void CAccountBrowserDlg::FillGrid()
{
    using enum CAccountListing::Filters;
    const CWaitCursor busy;
    const CAccountListing listing(m_diary, m_order, m_noFilter ? Ignored : Used);
    m_list->SetKeys(listing.GetIds(), [listing](int id) { return listing.Describe(static_cast<Id>(id)); });
    SetText("total", listing.GetTotal());
    SetText("count", CountOf(listing.GetIds().size(), "account record") + ".");
    ApplyEnableRules();
}

void CAccountBrowserDlg::OnEdit()
{
    CAccount* record = m_diary.accounts.FindById(m_list->GetSelectedId());
    if (!record)
        return;
    CAccountRecordDlg editor(this, m_diary, *record);
    RunNested(editor);
    FillGrid();
}

void CAccountBrowserDlg::OnDelete()
{
    if (!AskYesNo({Msg::ConfirmDeleteSelected, "account records"}))
        return;
    DeleteAccounts(m_diary, m_list->GetSelectedIds());
    SetChanged();
    FillGrid();
}

void CAccountBrowserDlg::OnChangeClass()
{
    CSelectAccountClassDlg picker(this, m_diary.accountClasses);
    if (!picker.Run() || picker.GetChosenId() == 0)
        return;
    ChangeAccountClass(m_diary.accounts, m_list->GetSelectedIds(), picker.GetChosenId());
    SetChanged();
    FillGrid();
}

void CAccountBrowserDlg::OnClassFilter()
{
    if (CAccountClassFilterDlg(this, m_diary.accountClasses).Run())
        FillGrid();
}

void CAccountBrowserDlg::OnAccountFilter()
{
    if (CAccountFilterDlg(this, m_diary).Run())
        FillGrid();
}
