/*
 * Edits single tires, maintains the list of tire types and runs the panel of tires. The two small
 * editors work on copies of the values and write them back in OnOK(), so cancelling leaves the
 * record as it was. In the list of types, one text field serves for both searching and adding:
 * typing selects a matching type, and selecting a type fills the field. The panel finds what a
 * tire is mounted on by going from tire to wheel and from wheel to bike.
 */
#include "objects/dialogs/equipment/tire_dialogs.h"

#include "objects/equipment/mounting.h"

namespace {

constexpr int kNameLength = 60;

} // namespace

CTireInfoDlg::CTireInfoDlg(QWidget* parent, const CTireTypeList& types, CTire& tire)
    : CDialog(parent, "Tire information"), m_tire(tire), m_form(tire)
{
    SetBody(Column{Form{{"&Name:", TextField("name", m_form.name, kNameLength)},
                        {"Tire &type:", ListView("type")->Lines(6)->Sorted()},
                        {"&Information:", NotesField("information", m_form.information)}},
                   OkCancel()});
    auto& list = Find<CListView>("type");
    // The choices have to be in the list before the tire's current type can be selected among
    // them.
    list.SetChoices(NamesOf(types));
    list.Select(m_form.typeId);
    // The list is not bound to the form as the text fields are, so each change of selection is
    // copied by hand.
    OnChange({"type"}, [this, &list] { m_form.typeId = list.GetSelectedId(); });
}

bool CTireInfoDlg::OnOK()
{
    // A form that fails the check returns here, before anything reaches the tire.
    if (!Passes(CheckTire(m_form)))
        return false;
    m_form.StoreTo(m_tire);
    return true;
}

CTireTypeNameDlg::CTireTypeNameDlg(QWidget* parent, CTireType& type)
    : CDialog(parent, "Dialog"), m_type(type), m_name(type.GetName())
{
    SetBody(Column{Form{{"Tire type &name:", TextField("name", m_name)}}, OkCancel()});
}

bool CTireTypeNameDlg::OnOK()
{
    m_type.SetName(m_name);
    return true;
}

CTireTypesDlg::CTireTypesDlg(QWidget* parent, CTireTypeList& types)
    : CRecordPanelDlg(parent, "Tire type", types), m_types(types)
{
    SetBody(Column{Form{{"&Tiretype:", TextField("name", m_name, kNameLength)}},
                   ListWithButtons({.create = "&Add", .copy = ""}), CloseButton()});
    List().Sorted();
    OnChange({"name"}, [this] { OnNameTyped(); });
    // This is the reverse of OnNameTyped(): a selected type puts its name in the field.
    OnChange({"list"}, [this] { ShowName(m_types.GetNameOf(List().GetSelectedId())); });
    EnableWhen({"Create"}, [this] { return HasNewName(); });
}

void CTireTypesDlg::OnNameTyped()
{
    // An empty field skips the lookup and counts as no match.
    const CTireType* type = m_name.empty() ? nullptr : m_types.FindByName(m_name);
    // A typed name that belongs to type 3 selects type 3; an unknown name gives 0, which leaves
    // nothing selected.
    SelectAfterRefresh(type ? type->GetId() : 0);
    Refresh();
}

void CTireTypesDlg::ShowName(std::string name)
{
    m_name = std::move(name);
    ShowValues({"name"});
}

void CTireTypesDlg::StartAfresh()
{
    // The selection goes first, because the list's change handler also writes the name field.
    List().ClearSelection();
    ShowName({});
    FocusControl("name");
}

void CTireTypesDlg::OnCreate()
{
    if (!CheckFields())
        return;
    // The type has to be made before StartAfresh(), which empties m_name.
    m_types.AddSorted(std::make_unique<CTireType>(m_name));
    SetChanged();
    StartAfresh();
}

void CTireTypesDlg::OnEdit()
{
    CRecordPanelDlg::OnEdit();
    // This runs after a cancelled edit too, so the field and the selection are cleared either way.
    StartAfresh();
}

void CTireTypesDlg::OnDelete()
{
    CRecordPanelDlg::OnDelete();
    StartAfresh();
}

bool CTireTypesDlg::BeforeFieldChecks()
{
    // The question is put only when a typed name has not been added and would be lost. Answering
    // No stops here and keeps the text.
    if (HasNewName() &&
        !AskYesNo("The wheeltype in the edit field is not found\nin the list of wheeltypes", Answer::No))
        return false;
    ShowName({});
    return true;
}

CTirePanelDlg::CTirePanelDlg(QWidget* parent, CDiaryHost& host)
    : CPartPanelDlg(parent, host, host.GetDiary().tires,
                    {.title = "Tire control panel",
                     .noun = "Tire",
                     .plural = "tires",
                     .enable = "Enable",
                     .views = {"Active tires", "Inactive tires", "All"}},
                    PartView::Active)
{
    const PanelStyle style{
        .listLabel = "&Tires:", .columns = {{"Name"}, {"Active", 7, Align::Centre}}, .create = "&New...", .copy = ""};
    SetBody(Column{
        ListWithButtons(style, {UsageButton(), Action("Edit t&ypes...", [this] { OnEditTypes(); }), DisableButton()}),
        ViewField(),
        Group{"Information", Form{{"Type:", NameLabel("type")},
                                  {"Attached to:", NameLabel("wheel")},
                                  {"Ref. count:", NameLabel("rides")},
                                  {"Created:", NameLabel("created")},
                                  {"Modified:", NameLabel("modified")}}},
        CloseButton(HelpTopic::Equipment)});
    List().Sorted();
    // A tire refers to a type, so no tire can be made until there is at least one type.
    EnableWhen({"Create"}, [this] { return !m_diary.tireTypes.empty(); });
    // The rule names the button by its caption without the ampersand and dots, so it has to follow
    // the text in UsageButton().
    EnableWhen({"Edit usage"}, [this] { return List().HasSelection(); });
}

Cells CTirePanelDlg::Describe(const CTire& tire) const
{
    return {Cut(tire.GetName(), 40), tire.IsActive() ? "+" : "-"};
}

bool CTirePanelDlg::PrepareDelete(CTire& tire)
{
    // For a mounted tire FreeTireForDeleting() decides whether deletion goes on, in place of the
    // plain question below.
    if (FindHolder(tire))
        return FreeTireForDeleting(m_diary.wheels, tire.GetId());
    return AskYesNo({Msg::ConfirmDeleteSelected, "tire"}, Answer::No);
}

void CTirePanelDlg::OnSelectionChanged()
{
    // The base sets the two dates and the state of the disable button; the rest is particular to
    // tires.
    CPartPanelDlg::OnSelectionChanged();
    const CTire* tire = GetSelected();
    SetText("type", tire ? m_diary.tireTypes.GetNameOf(tire->GetTireTypeId()) : "");
    SetText("rides", std::to_string(tire ? m_diary.bikeEntries.CountTireUse(tire->GetId()) : 0));
    SetText("wheel", tire ? DescribeHolder(*tire) : "");
}

std::string CTirePanelDlg::DescribeHolder(const CTire& tire) const
{
    const CBaseName* wheel = FindHolder(tire);
    if (!wheel)
        return {};
    const CBike* bike = m_diary.bikes.FindByAttachment(BikeAttachment::Wheel, wheel->GetId());
    // A wheel "Rear" on a bike "Roadster" gives "Rear @Roadster"; a wheel on no bike gives just
    // "Rear".
    return bike ? wheel->GetName() + " @" + bike->GetName() : wheel->GetName();
}

void CTirePanelDlg::OnEditTypes()
{
    RunNested(CTireTypesDlg(this, m_diary.tireTypes));
}
