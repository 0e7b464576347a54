/*
 * Lists the entries of one sport that are selected, or those that are not, and lets the user pick
 * from them. The constructor loads the order of dates from the settings, FillList filters and
 * describes the entries in that order, and done() saves the order again. The column titles and the
 * cells both follow GetShownKinds, which keeps them in step.
 */
#include "entries/dialogs/selection/select_entry_dlg.h"

#include "entries/selection/criteria.h"
#include "model/settings/saved_choice.h"
#include "ui/common/date_order_field.h"
#include "util/text.h"

namespace {

constexpr SettingKey kOrderKey{SettingsGroup::EntrySelection, 1};
constexpr std::size_t kLongestFirstName = 41;
constexpr std::size_t kLongestSecondName = 20;

/// The two objects by which the list describes an entry.
std::pair<ObjectKind, ObjectKind> GetShownKinds(Sport sport)
{
    if (HasObjectKind(sport, ObjectKind::Trail))
        return {ObjectKind::Trail, GetGearKind(sport)};
    return {ObjectKind::TrainingType, ObjectKind::Rating};
}

std::vector<ListColumn> MakeColumns(Sport sport)
{
    const auto title = [](ObjectKind kind) { return ListItem(TextList::ObjectKinds, kind); };
    const auto [first, second] = GetShownKinds(sport);
    // The untitled column holds the asterisk of entries with checkpoints.
    return {{"Date", 20}, {"", 3}, {title(first)}, {title(second), 22}};
}

std::string GetObjectName(const CDiary& diary, const CEntry& entry, ObjectKind kind)
{
    Id id = entry.GetObjectId(kind);
    // A weight entry keeps its training types in its sets, so the first set speaks for the whole
    // entry. Without sets the id is 0.
    if (const auto* lift = dynamic_cast<const CWeightEntry*>(&entry); lift && kind == ObjectKind::TrainingType)
        id = lift->GetSets().empty() ? 0 : lift->GetSets().front().GetTrainingTypeId();
    return diary.Objects(kind).GetNameOf(id, "[unknown]");
}

Cells Describe(const CDiary& diary, const CEntry& entry)
{
    const auto [first, second] = GetShownKinds(entry.GetSport());
    return {FormatDate(entry.GetDate()), entry.HasCheckPoints() ? "*" : "",
            Shortened(GetObjectName(diary, entry, first), kLongestFirstName),
            Cut(GetObjectName(diary, entry, second), kLongestSecondName)};
}

} // namespace

CSelectEntryDlg::CSelectEntryDlg(QWidget* parent, CDiary& diary, Sport sport, Among among)
    : CPickListDlg(parent, "Select training entry", MakeColumns(sport)), m_diary(diary),
      m_entries(diary.Entries(sport)), m_among(among),
      m_order(LoadDateOrder(diary.settings, kOrderKey, DateOrder::Ascending))
{
    List().Lines(16);
    SetListBody(among == Among::Selected ? "&List of selected entries:" : "&List of nonselected entries:",
                DateOrderField(m_order, Qt::Horizontal, "&Ascending", "&Descending"));
    // The radio buttons change m_order, but the rows take the new order only when they are filled
    // again.
    OnChange({"order"}, [this] { Refill(); });
}

void CSelectEntryDlg::FillList()
{
    // Comparing two booleans serves both lists: for Among::Unselected the right side is false, so
    // an entry with IsSelected() false is offered.
    const auto isOffered = [this](const CEntry& entry) { return entry.IsSelected() == (m_among == Among::Selected); };
    List().SetRecords(m_entries, RecordsInOrder(m_entries, m_order, isOffered),
                      [this](const CEntry& entry) { return Describe(m_diary, entry); });
}

std::string CSelectEntryDlg::GetCountText(int picked) const
{
    // Puts the size of the list before the base's text, as in "12 entries, ...".
    return CountOf(List().GetCount(), "entry", "entries") + ", " + CPickListDlg::GetCountText(picked);
}

void CSelectEntryDlg::done(int result)
{
    // Qt ends both accept() and reject() in done(), so saving here covers OK and Cancel alike.
    SaveDateOrder(m_diary.settings, kOrderKey, m_order);
    CPickListDlg::done(result);
}
