/*
 * Lists the equipment and, for the chosen item, the carriers of the kind that its type fits on.
 * Choosing an item runs ChooseItem(), which sets the view and the conditional box and calls
 * FillCarriers(); choosing a carrier only updates m_carrierId and the details. Both paths end in
 * ShowInformation(), which also reapplies the enable rules. Attaching and detaching change the
 * diary at once, with no OK step.
 */
#include "objects/dialogs/equipment/attach_equipment_dlg.h"

#include "model/equipment/carrier.h"
#include "objects/dialogs/equipment/equipment_dialogs.h"
#include "objects/equipment/equipment_attachment.h"
#include "util/text.h"

namespace {

// The prefix makes the label names, such as itemCreated, that ShowDetails() later fills.
Item Details(const std::string& prefix, const std::string& countLabel)
{
    return Form{{"Created:", Label(prefix + "Created")},
                {"Modified:", Label(prefix + "Modified")},
                {countLabel, Label(prefix + "Uses")}};
}

} // namespace

CAttachEquipmentDlg::CAttachEquipmentDlg(QWidget* parent, CDiary& diary)
    : CDialog(parent, "Attach equipment"), m_diary(diary)
{
    const Choices views{{"&Front wheel", WheelType::Front}, {"&Back wheel", WheelType::Back}};
    SetBody(Column{
        Row{ItemsGroup(), CarriersGroup(),
            Column{Button("&Attach", [this] { OnAttach(); }),
                   Button("&Clear attachment", [this] { OnClearAttachment(); }),
                   CheckField("conditional", "&Conditional attachment", m_conditional), Gap(),
                   Group{"View", RadioField("view", m_view, views)}.Named("wheelView"), Stretch()}},
        CloseButton(HelpTopic::Equipment, {CheckField("activeOnly", "&Show active equipement only", m_activeOnly)})});
    OnChange({"items"}, [this] { ChooseItem(); });
    OnChange({"carriers"}, [this] {
        m_carrierId = m_carriers->GetSelectedId();
        ShowInformation();
    });
    OnChange({"view"}, [this] { FillCarriers(); });
    OnChange({"activeOnly"}, [this] {
        FillItems();
        FillCarriers();
    });
    m_items->OnDoubleClick([this] { OnEditItem(); });
    // Keeps OnAttach() from running without an item and a carrier, both of which it dereferences.
    EnableWhen({"Attach"}, [this] { return CanAttach(); });
    EnableWhen({"Clear attachment"}, [this] { return GetItem() && GetItem()->GetAttachedId() != 0; });
    EnableWhen({"conditional"}, [this] { return GetKind() == AttachKind::Bike; });
    // The carriers depend on the chosen item, so the items are filled first.
    FillItems();
    FillCarriers();
}

Item CAttachEquipmentDlg::ItemsGroup()
{
    m_items = ListView("items");
    return Group{"&Equipment:", m_items, Hint("itemCount"), Details("item", "Ref.count:")};
}

Item CAttachEquipmentDlg::CarriersGroup()
{
    m_carriers = ListView("carriers");
    return Group{"Attached &to:", m_carriers, Hint("carrierCount"), Details("carrier", "Att. cnt.:")};
}

std::optional<AttachKind> CAttachEquipmentDlg::GetKind() const
{
    const CEquipment* item = GetItem();
    return item ? FindAttachKind(m_diary.equipmentTypes, item->GetTypeId()) : std::nullopt;
}

const CBaseName* CAttachEquipmentDlg::GetCarrier() const
{
    const CEquipment* item = GetItem();
    return item ? FindCarrier(m_diary, *item, m_carrierId) : nullptr;
}

bool CAttachEquipmentDlg::CanAttach() const
{
    // With an item attached permanently to carrier 7, choosing 7 again gives false, but ticking
    // Conditional gives true because the manner of attachment would change. A carrier is found
    // only for an existing item, so GetItem() is not null after the first test.
    return GetCarrier() && (GetItem()->GetAttachedId() != m_carrierId || GetItem()->IsConditional() != m_conditional);
}

bool CAttachEquipmentDlg::IsInView(Id wheelId) const
{
    // The test is for the opposite side, so a wheel typed as neither Front nor Back would appear
    // in both views. The id must belong to a wheel in the diary, as the result is dereferenced.
    const WheelType hidden = m_view == WheelType::Front ? WheelType::Back : WheelType::Front;
    return m_diary.wheels.FindById(wheelId)->GetWheelType() != hidden;
}

void CAttachEquipmentDlg::FillItems()
{
    m_items->SetChoices(NamesOf(m_diary.equipment, [this](auto& item) { return !m_activeOnly || item.IsActive(); }));
    SetText("itemCount", Printf("%d equipment", m_items->GetCount()));
}

void CAttachEquipmentDlg::ChooseItem()
{
    // Testing the kind first also guards against no item at all, for then GetKind() is empty.
    m_conditional = GetKind() == AttachKind::Bike && GetItem()->IsConditional();
    // Turns the view to the side of the wheel that already carries the item; otherwise
    // FillCarriers() could leave that wheel out of the list.
    if (GetKind() == AttachKind::Wheel)
        if (const CWheel* wheel = m_diary.wheels.FindById(GetItem()->GetAttachedId()))
            m_view = wheel->IsFront() ? WheelType::Front : WheelType::Back;
    ShowValues({"conditional", "view"});
    FillCarriers();
}

void CAttachEquipmentDlg::FillCarriers()
{
    const std::optional<AttachKind> kind = GetKind();
    Choices choices;
    if (kind) {
        for (const CBaseName& carrier : GetCarriers(m_diary, *kind)) {
            if (kind == AttachKind::Wheel && !IsInView(carrier.GetId()))
                continue;
            const CBaseName* holder = FindHolder(m_diary, *kind, carrier.GetId());
            choices.emplace_back(carrier.GetName() + CarrierSuffix(holder), carrier.GetId());
        }
    }
    // Starts from the present attachment, or 0 if there is no item of an attachable kind, and
    // drops any carrier chosen before.
    m_carrierId = kind ? GetItem()->GetAttachedId() : 0;
    m_carriers->SetChoices(choices);
    m_carriers->Select(m_carrierId);
    SetText("carrierCount", kind ? CountOf(choices.size(), GetAttachKindName(*kind)) : "");
    SetShown({"wheelView"}, kind == AttachKind::Wheel);
    ShowInformation();
}

void CAttachEquipmentDlg::ShowInformation()
{
    const CEquipment* item = GetItem();
    ShowDetails("item", item, item ? item->GetUsageCount() : 0);
    // Without a carrier ShowDetails() prints a blank, not the count.
    ShowDetails("carrier", GetCarrier(), item ? m_diary.equipment.CountAttached(item->GetTypeId(), m_carrierId) : 0);
    ApplyEnableRules();
}

void CAttachEquipmentDlg::ShowDetails(const std::string& prefix, const CRevision* record, int count)
{
    SetText(prefix + "Created", record ? FormatDate(record->GetCreatedDate()) : "");
    SetText(prefix + "Modified", record ? FormatDate(record->GetModifiedDate()) : "");
    SetText(prefix + "Uses", record ? std::to_string(count) : "");
}

void CAttachEquipmentDlg::OnEditItem()
{
    CEquipment& item = *GetItem();
    if (!CEquipmentInfoDlg(this, m_diary.equipmentTypes, item).Run())
        return;
    item.Touch();
    m_diary.equipment.Reinsert(item);
    SetChanged();
    // With only active equipment shown, an edit can drop the item from the list, so the choice is
    // read afresh.
    FillItems();
    ChooseItem();
}

void CAttachEquipmentDlg::OnAttach()
{
    const Attachment attachment = m_conditional ? Attachment::Conditional : Attachment::Permanent;
    if (AttachEquipment(m_diary, *GetItem(), *GetCarrier(), attachment))
        SetChanged();
    ShowInformation();
}

void CAttachEquipmentDlg::OnClearAttachment()
{
    if (!ConfirmAndDetach(m_diary, *GetItem()))
        return;
    SetChanged();
    // Rebuilds the conditional box and the carrier list from the item as it now stands.
    ChooseItem();
}
