/*
 * Asks for a group's name, and lets the user pick the groups of one sport that an entry joins. The
 * picking dialog fills its list from the diary and writes the caller's GroupChoice only on OK. A
 * new group goes into the diary immediately, after which the list is filled again to include it.
 */
#include "entries/dialogs/select_group_dialogs.h"

#include "util/text.h"

namespace {

constexpr int kNameLength = 60;
// Cuts the name in the list only; the group keeps its full name of up to 60 characters.
constexpr int kListedNameLength = 40;

} // namespace

CNewSelectGroupDlg::CNewSelectGroupDlg(QWidget* parent, std::string name)
    : CDialog(parent, "Create new select group"), m_name(std::move(name))
{
    SetBody(Column{Form{{"&Name:", TextField("name", m_name, kNameLength)}}, OkCancel(HelpTopic::Selection)});
}

// The check box works on a copy of clearOld, so that Cancel leaves the caller's choice as it was.
CAddToSelectGroupDlg::CAddToSelectGroupDlg(QWidget* parent, CDiary& diary, Sport sport, GroupChoice& choice)
    : CDialog(parent, "Add to select group"), m_diary(diary), m_sport(sport), m_choice(choice),
      m_clearOld(choice.clearOld),
      m_list(ListView("groups", {{"Name"}, {"Entries", 8, Align::Right}}, CListView::Selection::Multiple)->Sorted())
{
    const Choices shows = {{"&Active only", Show::Active}, {"A&ll", Show::All}};
    SetBody(Column{Grid{{LabelFor("&Defined select groups:", *m_list)},
                        {m_list, Column{Group{"Show groups", RadioField("show", m_show, shows)},
                                        Button("&New group...", [this] { OnNewGroup(); }), Stretch()}},
                        {Hint("count")}},
                   CheckField("clearOld", "&Clear old groups", m_clearOld), OkCancel(HelpTopic::Selection)});
    OnChange({"show"}, [this] { FillList(); });
    OnChange({"groups"}, [this] { ShowCount(); });
    FillList();
}

void CAddToSelectGroupDlg::FillList()
{
    std::vector<ListRow> rows;
    // Groups of other sports are left out under either setting, and inactive ones unless all are
    // asked for.
    for (const CSelectGroup& group : m_diary.selectGroups)
        if (group.GetSport() == m_sport && (group.IsActive() || m_show == Show::All))
            rows.push_back(
                {group.GetId(), {Cut(group.GetName(), kListedNameLength), std::to_string(group.CountSet())}});
    m_list->SetRows(std::move(rows));
    m_list->SelectKeys({m_choice.groupIds.begin(), m_choice.groupIds.end()});
    ShowCount();
}

void CAddToSelectGroupDlg::ShowCount()
{
    SetText("count", std::to_string(m_list->GetSelectedKeys().size()) + " selected out of " +
                         CountOf(m_list->GetCount(), "select group"));
}

void CAddToSelectGroupDlg::OnNewGroup()
{
    CNewSelectGroupDlg dialog(this);
    if (!dialog.Run())
        return;
    auto group = std::make_unique<CSelectGroup>(m_diary.Entries(m_sport).GetLastId());
    group->SetName(dialog.GetName());
    // The sport has to be set before FillList runs, which lists groups of m_sport only.
    group->SetSport(m_sport);
    m_diary.selectGroups.AddSorted(std::move(group));
    // The diary owns the group from here on, so the change is reported now and does not wait for
    // OK.
    SetChanged();
    FillList();
}

bool CAddToSelectGroupDlg::OnOK()
{
    m_choice = {m_list->GetSelectedIds(), m_clearOld};
    return true;
}
