/*
 * Lets the user pick equipment, wheels or tires from a list. Each constructor sets the columns and
 * the body, and FillList turns the diary's objects into rows that begin with the object's id, so
 * that the choice comes back as ids and not as names. The headers' GetCriterion methods make a
 * criterion of those ids, while PickSelectedEquipment uses them to mark equipment in the diary
 * itself.
 */
#include "entries/dialogs/selection/part_dialogs.h"

#include "model/equipment/carrier.h"
#include "util/text.h"

namespace {

constexpr std::size_t kEquipmentNameLength = 30;

std::string StateText(bool active)
{
    return active ? "Enabled" : "Disabled";
}

} // namespace

CSelectOnEquipmentDlg::CSelectOnEquipmentDlg(QWidget* parent, const CDiary& diary)
    : CPickListDlg(parent, "Select on equipment", {{"Name"}, {"Active", 10, Align::Centre}}), m_diary(diary)
{
    SetListBody("&Equipment:");
}

void CSelectOnEquipmentDlg::FillList()
{
    std::vector<ListRow> rows;
    for (const CEquipment& piece : m_diary.equipment) {
        // The limit of 30 holds for the name alone: the carrier's suffix is added after the cut,
        // so a long name cannot push it out.
        const std::string name =
            Cut(piece.GetName(), kEquipmentNameLength) + CarrierSuffix(FindCarrier(m_diary, piece));
        rows.push_back({piece.GetId(), {name, piece.IsActive() ? "+" : "-"}});
    }
    List().SetRows(std::move(rows));
}

CSelectOnWheelDlg::CSelectOnWheelDlg(QWidget* parent, const CDiary& diary)
    : CPickListDlg(parent, "Select on wheel", {{"Name"}, {"State", 12}}), m_diary(diary)
{
    const Choices positions = {{"&Frontwheel", WheelPosition::Front}, {"&Backwheel", WheelPosition::Back}};
    SetListBody("&Wheels:", RadioField("position", m_position, positions, Qt::Horizontal));
    // The list holds wheels of one position at a time, so the other radio button needs new rows.
    OnChange({"position"}, [this] { Refill(); });
}

void CSelectOnWheelDlg::FillList()
{
    std::vector<ListRow> rows;
    for (const CWheel& wheel : m_diary.wheels) {
        const CBike* bike = m_diary.bikes.FindByAttachment(BikeAttachment::Wheel, wheel.GetId());
        if (PositionOf(wheel) == m_position)
            rows.push_back({wheel.GetId(), {wheel.GetName() + CarrierSuffix(bike), StateText(wheel.IsActive())}});
    }
    List().Sorted()->SetRows(std::move(rows));
}

CSelectOnTireDlg::CSelectOnTireDlg(QWidget* parent, const CTireList& tires)
    : CPickListDlg(parent, "Select on tire", {{"Name"}, {"State", 12}}), m_tires(tires)
{
    SetListBody("&Tires:");
}

void CSelectOnTireDlg::FillList()
{
    std::vector<ListRow> rows;
    for (const CTire& tire : m_tires)
        rows.push_back({tire.GetId(), {tire.GetName(), StateText(tire.IsActive())}});
    List().Sorted()->SetRows(std::move(rows));
}

int PickSelectedEquipment(QWidget* parent, CDiary& diary)
{
    CSelectOnEquipmentDlg dialog(parent, diary);
    // The marks change only after Run() returns true; Cancel never reaches SelectByIds.
    return dialog.Run() ? diary.equipment.SelectByIds(dialog.GetChosenIds()) : 0;
}
