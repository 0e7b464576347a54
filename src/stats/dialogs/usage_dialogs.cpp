/*
 * Shows how equipment, or another object of the diary, was used, as a table with a summary line.
 * The equipment view lets the user pick an item, whose id drives both the computed table and a
 * group of labels that ShowInfo fills separately. The object view has no choice to make and shows
 * one sport.
 */
#include "stats/dialogs/usage_dialogs.h"

#include "model/equipment/carrier.h"
#include "stats/usage.h"

namespace {

constexpr SettingKey kLastEquipment{SettingsGroup::EquipmentUsageView, 1};

Choices EquipmentChoices(const CDiary& diary)
{
    Choices choices;
    for (const CEquipment& item : diary.equipment)
        choices.emplace_back(NameWithCarrier(diary, item), item.GetId());
    return choices;
}

} // namespace

CViewEquipmentUsageDlg::CViewEquipmentUsageDlg(QWidget* parent, CDiaryHost& host)
    : CStatisticsDlg(parent, host, "View equipment usage"), m_equipmentId(Diary().settings.GetWord(kLastEquipment, 0))
{
    SetBody(Column{Form{{"&Equipment:", ChoiceField("equipment", m_equipmentId, EquipmentChoices(Diary()))}},
                   GridPane(14), SummaryLine(),
                   Group{"Equipment information",
                         Grid{{"Status:", NameLabel("status"), "Created:", NameLabel("created")},
                              {"Attached to:", NameLabel("attached"), "Modified:", NameLabel("modified")}}},
                   Foot()});
    KeepColumnWidthsIn(SettingsGroup::EquipmentUsageView);
    RefreshOn({"equipment"});
    // The information labels are not part of Figures, so Refresh does not touch them and they need
    // a handler of their own.
    OnChange({"equipment"}, [this] { ShowInfo(); });
    // Has to follow SetBody, which creates the labels.
    ShowInfo();
}

Figures CViewEquipmentUsageDlg::Compute() const
{
    return EquipmentUsageFigures(Diary(), m_equipmentId);
}

void CViewEquipmentUsageDlg::SaveSettings(CValueList& store) const
{
    // An id that no equipment has is not written, so the id stored earlier stays.
    if (Diary().equipment.IsIdUsed(m_equipmentId))
        store.SetWord(kLastEquipment, m_equipmentId);
}

void CViewEquipmentUsageDlg::ShowInfo()
{
    const CEquipment* item = Diary().equipment.FindById(m_equipmentId);
    // With an unknown id the labels keep their texts.
    if (!item)
        return;
    const CBaseName* carrier = FindCarrier(Diary(), *item);
    SetText("status", item->IsActive() ? "Active" : "Not active");
    SetText("attached", carrier ? carrier->GetName() : "");
    SetText("created", FormatDate(item->GetCreatedDate()));
    SetText("modified", FormatDate(item->GetModifiedDate()));
}

CViewObjectUsageDlg::CViewObjectUsageDlg(QWidget* parent, CDiaryHost& host, const CKadzObject& object, Sport sport)
    : CStatisticsDlg(parent, host, "View object usage"), m_sport(sport)
{
    // The object serves for this heading and is not kept; Compute passes on just the diary and the
    // sport.
    SetBody(Column{NameLabel("object", object.GetKindName() + " : " + object.GetName()), GridPane(16), SummaryLine(),
                   Foot()});
    KeepColumnWidthsIn(SettingsGroup::ObjectUsageView);
}

Figures CViewObjectUsageDlg::Compute() const
{
    return ObjectUsageFigures(Diary(), m_sport);
}
