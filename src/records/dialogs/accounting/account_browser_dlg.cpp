/*
 * Shows the account records in a grid and lets the user edit, delete, reclassify and filter them.
 * Each action works on the ids of the selected rows, which are looked up in the list saved at the
 * last fill. After a change the grid is filled again, so that rows and ids stay in step, and the
 * enable rules follow the selection.
 */
#include "records/dialogs/accounting/account_browser_dlg.h"

#include "records/accounting/account_listing.h"
#include "records/dialogs/accounting/account_class_dialogs.h"
#include "records/dialogs/accounting/account_filter_dlg.h"
#include "records/dialogs/accounting/account_record_dlg.h"
#include "ui/common/date_order_field.h"
#include "ui/lists/grid.h"
#include "util/text.h"

CAccountBrowserDlg::CAccountBrowserDlg(QWidget* parent, CDiary& diary)
    : CDialog(parent, "Account Browser"), m_diary(diary), m_grid(GridCtrl("records")->Lines(14))
{
    const Column buttons{Button("&Edit...", [this] { OnEdit(); }), Button("&Delete", [this] { OnDelete(); }),
                         Button("Ch&ange class...", [this] { OnChangeClass(); }), Stretch()};
    SetBody(Column{Grid{{m_grid, buttons}, {Hint("count")}},
                   Row{Group{"Filters", Row{Button("&Class filter...", [this] { OnClassFilter(); }),
                                            Button("Account &filter...", [this] { OnAccountFilter(); }),
                                            CheckField("noFilter", "Don't use filter", m_noFilter)}},
                       Group{"Date &order", DateOrderField(m_order, Qt::Horizontal)}},
                   CloseButton(HelpTopic::Accounting)});

    // `GetSelectedIds` looks only at the rows of a range, so selecting single cells could list one
    // record twice.
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->OnDoubleClick([this] { OnEdit(); });
    connect(m_grid->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { ApplyEnableRules(); });
    OnChange({"noFilter", "order"}, [this] { FillGridFromTop(); });
    // The rules name the buttons by their captions without the ampersand and dots.
    EnableWhen({"Edit"}, [this] { return GetSelectedIds().size() == 1; });
    EnableWhen({"Delete", "Change class"}, [this] { return !GetSelectedIds().empty(); });
    EnableWhen({"Class filter", "Account filter"}, [this] { return !m_noFilter; });
    // Comes last, so that the `ApplyEnableRules` at its end finds the rules above in place.
    FillGrid();
}

void CAccountBrowserDlg::FillGrid()
{
    const CWaitCursor busy;
    AccountListing listing =
        ListAccounts(m_diary, m_order, m_noFilter ? AccountFilters::Ignored : AccountFilters::Used);
    // The ids change before the table does, because a selection signal during the exchange would
    // read them.
    m_rowIds = std::move(listing.ids);
    m_grid->SetTable(std::move(listing.table));
    m_grid->clearSelection();
    SetText("count", CountOf(m_rowIds.size(), "account\nrecord") + ".");
    // Needed even after the clearing, which sends no signal when nothing was selected.
    ApplyEnableRules();
}

void CAccountBrowserDlg::FillGridFromTop()
{
    m_grid->ResetRowCol();
    FillGrid();
}

std::vector<Id> CAccountBrowserDlg::GetSelectedIds() const
{
    std::vector<Id> ids;
    for (const QItemSelectionRange& rows : m_grid->selectionModel()->selection()) {
        // The blank row and the total lie past the ids. With three records, a range over rows 1 to
        // 3 has bottom 3 and voids the whole selection, which also disables the buttons that act
        // on it.
        if (rows.bottom() >= std::ssize(m_rowIds))
            return {};
        // `bottom` is inclusive, hence the added 1: rows 0 to 2 copy three ids.
        ids.insert(ids.end(), m_rowIds.begin() + rows.top(), m_rowIds.begin() + rows.bottom() + 1);
    }
    return ids;
}

void CAccountBrowserDlg::OnEdit()
{
    const std::vector<Id> ids = GetSelectedIds();
    // A double click gets here without passing the button's enable rule, so the count is checked
    // again.
    if (ids.size() != 1)
        return;
    CAccountRecordDlg editor(this, m_diary, *m_diary.accounts.FindById(ids.front()));
    RunNested(editor);
    if (editor.HasChanged())
        FillGrid();
}

void CAccountBrowserDlg::OnDelete()
{
    if (!AskYesNo({Msg::ConfirmDeleteSelected, "account records"}))
        return;
    DeleteAccounts(m_diary, GetSelectedIds());
    SetChanged();
    FillGrid();
}

void CAccountBrowserDlg::OnChangeClass()
{
    CSelectAccountClassDlg picker(this, m_diary.accountClasses);
    // An id of 0 counts as no choice, and the records keep their class.
    if (!picker.Run() || picker.GetChosenId() == 0)
        return;
    ChangeAccountClass(m_diary.accounts, GetSelectedIds(), picker.GetChosenId());
    SetChanged();
    FillGrid();
}

void CAccountBrowserDlg::OnClassFilter()
{
    // A new filter can change which rows exist, so the grid position is reset first; after an edit
    // or a deletion `FillGrid` runs without that reset.
    if (CAccountClassFilterDlg(this, m_diary.accountClasses).Run())
        FillGridFromTop();
}

void CAccountBrowserDlg::OnAccountFilter()
{
    if (CAccountFilterDlg(this, m_diary).Run())
        FillGridFromTop();
}
