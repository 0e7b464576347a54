/*
 * Lets the user edit, manage, pick and filter account classes. The edit dialog works on its own
 * copies of the name and description and writes them to the class only on an accepted OK; the
 * panel runs it for the record in hand. The filter dialog likewise gathers its choice in a set of
 * ids, refills both of its lists from that set after each move, and marks the classes only on OK.
 */
#include "records/dialogs/accounting/account_class_dialogs.h"

#include "records/accounting/account_form.h"
#include "util/text.h"

CAccountClassEditDlg::CAccountClassEditDlg(QWidget* parent, const CAccountClassList& classes, CAccountClass& edited)
    : CDialog(parent, "Account class edit"), m_classes(classes), m_edited(edited), m_name(edited.GetName()),
      m_description(edited.GetDescription())
{
    SetBody(Column{Form{{"&Accounting class name:", TextField("name", m_name)}},
                   Labelled("&Description:", NotesField("description", m_description)), OkCancel()});
}

bool CAccountClassEditDlg::OnOK()
{
    // The check comes before both setters, so a refused name leaves the class as it was.
    if (!Passes(CheckAccountClassName(m_classes, m_name, m_edited.GetId())))
        return false;
    m_edited.SetName(m_name);
    m_edited.SetDescription(m_description);
    return true;
}

CAccountClassPanelDlg::CAccountClassPanelDlg(QWidget* parent, CDiary& diary)
    : CRecordPanelDlg(parent, "Account class control panel", diary.accountClasses), m_diary(diary)
{
    SetBody(Column{ListWithButtons({.listLabel = "&Account classes:", .columns = {}, .copy = ""}),
                   CloseButton(HelpTopic::Accounting)});
    List().Sorted();
}

std::string CAccountClassPanelDlg::GetCountText() const
{
    return CountOf(List().GetCount(), "class", "classes");
}

bool CAccountClassPanelDlg::EditRecord(CAccountClass& accountClass)
{
    return CAccountClassEditDlg(this, m_diary.accountClasses, accountClass).Run();
}

bool CAccountClassPanelDlg::PrepareDelete(CAccountClass& accountClass)
{
    return PrepareToDeleteAccountClass(m_diary, accountClass.GetId());
}

CSelectAccountClassDlg::CSelectAccountClassDlg(QWidget* parent, const CAccountClassList& classes)
    : CDialog(parent, "Select accounting class"), m_list(ListView("classes")->Sorted())
{
    SetBody(Column{Labelled("&Account classes:", m_list), Hint("count"), OkCancel()});
    m_list->SetChoices(NamesOf(classes));
    m_list->OnChange([this] { ShowCount(); });
    m_list->OnDoubleClick([this] { accept(); });
    // Puts up the first count by hand; from here on the change handler keeps it current.
    ShowCount();
}

void CSelectAccountClassDlg::ShowCount()
{
    // The first number is 1 or 0, as one class at most is chosen here: with five classes and one
    // picked, the text is "1 selected out of 5".
    SetText("count", Printf("%d selected out of %d", m_list->HasSelection() ? 1 : 0, m_list->GetCount()));
}

CAccountClassFilterDlg::CAccountClassFilterDlg(QWidget* parent, CAccountClassList& classes)
    : CDialog(parent, "Account class filter"), m_classes(classes), m_unselected(ListView("unselected")->Sorted()),
      m_selected(ListView("selected")->Sorted())
{
    const Column arrows{Stretch(),
                        Button("add", "&>", [this] { Move(*m_unselected, m_unselected->GetSelectedKeys()); }),
                        Button("addAll", ">>", [this] { Move(*m_unselected, m_unselected->GetKeys()); }),
                        Gap(),
                        Button("remove", "&<", [this] { Move(*m_selected, m_selected->GetSelectedKeys()); }),
                        Button("removeAll", "<<", [this] { Move(*m_selected, m_selected->GetKeys()); }),
                        Stretch()};
    SetBody(Column{Row{Labelled("&Unselected account classes:", m_unselected), arrows,
                       Labelled("&Selected account classes:", m_selected)},
                   OkCancel(HelpTopic::Accounting)});
    // Selecting on one side clears the other, so that "add" and "remove" do not both stay enabled.
    OnChange({"unselected"}, [this] { m_selected->ClearSelection(); });
    OnChange({"selected"}, [this] { m_unselected->ClearSelection(); });
    EnableWhen({"add"}, [this] { return m_unselected->HasSelection(); });
    EnableWhen({"addAll"}, [this] { return m_unselected->GetCount() > 0; });
    EnableWhen({"remove"}, [this] { return m_selected->HasSelection(); });
    EnableWhen({"removeAll"}, [this] { return m_selected->GetCount() > 0; });

    // The marks are copied into the set, and the arrows change only that copy. Cancel therefore
    // needs no undoing.
    const std::vector<Id> chosen = classes.CollectSelectedIds();
    m_chosen.insert(chosen.begin(), chosen.end());
    FillLists();
    // Starts on the longer list. With three classes on each side the comparison is false and the
    // unselected list gets the focus.
    ActOn(m_selected->GetCount() > m_unselected->GetCount() ? *m_selected : *m_unselected);
}

void CAccountClassFilterDlg::FillLists()
{
    const auto isChosen = [this](const CAccountClass& accountClass) { return m_chosen.contains(accountClass.GetId()); };
    m_selected->SetChoices(NamesOf(m_classes, isChosen));
    m_unselected->SetChoices(NamesOf(m_classes, std::not_fn(isChosen)));
}

void CAccountClassFilterDlg::Move(CListView& source, const std::vector<int>& ids)
{
    // The source list alone decides the direction: ids from the unselected list enter the set,
    // those from the other one leave it.
    for (const int id : ids) {
        if (&source == m_unselected)
            m_chosen.insert(static_cast<Id>(id));
        else
            m_chosen.erase(static_cast<Id>(id));
    }
    // Both lists are rebuilt from the set, so a class appears in exactly one of them.
    FillLists();
    // Stays with the source while it has classes left, so that repeated clicks move one after
    // another. Once it is empty, the other list takes over.
    ActOn(source.GetCount() > 0 ? source : OtherThan(source));
}

void CAccountClassFilterDlg::ActOn(CListView& list)
{
    OtherThan(list).ClearSelection();
    // `indexAt` gives the row at the top left corner of the view: 3 when the list is scrolled down
    // by three rows, and -1 where no item lies there, which `max` turns into 0. An empty list is
    // skipped because it has no key to take.
    if (list.GetCount() > 0)
        list.Select(list.GetKeys()[std::max(0, list.indexAt({0, 0}).row())]);
    list.setFocus();
    ApplyEnableRules();
}

bool CAccountClassFilterDlg::OnOK()
{
    // An empty choice is refused before `SelectByIds`, so the earlier marks stay in place.
    if (m_chosen.empty())
        return Refuse({"unselected", Message(Msg::MustSelectAtLeastOne, "class")});
    m_classes.SelectByIds(std::vector(m_chosen.begin(), m_chosen.end()));
    return true;
}
