/*
 * Shows the last maintenances of one object, chosen by kind and then by name. A change of kind
 * refills the list of objects and restores the one last chosen for that kind. The object is stored
 * in the diary's settings at once, the kind only through SaveSettings.
 */
#include "stats/dialogs/last_maintenance_dlg.h"

#include "model/records/serviced_objects.h"
#include "stats/last_maintenance.h"
#include "stats/view_settings.h"

namespace {

constexpr SettingKey kLastKind{SettingsGroup::LastMaintenanceView, 1};

SettingKey LastObjectKey(MaintObjectType kind)
{
    constexpr int kFirstItem = 100;
    // Each kind remembers its own object: a kind with the value 2 uses item 102. Starting at 100
    // keeps these items clear of item 1, which holds the kind.
    return {SettingsGroup::LastMaintenanceView, static_cast<std::uint16_t>(kFirstItem + static_cast<int>(kind))};
}

} // namespace

CViewLastMaintenanceDlg::CViewLastMaintenanceDlg(QWidget* parent, CDiaryHost& host)
    : CStatisticsDlg(parent, host, "View last maintenances"), m_editableDiary(host.GetDiary()),
      m_kind(LoadWithin(Diary().settings, kLastKind, MaintObjectType::Bike, MaintObjectType::Computer,
                        MaintObjectType::Bike))
{
    const Choices kinds = ChoicesOf(ServicedKindNames(), static_cast<int>(MaintObjectType::Bike));
    SetBody(Column{Form{{"&Object type:", ChoiceField("kind", m_kind, kinds)},
                        {"Object &name:", ChoiceField("object", m_objectId)}},
                   GridPane(14), CloseButton(HelpTopic::Maintenance)});
    KeepColumnWidthsIn(SettingsGroup::LastMaintenanceView);
    OnChange({"kind"}, [this] { FillObjectCombo(); });
    OnChange({"object"}, [this] { m_editableDiary.settings.SetWord(LastObjectKey(m_kind), m_objectId); });
    RefreshOn({"kind", "object"});
    // Fills the list for the kind just loaded, which no change of a field has announced yet.
    FillObjectCombo();
}

Figures CViewLastMaintenanceDlg::Compute() const
{
    return LastMaintenanceFigures(Diary(), m_kind, m_objectId);
}

void CViewLastMaintenanceDlg::SaveSettings(CValueList& store) const
{
    SaveEnum(store, kLastKind, m_kind);
}

void CViewLastMaintenanceDlg::FillObjectCombo()
{
    // The remembered id is read before the choices are replaced, so that it belongs to the new
    // kind; 0 stands in when none was stored.
    m_objectId = Diary().settings.GetWord(LastObjectKey(m_kind), 0);
    Find<CChoiceField>("object").SetChoices(NamesOf(*FindServicedObjects(Diary(), m_kind)));
    // This changes the selection in the diary itself, and replaces whatever types were selected
    // before.
    for (CMaintType& type : m_editableDiary.maintTypes)
        type.SetSelected(type.AppliesTo(m_kind));
}
