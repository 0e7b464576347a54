/*
 * Leads a new, copied or existing entry through the dialog of its sport and then into the diary.
 * The adding methods meet in Add, and both Add and Edit use EditEntry, whose empty result means
 * Cancel and stops the flow before anything is stored. For a new entry the storing function gets
 * three callbacks, through which it can remind, ask and show without knowing the dialogs.
 * m_changed gathers over all calls whether a dialog was confirmed or reported a change.
 */
#include "entries/dialogs/entry_flow.h"

#include "entries/dialogs/confirm_equipment_dlg.h"
#include "entries/dialogs/hrm_time_check_dlg.h"
#include "entries/dialogs/sports/bike_entry_dlg.h"
#include "entries/dialogs/sports/distance_entry_dlg.h"
#include "entries/dialogs/sports/weight_entry_dlg.h"
#include "entries/entry_store.h"
#include "entries/hrm_time_check.h"
#include "model/entries/new_entry.h"
#include "platform/clock.h"
#include "ui/common/generic_dialogs.h"
#include "ui/common/progress_dlg.h"

namespace {

constexpr int kAnalysisMilliseconds = 1000;

// The sport decides the class to cast to. A reference cast throws std::bad_cast when the entry's
// class does not fit its sport; sports not named here are taken as weight training.
std::unique_ptr<CEntryDlg> CreateDialog(QWidget* parent, CDiaryHost& host, CEntry& entry)
{
    switch (entry.GetSport()) {
    case Sport::Bicycle: return std::make_unique<CBikeEntryDlg>(parent, host, dynamic_cast<CBikeEntry&>(entry));
    case Sport::Running: return std::make_unique<CRunningEntryDlg>(parent, host, dynamic_cast<CRunningEntry&>(entry));
    case Sport::Ski: return std::make_unique<CSkiEntryDlg>(parent, host, dynamic_cast<CSkiEntry&>(entry));
    case Sport::Swimming:
        return std::make_unique<CSwimmingEntryDlg>(parent, host, dynamic_cast<CSwimmingEntry&>(entry));
    default: return std::make_unique<CWeightEntryDlg>(parent, host, dynamic_cast<CWeightEntry&>(entry));
    }
}

void PretendToAnalyse()
{
    CProgressDlg progress;
    progress.Show();
    for (const std::string_view step : CStringTableList(TextList::TrainingTipSteps)) {
        progress.SetStep(step);
        WaitMilliseconds(kAnalysisMilliseconds);
    }
}

void ShowTrainingTip()
{
    PretendToAnalyse();
    const CStringTableList cyclists(TextList::FamousCyclists);
    // The remainder picks a name by the time of day: with ten names, a count of seconds that ends
    // in 7 gives item 7. The list must not be empty, as the remainder would divide by zero.
    const auto seconds = Clock().Now().time_since_epoch() / std::chrono::seconds(1);
    ShowMessageBox1(Msg::TrainingTip, cyclists.GetItem(static_cast<int>(seconds % cyclists.GetCount())), BoxIcon::None);
}

/// An April fool, which works once in a run of the program.
void OfferTrainingTip()
{
    static bool taken = false;
    const CDate today = CDate::Today();
    // The question comes last, so it is put just on 1 April and before the tip has been taken. A
    // "no" leaves `taken` false, and the next entry added that day brings the question again.
    if (taken || today != CDate(1, 4, today.GetYear()) || !AskYesNo(Msg::OfferTrainingTip))
        return;
    taken = true;
    ShowTrainingTip();
}

} // namespace

Id CEntryFlow::AddEntryDirect(Sport sport)
{
    return Add(CreateFreshEntry(m_diary, sport, m_host.GetCurrentDate()));
}

Id CEntryFlow::AddCopyOf(const CEntry& source)
{
    return Add(CreateEntryFrom(source));
}

Id CEntryFlow::Add(std::unique_ptr<CEntry> entry)
{
    m_diary.Entries(entry->GetSport()).RequireFreeIds(); // before the user has typed anything
    const std::optional<GroupChoice> groups = EditEntry(*entry);
    // After Cancel the entry is destroyed with its pointer and 0 stands for "no entry". A
    // confirmed dialog without any group still has a value and goes on.
    if (!groups)
        return 0;
    const Id id = StoreNewEntry(std::move(entry), *groups);
    // Comes after the entry is stored, so the joke cannot hold up or lose the user's data.
    OfferTrainingTip();
    return id;
}

bool CEntryFlow::Edit(CEntry& entry)
{
    // The dialog gets the caller's own entry and not a copy made here.
    const std::optional<GroupChoice> groups = EditEntry(entry);
    if (groups)
        StoreEditedEntry(m_diary, entry, *groups);
    return groups.has_value();
}

std::optional<GroupChoice> CEntryFlow::EditEntry(CEntry& entry)
{
    const std::unique_ptr<CEntryDlg> dialog = CreateDialog(m_parent, m_host, entry);
    const bool confirmed = dialog->Run();
    // Uses |= so that a later cancelled dialog does not wipe out an earlier change.
    m_changed |= confirmed || dialog->HasChanged();
    if (!confirmed)
        return std::nullopt;
    // Appears after the entry is confirmed and before it is stored, when there is something to
    // compare. The result of this dialog is not used, so closing it in whatever way does not take
    // back the confirmation.
    if (std::optional<Table> comparison = CompareWithZoneGoals(m_diary, entry))
        CHrmTimeCheckDlg(m_parent, std::move(*comparison)).Run();
    return dialog->GetGroupChoice();
}

Id CEntryFlow::StoreNewEntry(std::unique_ptr<CEntry> entry, const GroupChoice& groups)
{
    const auto remind = [this](const CBikeEntry& ride) {
        // Asks the host to keep quiet when no maintenance is due, as otherwise each ride added
        // could bring a needless message.
        m_host.CheckScheduledMaintenance(ride.GetBikeId(), CDiaryHost::WhenNoneIsDue::SayNothing, ride.GetDate());
    };
    const auto confirm = [this](const std::vector<Id>& candidates) {
        CConfirmEquipmentDlg dialog(m_parent, m_diary, candidates);
        // Cancel counts as no equipment used; the ride itself is still stored.
        return dialog.Run() ? dialog.GetUsedIds() : std::vector<Id>();
    };
    const auto show = [this](const std::string& names) { CTextViewDlg(m_parent, "Used equipment", names).Run(); };
    // The :: is needed, because the method's own name hides the free function that does the
    // storing. The callbacks are matched by position, so their order matters.
    return ::StoreNewEntry(m_diary, std::move(entry), groups, {remind, confirm, show});
}
