/*
 * Lists the entries of the chosen sport and runs commands on the selected rows. The controls are
 * bound to members, so a handler already finds the new sport, order or show-all flag in place and
 * has only to refresh the list from it. FillList reads the sport's entry list afresh, and the
 * commands reach their entries by the ids of the selected rows. Creating, copying and editing go
 * through a CEntryFlow, whose outcome Follow takes over, while the other commands change the diary
 * themselves and then call SetChanged. The show-all flag is kept per sport, so it must be saved
 * before another sport's flag is loaded.
 */
#include "entries/dialogs/entry_panel_dlg.h"

#include "entries/dialogs/passing_times_dlg.h"
#include "entries/entry_rows.h"
#include "entries/entry_store.h"
#include "model/settings/saved_choice.h"
#include "ui/common/date_order_field.h"
#include "ui/common/progress_dlg.h"
#include "ui/common/sport_bar.h"
#include "util/text.h"

namespace {

constexpr SettingKey kSportKey{SettingsGroup::EntryPanel, 1};
constexpr SettingKey kOrderKey{SettingsGroup::EntryPanel, 2};

// Gives each sport its own item, counted from 100 and so clear of items 1 and 2 above: a sport
// with the value 2 gets item 102. The numbers are stored with the settings, so renumbering the
// sports would mix up their saved flags.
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
      m_sport(LoadSport(m_diary.settings, kSportKey)),
      m_order(LoadDateOrder(m_diary.settings, kOrderKey, DateOrder::Descending))
{
    SetBody(Column{SportBar("sport", m_sport),
                   ListWithButtons({.selection = CListView::Selection::Multiple},
                                   {Action("Edit check&points...", [this] { OnEditCheckpoints(); }),
                                    Action("De&lete checkpoints", [this] { OnDeleteCheckpoints(); }),
                                    Action("Delete te&xt notes", [this] { OnDeleteTextNotes(); }), Gap(),
                                    Action("&Select entries...", [this] { OnSelectEntries(); }),
                                    CheckField("showAll", "Show &all entries", m_showAll), Gap(),
                                    Group{"Date &order", DateOrderField(m_order, Qt::Vertical)}}),
                   CloseButton(HelpTopic::Entries)});
    List().Lines(16);

    // The names are the button texts without the ampersand and the dots. Exactly one row must be
    // selected because the handlers work on GetCurrent alone, and they dereference it unchecked.
    // The passing times dialog also needs at least one checkpoint to show.
    EnableWhen({"Edit checkpoints", "Delete checkpoints"}, [this] {
        return List().GetSelectedKeys().size() == 1 && GetCurrent() && GetCurrent()->HasCheckPoints();
    });
    EnableWhen({"Delete text notes"}, [this] { return List().HasSelection(); });
    EnableWhen({"Select entries"}, [this] { return !GetEntryList().empty() && !m_showAll; });
    // By now m_sport is the new sport, but m_showAll still belongs to the old one. Saving has to
    // come first, as SetSport overwrites both m_shownSport and m_showAll.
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
    // The present flag serves as the default, so a sport without a saved flag takes over the state
    // of the sport shown before it.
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
    List().SetRecords(entries, m_showAll ? AllInOrder(entries, m_order) : SelectedInOrder(entries, m_order),
                      [this](const CEntry& entry) { return DescribeEntry(m_diary, entry); });
}

// Counts the selected rows, then the listed rows, and in brackets all entries of the sport. With
// 12 of 40 entries listed, the text ends in "out of 12 (40)."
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
    // Edits the selected entries one after another. Cancelling one does not stop the rest, and a
    // single confirmed edit is enough to restore the selection afterwards. An id that no longer
    // has an entry is passed over.
    for (const Id id : List().GetSelectedIds())
        if (CEntry* entry = GetEntryList().FindById(id))
            confirmed |= flow.Edit(*entry);
    Follow(flow, confirmed ? List().GetSelectedId() : 0);
}

// Without the option the answer is yes, with no question asked. The sport's name comes from the
// current entry, so this must run while the selection still stands.
bool CEntryPanelDlg::ConfirmDelete(std::size_t count) const
{
    const std::string sport = GetCurrent()->GetSportName();
    return !m_diary.setup.IsOptionSet(Option::ConfirmDeletingEntries) ||
           AskYesNo("You have selected " + CountOf(count, sport + " training entry", sport + " training entries") +
                        ".\nDo you want to delete them?",
                    Answer::No);
}

void CEntryPanelDlg::OnDelete()
{
    // The ids are copied first because the selection is cleared before the entries go, so that no
    // selected row refers to a deleted entry.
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
    // The dialog writes straight into the entry's own checkpoints on OK, so all that remains is to
    // mark the entry and the diary as changed.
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
    // The sport and the order are written only here, whereas a show-all flag is also written each
    // time its sport is left.
    SaveEnum(m_diary.settings, kSportKey, m_sport);
    SaveDateOrder(m_diary.settings, kOrderKey, m_order);
    SaveShowAll();
    return true;
}
