/*
 * Edits single wheels and runs the panel of wheels, which adds gearing data, the number of rides
 * and the mounted tire to what the shared panel offers. The chosen view is read from the diary's
 * settings when the panel is constructed and written back in OnOK(). Wheels sit between two other
 * records: a bike refers to the wheel, and the wheel refers to its tire, so the two are looked up
 * in different ways.
 */
#include "objects/dialogs/equipment/wheel_dialogs.h"

#include "model/equipment/carrier.h"
#include "model/settings/saved_choice.h"
#include "objects/dialogs/editors/gearing_dialogs.h"
#include "objects/equipment/mounting.h"

namespace {

constexpr int kNameLength = 60;
// The constructor and OnOK() must use the same key, or the view would not be found again.
constexpr SettingKey kView{SettingsGroup::WheelPanel, 1};

} // namespace

CWheelInfoDlg::CWheelInfoDlg(QWidget* parent, CWheel& wheel)
    : CDialog(parent, "Wheel information"), m_wheel(wheel), m_form(wheel)
{
    const Choices types{{"&Frontwheel", WheelType::Front}, {"&Backwheel", WheelType::Back}};
    SetBody(Column{Form{{"&Name:", TextField("name", m_form.name, kNameLength)},
                        {"&Circumference:", FloatField("circumference", m_form.circumference, 0.0f, 9999.9f), "mm"},
                        {"Type:", RadioField("type", m_form.type, types, Qt::Horizontal)},
                        {"&Description:", NotesField("description", m_form.description)}},
                   OkCancel()});
}

bool CWheelInfoDlg::OnOK()
{
    // The form has no check here because BeforeFieldChecks() makes it.
    m_form.StoreTo(m_wheel);
    return true;
}

// The stored view is a plain number, so it is read with Active and All as its limits and Active to
// fall back on. A view added to PartView outside that range would not be restored.
CWheelPanelDlg::CWheelPanelDlg(QWidget* parent, CDiaryHost& host)
    : CPartPanelDlg(parent, host, host.GetDiary().wheels,
                    {.title = "Wheel control panel",
                     .noun = "Wheel",
                     .plural = "wheels",
                     .enable = "Activate",
                     .views = {"View active wheels", "View inactive wheels", "View all"}},
                    LoadWithin(host.GetDiary().settings, kView, PartView::Active, PartView::All, PartView::Active))
{
    const PanelStyle style{.listLabel = "&Wheels:",
                           .columns = {{"Name"}, {"Active", 7, Align::Centre}, {"Type", 9}, {"Rides", 7, Align::Right}},
                           .create = "&New...",
                           .copy = "",
                           .edit = "Edit &info..."};
    SetBody(Column{
        ListWithButtons(style, {UsageButton(), Action("&Gearing data...", [this] { OnGearing(); }), DisableButton()}),
        Row{ViewField(), Stretch(), Hint("listed")},
        Group{"Information", Row{Form{{"Attached to:", NameLabel("bike")}, {"Attached tire:", NameLabel("tire")}},
                                 Form{{"Created:", NameLabel("created")}, {"Modified:", NameLabel("modified")}}}},
        CloseButton(HelpTopic::Equipment)});
    List().Sorted();
    // Without rides in the diary there is no usage to edit, even for a selected wheel.
    EnableWhen({"Edit usage"}, [this] { return GetSelected() && !m_diary.bikeEntries.empty(); });
    // Gearing belongs to back wheels. The first test also protects the second from a null
    // selection.
    EnableWhen({"Gearing data"}, [this] { return GetSelected() && GetSelected()->GetWheelType() == WheelType::Back; });
}

Cells CWheelPanelDlg::Describe(const CWheel& wheel) const
{
    // Counting goes over the rides for each wheel listed, so it is done only when the option asks
    // for it; otherwise the column shows 0.
    const bool counts = m_diary.setup.IsOptionSet(Option::ShowReferenceCount);
    return {Cut(wheel.GetName(), 40), wheel.IsActive() ? "+" : "-", wheel.GetTypeName(false),
            std::to_string(counts ? m_diary.bikeEntries.CountWheelUse(wheel.GetId(), PositionOf(wheel)) : 0)};
}

bool CWheelPanelDlg::PrepareDelete(CWheel& wheel)
{
    // A wheel on a bike is left to FreeWheelForDeleting(), whose result decides whether it is
    // deleted; a free wheel needs just a confirmation.
    if (FindHolder(wheel))
        return FreeWheelForDeleting(m_diary.bikes, wheel.GetId());
    return AskYesNo({Msg::ConfirmDelete, "wheel"}, Answer::No);
}

const CBaseName* CWheelPanelDlg::FindHolder(const CWheel& wheel) const
{
    // The bikes hold the link, so a wheel that no bike refers to gives null.
    return m_diary.bikes.FindByAttachment(BikeAttachment::Wheel, wheel.GetId());
}

void CWheelPanelDlg::OnSelectionChanged()
{
    // The base fills in the dates and sets the disable button before the fields particular to
    // wheels.
    CPartPanelDlg::OnSelectionChanged();
    const CWheel* wheel = GetSelected();
    const CBaseName* bike = wheel ? FindHolder(*wheel) : nullptr;
    // The number follows the view, as it counts the rows listed and not the wheels in the diary.
    SetText("listed", Printf("(%d Wheels)", List().GetCount()));
    SetText("bike", bike ? bike->GetName() : "");
    SetText("tire", wheel ? m_diary.tires.GetNameOf(wheel->GetTireId()) : "");
}

void CWheelPanelDlg::OnGearing()
{
    // The selection is dereferenced unchecked, relying on the enable rule for this button.
    if (CWheelGearingDlg(this, *GetSelected()).Run())
        SetChanged();
}

bool CWheelPanelDlg::OnOK()
{
    SaveEnum(m_diary.settings, kView, m_view);
    return true;
}
