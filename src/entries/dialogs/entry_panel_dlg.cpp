#include "entries/dialogs/entry_panel_dlg.h"

#include "entries/dialogs/passing_times_dlg.h"
#include "entries/entry_rows.h"
#include "entries/entry_store.h"
#include "ui/common/progress_dlg.h"
#include "ui/common/sport_bar.h"
#include "util/text.h"

namespace {

constexpr SettingKey kSportKey{SettingsGroup::EntryPanel, 1};
constexpr SettingKey kAscendingKey{SettingsGroup::EntryPanel, 2};

SettingKey ShowAllKey(Sport sport)
{
    constexpr int kFirstItem = 100;
    return {SettingsGroup::EntryPanel, static_cast<std::uint16_t>(kFirstItem + static_cast<int>(sport))};
}

std::vector<ListColumn> ColumnsOf(Sport sport)
{
    const auto [first, second] = GetEntryColumnTitles(sport);
    return {{"Date", 12},
            {"Time", 8},
            {"", 4},
            {first},
            {second, 22, sport == Sport::Bicycle ? Align::Left : Align::Right}};
}

} // namespace

CEntryPanelDlg::CEntryPanelDlg(QWidget* parent, CDiaryHost& host)
    : CListPanelDlg(parent, "Training entry control panel"), m_host(host), m_diary(host.GetDiary()),
      m_sport(GetSavedSport(m_diary.settings, kSportKey)), m_ascending(m_diary.settings.GetBool(kAscendingKey, false))
{
    const Choices orders = {{"Ascending", true}, {"Descending", false}};
    SetBody(Column{SportBar("sport", m_sport),
                   ListWithButtons({.selection = CListView::Selection::Multiple},
                                   {Action("Edit check&points...", [this] { OnEditCheckpoints(); }),
                                    Action("De&lete checkpoints", [this] { OnDeleteCheckpoints(); }),
                                    Action("Delete te&xt notes", [this] { OnDeleteTextNotes(); }), Gap(),
                                    Action("&Select entries...", [this] { OnSelectEntries(); }),
                                    CheckField("showAll", "Show &all entries", m_showAll), Gap(),
                                    Group{"Date &order", RadioField("order", m_ascending, orders)}}),
                   CloseButton(HelpTopic::Entries)});
    List().Lines(16);

    EnableWhen({"Edit checkpoints", "Delete checkpoints"}, [this] {
        return List().GetSelectedKeys().size() == 1 && GetCurrent() && GetCurrent()->HasCheckPoints();
    });
    EnableWhen({"Delete text notes"}, [this] { return List().HasSelection(); });
    EnableWhen({"Select entries"}, [this] { return !GetEntryList().empty() && !m_showAll; });
    OnChange({"sport"}, [this] {
        SaveShowAll();
        Perform([this] { SetSport(); });
    });
    OnChange({"order"}, [this] { Perform([this] { KeepCurrent(); }); });
    OnChange({"showAll"}, [this] { Perform([this] { List().ClearSelection(); }); });
    SetSport();
    FocusControl("list");
}

void CEntryPanelDlg::SetSport()
{
    m_shownSport = m_sport;
    m_showAll = m_diary.settings.GetBool(ShowAllKey(m_sport), m_showAll);
    List().SetColumns(ColumnsOf(m_sport));
    ShowValues({"showAll"});
}

void CEntryPanelDlg::SaveShowAll()
{
    m_diary.settings.SetBool(ShowAllKey(m_shownSport), m_showAll);
}

void CEntryPanelDlg::FillList()
{
    const CEntryList& entries = GetEntryList();
    const auto progress = ShowListProgress(entries.CountSelected(), "EntryWaitLimit");
    std::vector<int> keys;
    for (const CEntry& entry : entries)
        if (m_showAll || entry.IsSelected())
            keys.push_back(entry.GetId());
    if (!m_ascending)
        std::ranges::reverse(keys);
    List().SetKeys(std::move(keys), [this, &entries](int key) {
        const CEntry* entry = entries.FindById(static_cast<Id>(key));
        return entry ? DescribeEntry(m_diary, *entry) : Cells();
    });
}

std::string CEntryPanelDlg::GetCountText() const
{
    return CountOf(List().GetSelectedKeys().size(), "training") +
           Printf(" selected out of %d (%zu).", List().GetCount(), GetEntryList().size());
}

void CEntryPanelDlg::Follow(const CEntryFlow& flow, Id entryId)
{
    if (flow.HasChanged())
        SetChanged();
    if (entryId != 0)
        SelectAfterRefresh(entryId);
}

void CEntryPanelDlg::OnCreate()
{
    CEntryFlow flow(this, m_host);
    Follow(flow, flow.AddEntryDirect(m_sport));
}

void CEntryPanelDlg::OnCopy()
{
    CEntryFlow flow(this, m_host);
    Follow(flow, flow.AddCopyOf(*GetCurrent()));
}

void CEntryPanelDlg::OnEdit()
{
    CEntryFlow flow(this, m_host);
    bool confirmed = false;
    for (const Id id : List().GetSelectedIds())
        if (CEntry* entry = GetEntryList().FindById(id))
            confirmed |= flow.Edit(*entry);
    Follow(flow, confirmed ? List().GetSelectedId() : 0);
}

bool CEntryPanelDlg::ConfirmDelete(std::size_t count) const
{
    return !m_diary.setup.IsOptionSet(Option::ConfirmDeletingEntries) ||
           AskYesNo(Printf("You have selected %zu %s training entr%s.\nDo you want to delete them?", count,
                           GetCurrent()->GetSportName().c_str(), count == 1 ? "y" : "ies"),
                    Answer::No);
}

void CEntryPanelDlg::OnDelete()
{
    const std::vector<Id> ids = List().GetSelectedIds();
    if (!ConfirmDelete(ids.size()))
        return;
    const CWaitCursor busy;
    List().ClearSelection();
    DeleteEntries(m_diary, m_sport, ids);
    SetChanged();
}

void CEntryPanelDlg::OnEditCheckpoints()
{
    CEntry& entry = *GetCurrent();
    if (CPassingTimesDlg(this, entry.GetCheckPoints(), m_diary.entryOptions.Get(m_sport)).Run()) {
        entry.Touch();
        SetChanged();
    }
}

void CEntryPanelDlg::OnDeleteTextNotes()
{
    if (!AskYesNo(Msg::DeleteSelectedNotes, Answer::No))
        return;
    for (const Id id : List().GetSelectedIds())
        GetEntryList().FindById(id)->SetText({});
    SetChanged();
}

void CEntryPanelDlg::OnDeleteCheckpoints()
{
    if (!AskYesNo(Msg::DeleteSelectedCheckpoints, Answer::No))
        return;
    GetCurrent()->DeleteCheckPoints();
    SetChanged();
}

void CEntryPanelDlg::OnSelectEntries()
{
    if (m_host.SelectEntries(m_sport, CDiaryHost::Sports::OnlyThis))
        KeepCurrent();
}

bool CEntryPanelDlg::OnOK()
{
    m_diary.settings.SetInt(kSportKey, static_cast<int>(m_sport));
    m_diary.settings.SetBool(kAscendingKey, m_ascending);
    SaveShowAll();
    return true;
}
