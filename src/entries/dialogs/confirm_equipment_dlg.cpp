/*
 * Lists the candidate equipment and lets the user switch each item between used and not used. The
 * marks live in m_marks; a click or the space bar changes one there, and the whole list is then
 * filled again from them. The caller reads the result with GetUsedIds after the dialog has run.
 */
#include "entries/dialogs/confirm_equipment_dlg.h"

#include "util/text.h"

#include <QShortcut>

namespace {

constexpr std::size_t kNameLength = 40;
constexpr std::size_t kTypeNameLength = 30;

} // namespace

CConfirmEquipmentDlg::CConfirmEquipmentDlg(QWidget* parent, const CDiary& diary, std::vector<Id> candidates)
    : CDialog(parent, "Confirm equipment usage"), m_diary(diary), m_marks(diary, std::move(candidates)),
      m_list(ListView("equipment", {{"Used", 6}, {"Equipment name"}, {"Equipment type", 24}})->Lines(8))
{
    SetBody(Column{Labelled("&Click what you used on this ride, or press the space bar:", m_list), Hint("count"),
                   OkCancel(HelpTopic::Equipment)});
    connect(m_list, &QTreeView::clicked, this, [this](const QModelIndex& row) { Toggle(row); });
    // The shortcut works while the list itself has the focus, so the space bar still presses a
    // focused button.
    new QShortcut(
        Qt::Key_Space, m_list, [this] { Toggle(m_list->currentIndex()); }, Qt::WidgetShortcut);
    FillList();
}

void CConfirmEquipmentDlg::FillList()
{
    std::vector<ListRow> rows;
    // Rows follow the order of the candidates, because Toggle uses the row number as a place in
    // that list. Each candidate must be in the diary, as the pointer found is used unchecked.
    for (const Id id : m_marks.GetCandidates()) {
        rows.push_back(
            {id,
             {m_marks.IsMarked(id) ? "Yes" : "No", Cut(m_diary.equipment.FindById(id)->GetName(), kNameLength),
              Cut(m_marks.GetTypeOf(id).GetName(), kTypeNameLength)}});
    }
    m_list->SetRows(std::move(rows));
}

void CConfirmEquipmentDlg::Toggle(const QModelIndex& row)
{
    // The space bar can come when no row is current.
    if (!row.isValid())
        return;
    const Id id = m_marks.GetCandidates().at(row.row());
    m_marks.Toggle(id);
    const CEquipmentType& type = m_marks.GetTypeOf(id);
    // The number in brackets is what remains: with a maximum of 3 and 2 in use the text ends in "3
    // (1)".
    SetText("count", Printf("Max. attachment count is %d (%d)", type.GetMaxAttached(),
                            type.GetMaxAttached() - type.GetUsageCount()));
    FillList();
    // Selects by id after the refill, so that the next press of the space bar meets the same item.
    m_list->Select(id);
}
