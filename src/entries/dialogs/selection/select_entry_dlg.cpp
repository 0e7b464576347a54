#include "entries/dialogs/selection/select_entry_dlg.h"

#include "entries/selection/criteria.h"
#include "util/text.h"

namespace {

constexpr SettingKey kAscendingKey{SettingsGroup::EntrySelection, 1};
constexpr std::size_t kLongestFirstName = 41;
constexpr std::size_t kShortenedFirstName = 38;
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
    const auto title = [](ObjectKind kind) { return ListItem(TextList::ObjectKinds, static_cast<int>(kind)); };
    const auto [first, second] = GetShownKinds(sport);
    return {{"Date", 20}, {"", 3}, {title(first)}, {title(second), 22}};
}

std::string GetObjectName(const CDiary& diary, const CEntry& entry, ObjectKind kind)
{
    Id id = entry.GetObjectId(kind);
    if (const auto* lift = dynamic_cast<const CWeightEntry*>(&entry); lift && kind == ObjectKind::TrainingType)
        id = lift->GetSets().empty() ? 0 : lift->GetSets().front().GetTrainingTypeId();
    const CKadzObject* object = diary.Objects(kind).FindById(id);
    return object ? object->GetName() : "[unknown]";
}

Cells Describe(const CDiary& diary, const CEntry& entry)
{
    const auto [first, second] = GetShownKinds(entry.GetSport());
    const std::string name = GetObjectName(diary, entry, first);
    return {FormatDate(entry.GetDate()), entry.HasCheckPoints() ? "*" : "",
            name.size() > kLongestFirstName ? Cut(name, kShortenedFirstName) + "..." : name,
            Cut(GetObjectName(diary, entry, second), kLongestSecondName)};
}

} // namespace

CSelectEntryDlg::CSelectEntryDlg(QWidget* parent, CDiary& diary, Sport sport, Among among)
    : CPickListDlg(parent, "Select training entry", MakeColumns(sport)), m_diary(diary),
      m_entries(diary.Entries(sport)), m_among(among), m_ascending(diary.settings.GetBool(kAscendingKey, true))
{
    List().Lines(16);
    SetListBody(among == Among::Selected ? "&List of selected entries:" : "&List of nonselected entries:",
                RadioField("order", m_ascending, {{"&Ascending", true}, {"&Descending", false}}, Qt::Horizontal));
    OnChange({"order"}, [this] { Refill(); });
}

void CSelectEntryDlg::FillList()
{
    std::vector<int> ids;
    for (const CEntry& entry : m_entries)
        if (entry.IsSelected() == (m_among == Among::Selected))
            ids.push_back(entry.GetId());
    if (!m_ascending)
        std::ranges::reverse(ids);
    List().SetKeys(std::move(ids), [this](int id) {
        const CEntry* entry = m_entries.FindById(static_cast<Id>(id));
        return entry ? Describe(m_diary, *entry) : Cells{};
    });
}

std::string CSelectEntryDlg::GetCountText(int picked) const
{
    const int count = List().GetCount();
    return Printf("%d entr%s, %d selected", count, count == 1 ? "y" : "ies", picked);
}

void CSelectEntryDlg::done(int result)
{
    m_diary.settings.SetBool(kAscendingKey, m_ascending);
    CPickListDlg::done(result);
}
