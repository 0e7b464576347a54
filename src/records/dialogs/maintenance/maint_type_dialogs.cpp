/*
 * Manages maintenance types: a panel lists those of one object type, and a second dialog edits a
 * single type. Picking another object type refills the list, and a new type is created for the
 * object type being shown. The editor works on a form copied from the type and writes it back on
 * OK, so Cancel leaves the type as it was.
 */
#include "records/dialogs/maintenance/maint_type_dialogs.h"

#include "ui/common/generic_dialogs.h"
#include "util/text.h"

namespace {

constexpr int kNameLength = 60;

} // namespace

CMaintTypeInfoDlg::CMaintTypeInfoDlg(QWidget* parent, CMaintType& type, const CAccountClassList& classes)
    : CDialog(parent, std::string(type.GetName().empty() ? "New" : "Edit") + " maintenance type information"),
      m_type(type), m_form(type, classes)
{
    SetBody(Column{
        Form{{"&Name:", TextField("name", m_form.name, kNameLength)},
             {"&Account class:", ChoiceField("accountClass", m_form.accountClassId, SortedByText(NamesOf(classes))),
              Button("&Clear class", [this] { ClearClass(); })},
             {"&Description:", NotesField("description", m_form.description)},
             {"", CheckField("showDistance", "&Show distance since last time", m_form.showDistance)}},
        OkCancel()});
    // Set once, since the object type cannot change while this dialog is open.
    Enable({"showDistance"}, type.GetObjectType() == MaintObjectType::Bike);
    // An id of 0 stands for no account class. The button goes by its caption without the
    // ampersand, so a new caption needs a new name here too.
    EnableWhen({"Clear class"}, [this] { return m_form.accountClassId != 0; });
}

void CMaintTypeInfoDlg::ClearClass()
{
    // The form is changed first, because ShowValues brings the field in line with it.
    m_form.accountClassId = 0;
    FocusControl("accountClass");
    ShowValues({"accountClass"});
}

bool CMaintTypeInfoDlg::OnOK()
{
    m_form.StoreTo(m_type);
    return true;
}

CMaintTypesDlg::CMaintTypesDlg(QWidget* parent, CDiary& diary)
    : CRecordPanelDlg(parent, "Maintenance types", diary.maintTypes), m_diary(diary)
{
    SetBody(Column{
        Form{{"&Object type:", ChoiceField("objectType", m_objectType, ChoicesOf(TextList::MaintenanceObjectTypes))}},
        ListWithButtons({.listLabel = "&Maintenance types:",
                         .columns = {{"Name"}, {"Protected", 9, Align::Centre}, {"Account class", 9, Align::Centre}},
                         .create = "&New...",
                         .copy = ""},
                        {Action("&Change type...", [this] { ChangeObjectType(); })}),
        CloseButton(HelpTopic::Maintenance)});
    List().Sorted();
    OnChange({"objectType"}, [this] { Refresh(); });
    EnableWhen({"Change type"}, [this] { return CanEdit(); });
}

void CMaintTypesDlg::FillList()
{
    CRecordPanelDlg::FillList();
    if (focusWidget() != &Find("objectType")) // where the arrow keys must go on working
        FocusControl("list");
}

Cells CMaintTypesDlg::Describe(const CMaintType& type) const
{
    // "(p)" marks a protected type and "+" one that has an account class.
    return {type.GetName(), type.IsProtected() ? "(p)" : "", type.GetAccountClassId() != 0 ? "+" : ""};
}

std::string CMaintTypesDlg::GetCountText() const
{
    return "(" + CountOf(List().GetCount(), "type") + ")";
}

std::unique_ptr<CMaintType> CMaintTypesDlg::NewRecord()
{
    // With the object type on show, the new type passes IsListed and appears in the current list.
    return std::make_unique<CMaintType>("", CMaintType::Protection::None, m_objectType);
}

bool CMaintTypesDlg::EditRecord(CMaintType& type)
{
    return CMaintTypeInfoDlg(this, type, m_diary.accountClasses).Run();
}

bool CMaintTypesDlg::PrepareDelete(CMaintType& type)
{
    // A type in use can still be deleted; the user is just asked a different question first.
    return AskYesNo(
        {IsMaintTypeInUse(m_diary, type) ? Msg::DeleteInUse : Msg::ConfirmDeleteSelected, "maintenance type"});
}

void CMaintTypesDlg::ChangeObjectType()
{
    // The button is enabled by CanEdit, so an unprotected type is selected here. The position in
    // the choice list is taken as the enum value, both for the preselected item and for the
    // result.
    CListChoiceDlg choice(this, ChoicesOf(TextList::MaintenanceObjectTypes),
                          {.label = "Change object type",
                           .selectOnCaption = false,
                           .selection = CListView::Selection::Single,
                           .preselected = static_cast<int>(m_objectType)});
    if (!choice.Run())
        return;
    // Choosing the same object type again leaves the record untouched and the diary unchanged.
    if (const auto chosen = static_cast<MaintObjectType>(choice.GetChosen().front()); chosen != m_objectType) {
        GetSelected()->SetObjectType(chosen);
        GetSelected()->Touch();
        SetChanged();
    }
}
