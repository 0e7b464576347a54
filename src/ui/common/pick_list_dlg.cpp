/*
 * Keeps a list of several picks and the count below it in step, while derived dialogs supply the
 * rows through `FillList`. A derived class calls `SetListBody` before the dialog opens, since
 * `Refill` writes to the "count" hint that is made there.
 */
#include "ui/common/pick_list_dlg.h"

namespace {

constexpr int kLeastCharacters = 64;

} // namespace

CPickListDlg::CPickListDlg(QWidget* parent, const std::string& title, std::vector<ListColumn> columns)
    : CDialog(parent, title), m_list(ListView("list", std::move(columns), CListView::Selection::Multiple))
{
    SetLeastWidth(*m_list, kLeastCharacters);
}

void CPickListDlg::SetListBody(const std::string& label, const Item& options)
{
    SetBody(Column{Labelled(label, m_list), Row{Hint("count"), Stretch(), options}, OkCancel()});
    OnChange({"list"}, [this] { ShowCount(); });
    m_list->OnDoubleClick([this] { accept(); });
    FocusControl("list");
}

void CPickListDlg::Refill()
{
    // Cleared here so that a derived dialog that refills under a new filter also drops the user's
    // picks.
    m_list->ClearSelection();
    FillList();
    ShowCount();
}

std::string CPickListDlg::GetCountText(int picked) const
{
    return std::to_string(picked) + " selected";
}

void CPickListDlg::ShowCount()
{
    SetText("count", GetCountText(static_cast<int>(m_list->GetSelectedKeys().size())));
}
