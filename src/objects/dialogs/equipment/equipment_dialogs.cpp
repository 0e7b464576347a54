/*
 * Edits equipment items and equipment types, and shows a panel for each. The two data dialogs work
 * on form copies, check them on OK and only then write to the record. The equipment panel filters
 * its list by two check boxes and opens the types panel as a nested dialog. Its filters and
 * selected item are read from the diary's settings on opening and written back on closing, by
 * whichever button.
 */
#include "objects/dialogs/equipment/equipment_dialogs.h"

#include "objects/equipment/equipment_attachment.h"
#include "util/text.h"

namespace {

// The numbers identify stored settings within the group, so changing one would lose touch with the
// value saved under it.
constexpr SettingKey kSelectedItem{SettingsGroup::EquipmentPanel, 1};
constexpr SettingKey kActiveOnly{SettingsGroup::EquipmentPanel, 2};
constexpr SettingKey kAttachedOnly{SettingsGroup::EquipmentPanel, 3};

} // namespace

// The type field works with type ids, the names being only what is shown. The fields change m_form
// and leave m_item alone until OnOK.
CEquipmentInfoDlg::CEquipmentInfoDlg(QWidget* parent, const CEquipmentTypeList& types, CEquipment& item)
    : CDialog(parent, "Equipment data"), m_types(types), m_item(item), m_form(item)
{
    SetBody(Column{Form{{"Equipment &name:", TextField("name", m_form.name)},
                        {"Equipment &type:", ChoiceField("type", m_form.typeId, NamesOf(types))},
                        {"&Description:", NotesField("description", m_form.description)},
                        {nullptr, CheckField("disabled", "Dis&abled", m_form.disabled)}},
                   OkCancel()});
}

bool CEquipmentInfoDlg::OnOK()
{
    // A form that fails the check refuses the OK, and the item stays as it was. The store must
    // therefore come after the check.
    if (!Passes(CheckEquipment(m_form)))
        return false;
    m_form.StoreTo(m_item, m_types);
    return true;
}

// The equipment list is kept for StoreTo, which needs it besides the type itself.
CEquipmentTypeInfoDlg::CEquipmentTypeInfoDlg(QWidget* parent, CEquipmentList& equipment, CEquipmentType& type)
    : CDialog(parent, "Equipment type data"), m_equipment(equipment), m_type(type), m_form(type)
{
    SetBody(Column{Form{{"Equipment type &name:", TextField("name", m_form.name)},
                        {"&Attach to what:", ChoiceField("kind", m_form.kind, ChoicesOf(TextList::AttachKinds))},
                        {"&Maximum simultaneous attachments:", IntField("maxAttached", m_form.maxAttached, 1, 100)}},
                   OkCancel()});
}

bool CEquipmentTypeInfoDlg::OnOK()
{
    if (!Passes(CheckEquipmentType(m_form)))
        return false;
    m_form.StoreTo(m_type, m_equipment);
    return true;
}

CEquipmentTypesDlg::CEquipmentTypesDlg(QWidget* parent, CDiary& diary)
    : CRecordPanelDlg(parent, "Equipment types", diary.equipmentTypes), m_equipment(diary.equipment)
{
    SetBody(Column{
        ListWithButtons({.listLabel = "Equipment &types:", .columns = {{"Name"}, {"Attach to", 10}}, .copy = ""}),
        CloseButton(HelpTopic::Equipment)});
}

Cells CEquipmentTypesDlg::Describe(const CEquipmentType& type) const
{
    return {Cut(type.GetName(), 30), GetAttachKindName(type.GetAttachKind())};
}

std::string CEquipmentTypesDlg::GetCountText() const
{
    return CountOf(List().GetCount(), "type");
}

bool CEquipmentTypesDlg::PrepareDelete(CEquipmentType& type)
{
    // Equipment refers to its type by id, so a type still in use is refused with a message and no
    // question. With a count of 0 the user is asked, and the answer decides.
    if (m_equipment.CountOfType(type.GetId()) == 0)
        return AskYesNo({Msg::ConfirmDeleteSelected, "equipment type"});
    ShowMessageBox2(Msg::RefusedInUse, "equipment type", type.GetName());
    return false;
}

// The filter members are initialised from m_diary, so m_diary must stay declared before them in
// the class. The base class is built earlier still and has to take its list from host.
CEquipmentPanelDlg::CEquipmentPanelDlg(QWidget* parent, CDiaryHost& host)
    : CRecordPanelDlg(parent, "Equipment control panel", host.GetDiary().equipment), m_host(host),
      m_diary(host.GetDiary()), m_activeOnly(m_diary.settings.GetBool(kActiveOnly, false)),
      m_attachedOnly(m_diary.settings.GetBool(kAttachedOnly, false))
{
    const PanelStyle style{.listLabel = "E&quipment:",
                           .columns = {{"Name"},
                                       {"Type", 18},
                                       {"Attach to", 10},
                                       {"Used", 6, Align::Right},
                                       {"Active", 7, Align::Centre},
                                       {"Attached", 9, Align::Centre}}};
    SetBody(Column{ListWithButtons(style, {Action("Edit &usage...", [this] { OnEditUsage(); }),
                                           Action("&Types...", [this] { OnTypes(); }), Gap(),
                                           Group{"Show only", CheckField("activeOnly", "&Active", m_activeOnly),
                                                 CheckField("attachedOnly", "A&ttached", m_attachedOnly)}}),
                   CloseButton(HelpTopic::Equipment)});
    // Asks for the item that was selected when the panel last closed; 0 stands for none.
    SelectAfterRefresh(m_diary.settings.GetWord(kSelectedItem, 0));
    // The check boxes have already changed the members. The empty action is there only for the
    // refresh that Perform brings, which applies the filters anew.
    OnChange({"activeOnly", "attachedOnly"}, [this] { Perform([] {}); });
    // A new item needs a type, so there must be one before equipment can be created.
    EnableWhen({"Create"}, [this] { return !m_diary.equipmentTypes.empty(); });
    EnableWhen({"Edit usage"}, [this] { return List().HasSelection(); });
}

Cells CEquipmentPanelDlg::Describe(const CEquipment& item) const
{
    return DescribeEquipment(item, m_diary.equipmentTypes);
}

bool CEquipmentPanelDlg::IsListed(const CEquipment& item) const
{
    // A filter that is off lets everything through, and the two combine. With both on, an active
    // item with attached id 0 is left out.
    return (!m_activeOnly || item.IsActive()) && (!m_attachedOnly || item.GetAttachedId() != 0);
}

std::string CEquipmentPanelDlg::GetCountText() const
{
    // Counts the rows listed, so items that the filters hide are not included.
    return CountOf(List().GetCount(), "equipment") + ".";
}

bool CEquipmentPanelDlg::PrepareDelete(CEquipment& item)
{
    // An attached item may be deleted too, but under a different question. The attachment is held
    // by the item itself, so there is none to clear elsewhere.
    return AskYesNo({item.GetAttachedId() != 0 ? Msg::DeleteInUse : Msg::ConfirmDeleteSelected, "equipment"});
}

void CEquipmentPanelDlg::OnEditUsage()
{
    // The button is on only with a selection, so there is an item to refer to.
    CEquipment& item = *GetSelected();
    CEquipmentUsageDlg usage(this, m_host, item.GetName(), item.GetUsage());
    // The nested dialog's result decides whether the selected item counts as changed.
    SetSelectionChanged(RunNested(usage));
}

void CEquipmentPanelDlg::OnTypes()
{
    RunNested(CEquipmentTypesDlg(this, m_diary));
}

bool CEquipmentPanelDlg::OnOK()
{
    // Runs for Cancel as well, since OnCancel calls this method. With nothing selected there is no
    // item to restore next time.
    m_diary.settings.SetWord(kSelectedItem, List().GetSelectedId());
    m_diary.settings.SetBool(kActiveOnly, m_activeOnly);
    m_diary.settings.SetBool(kAttachedOnly, m_attachedOnly);
    return true;
}
