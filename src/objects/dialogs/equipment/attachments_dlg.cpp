/*
 * Shows bikes, wheels and tires side by side and mounts wheels on bikes and tires on wheels.
 * m_mounting holds what is chosen, and the lists mirror it. OnChosen() passes a new choice to
 * m_mounting, then redraws the details and the selections, while the mounting and panel buttons go
 * through Action(), which also rebuilds the lists. ShowMounting() closes these paths by selecting
 * what m_mounting holds, marking changes to the diary and reapplying the enable rules.
 */
#include "objects/dialogs/equipment/attachments_dlg.h"

#include "model/equipment/carrier.h"
#include "objects/dialogs/equipment/tire_dialogs.h"
#include "objects/dialogs/equipment/wheel_dialogs.h"

namespace {

// The numbers tell the settings of this group apart, so they must differ, and changing one would
// cut off values already saved.
constexpr SettingKey kAllBikes{SettingsGroup::Attachments, 1};
constexpr SettingKey kAllWheels{SettingsGroup::Attachments, 2};
constexpr SettingKey kAllTires{SettingsGroup::Attachments, 3};
constexpr SettingKey kAttachToFront{SettingsGroup::Attachments, 4};

} // namespace

// m_mounting is built from m_diary and m_position, so the class must declare those two before it.
// Without saved settings only active records are listed and the front wheel is chosen.
CAttachmentsDlg::CAttachmentsDlg(QWidget* parent, CDiaryHost& host)
    : CDialog(parent, "Bike, wheel and tire attachments"), m_host(host), m_diary(host.GetDiary()),
      m_allBikes(m_diary.settings.GetBool(kAllBikes, false)), m_allWheels(m_diary.settings.GetBool(kAllWheels, false)),
      m_allTires(m_diary.settings.GetBool(kAllTires, false)),
      m_position(m_diary.settings.GetBool(kAttachToFront, true) ? WheelPosition::Front : WheelPosition::Back),
      m_mounting(m_diary, m_position)
{
    CListView* bikes = ListView("bikes");
    CListView* wheels = ListView("wheels");
    CListView* tires = ListView("tires");
    SetBody(Column{Grid{{LabelFor("&Bikes", *bikes), LabelFor("&Wheels", *wheels), LabelFor("&Tires", *tires)},
                        {bikes, wheels, tires},
                        {Hint("bikesCount"), Hint("wheelsCount"), Hint("tiresCount")},
                        {PositionGroup(), WheelButtons(), TireButtons()}},
                   Row{ShowGroup(), InformationGroup()},
                   CloseButton(HelpTopic::Equipment, {CheckField("saveSettings", "Save settings", m_saveSettings)})});
    ConnectControls();
    ShowInformation(AttachKind::Bike);
    Refill();
}

Item CAttachmentsDlg::PositionGroup()
{
    const Choices positions{{"Front wheel", WheelPosition::Front}, {"Back wheel", WheelPosition::Back}};
    return Group{"&Attach to", RadioField("position", m_position, positions, Qt::Horizontal)};
}

Item CAttachmentsDlg::WheelButtons()
{
    // Dereferences the chosen wheel; the enable rule for wheelUsage keeps the button greyed while
    // there is none.
    const auto editUsage = [this] { RunNested(CWheelUsageDlg(this, m_host, *m_mounting.GetWheel())); };
    return Column{Grid{{Action("Update bike", "&Update bike", [this] { m_mounting.UpdateBike(); }),
                        Action("clearWheel", "C&lear attachment", [this] { m_mounting.TakeWheelOff(); })},
                       {Action("New wheels", "&New wheels...", [this] { RunPanel<CWheelPanelDlg>(); }),
                        Action("wheelUsage", "E&dit usage...", editUsage)}}};
}

Item CAttachmentsDlg::TireButtons()
{
    const auto editUsage = [this] { RunNested(CTireUsageDlg(this, m_host, *m_mounting.GetTire())); };
    return Column{Grid{{Action("Update wheel", "U&pdate wheel", [this] { m_mounting.UpdateWheel(); }),
                        Action("clearTire", "&Clear attachment", [this] { m_mounting.TakeTireOff(); })},
                       {Action("New tires", "N&ew tires...", [this] { RunPanel<CTirePanelDlg>(); }),
                        Action("tireUsage", "Ed&it usage...", editUsage)}}};
}

Item CAttachmentsDlg::ShowGroup()
{
    return Group{"&Show", CheckField("allBikes", "All bikes", m_allBikes),
                 CheckField("allWheels", "All wheels", m_allWheels), CheckField("allTires", "All tires", m_allTires)};
}

Item CAttachmentsDlg::InformationGroup()
{
    QLabel* type = NameLabel("type");
    QPlainTextEdit* description = NotesView("description", m_description, 3);
    description->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return Group{"", Form{{"Type:", type}, {description}}}.Named("information");
}

// The action runs first, since it may change or remove what the next two calls display. The
// handler is moved into the lambda because the button needs it after Action() has returned.
QWidget* CAttachmentsDlg::Action(const std::string& name, const std::string& text, Handler action)
{
    return Button(name, text, [this, action = std::move(action)] {
        action();
        ShowInformation(m_informationKind);
        Refill();
    });
}

void CAttachmentsDlg::ConnectControls()
{
    OnChange({"bikes"}, [this] { OnChosen("bikes", &CMounting::ChooseBike, AttachKind::Bike); });
    OnChange({"wheels"}, [this] { OnChosen("wheels", &CMounting::ChooseWheel, AttachKind::Wheel); });
    OnChange({"tires"}, [this] { OnChosen("tires", &CMounting::ChooseTire, AttachKind::Tire); });
    OnChange({"position"}, [this] { OnPositionChosen(); });
    OnChange({"allBikes", "allWheels", "allTires"}, [this] { Refill(); });
    // The rules form a chain: no bike, no wheel list; no wheel, no tire list. ShowMounting()
    // reapplies them after each choice.
    EnableWhen({"wheels", "clearWheel"}, [this] { return m_mounting.GetBike() != nullptr; });
    EnableWhen({"tires", "clearTire", "wheelUsage"}, [this] { return m_mounting.GetWheel() != nullptr; });
    EnableWhen({"tireUsage"}, [this] { return m_mounting.GetTire() != nullptr; });
    EnableWhen({"Update bike"}, [this] { return m_mounting.IsBikePending(); });
    EnableWhen({"Update wheel"}, [this] { return m_mounting.IsWheelPending(); });
}

void CAttachmentsDlg::Refill()
{
    const auto fill = [this](const std::string& list, const Choices& choices) {
        Find<CListView>(list).SetChoices(choices);
        SetText(list + "Count", std::to_string(choices.size()));
    };
    fill("bikes", NamesOf(m_diary.bikes, [this](const CBike& bike) {
             return m_allBikes || bike.TestAttribute(AttributeFlag::ActiveToday);
         }));
    fill("wheels", NamesOf(m_diary.wheels, [this](const CWheel& wheel) {
             // All wheels lifts only the activity test; a wheel for the other position stays
             // hidden.
             return PositionOf(wheel) == m_position && (m_allWheels || wheel.IsActive());
         }));
    fill("tires", NamesOf(m_diary.tires, [this](const CTire& tire) { return m_allTires || tire.IsActive(); }));
    ShowMounting();
}

void CAttachmentsDlg::ShowMounting()
{
    const auto select = [this](const char* list, const CBase* chosen) {
        Find<CListView>(list).Select(chosen ? chosen->GetId() : 0);
    };
    select("bikes", m_mounting.GetBike());
    select("wheels", m_mounting.GetWheel());
    select("tires", m_mounting.GetTire());
    if (m_mounting.HasChangedDiary())
        SetChanged();
    ApplyEnableRules();
}

void CAttachmentsDlg::ShowInformation(AttachKind kind)
{
    m_informationKind = kind;
    // The text of the group named information is its title, which was created empty.
    SetText("information", ListItem(TextList::AttachmentInfoTitles, kind));
    // Each test needs both a chosen record and the matching kind, so with kind Wheel and no wheel
    // it falls through to blank details.
    if (const CBike* bike = m_mounting.GetBike(); bike && kind == AttachKind::Bike)
        ShowDetails(ListItem(TextList::BikeTypes, bike->GetBikeType()), bike->GetDescription());
    else if (const CWheel* wheel = m_mounting.GetWheel(); wheel && kind == AttachKind::Wheel)
        ShowDetails("n/a", wheel->GetDescription());
    else if (const CTire* tire = m_mounting.GetTire(); tire && kind == AttachKind::Tire)
        ShowDetails(m_diary.tireTypes.FindByIdOrUnknown(tire->GetTireTypeId()).GetName(), tire->GetInformation());
    else
        ShowDetails({}, {});
}

void CAttachmentsDlg::ShowDetails(const std::string& type, const std::string& description)
{
    // The notes view is bound to m_description, so the text is set there first and ShowValues()
    // then brings it to the screen.
    m_description = description;
    SetText("type", type);
    ShowValues({"description"});
}

// The pointer to a member of CMounting lets the three lists share this handler. The lists are not
// refilled here, as their filters do not depend on the choice.
void CAttachmentsDlg::OnChosen(const char* list, void (CMounting::*choose)(Id), AttachKind kind)
{
    (m_mounting.*choose)(Find<CListView>(list).GetSelectedId());
    ShowInformation(kind);
    ShowMounting();
}

void CAttachmentsDlg::OnPositionChosen()
{
    // m_mounting must know the new position before Refill() selects its wheel and tire.
    m_mounting.ChoosePosition(m_position);
    // Wheel or tire details are cleared, as they came from the old position; bike details do not
    // depend on it.
    if (m_informationKind != AttachKind::Bike)
        ShowDetails({}, {});
    Refill();
}

template <class PanelDlg>
void CAttachmentsDlg::RunPanel()
{
    // A named object, since it is asked for HasChangedSelection() after it has closed.
    PanelDlg panel(this, m_host);
    RunNested(panel);
    SetSelectionChanged(panel.HasChangedSelection());
    // The panel may have deleted a chosen wheel or tire, so this must come before Action() goes on
    // to read them in ShowInformation() and Refill().
    m_mounting.ForgetDeleted();
}

bool CAttachmentsDlg::OnOK()
{
    // Without the tick the filters and the position last only as long as the dialog.
    if (m_saveSettings) {
        m_diary.settings.SetBool(kAllBikes, m_allBikes);
        m_diary.settings.SetBool(kAllWheels, m_allWheels);
        m_diary.settings.SetBool(kAllTires, m_allTires);
        m_diary.settings.SetBool(kAttachToFront, m_position == WheelPosition::Front);
    }
    return true;
}
