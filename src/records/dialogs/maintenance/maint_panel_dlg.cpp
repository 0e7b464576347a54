/*
 * Lists the maintenance log and edits its entries, and also creates an entry on behalf of a
 * schedule. Costs are booked and schedules executed after a new entry has been added, so the wish
 * to book is carried from the editor to that later step. If an account class has to be chosen, the
 * booking functions call back to AskAccountClass.
 */
#include "records/dialogs/maintenance/maint_panel_dlg.h"

#include "records/dialogs/maintenance/maint_entry_dlg.h"
#include "records/dialogs/maintenance/maint_type_dialogs.h"
#include "records/maintenance/maint_costs.h"
#include "records/maintenance/maint_log.h"
#include "records/maintenance/schedules.h"
#include "ui/common/generic_dialogs.h"
#include "util/text.h"

namespace {

// Gives the id of the chosen class, or 0 when the user cancels.
Id AskAccountClass(const AccountClasses& classes, Id preselected)
{
    Choices choices;
    for (const CAccountClass* accountClass : classes)
        choices.emplace_back(accountClass->GetName(), accountClass->GetId());
    CListChoiceDlg choice(nullptr, choices,
                          {.label = "Select one account class",
                           .selectOnCaption = false,
                           .selection = CListView::Selection::Single,
                           .preselected = preselected});
    return choice.Run() ? static_cast<Id>(choice.GetChosen().front()) : 0;
}

/// A cost book that is full does not hold up the rest.
void BookCost(CDiary& diary, CMaintEntry& entry)
{
    RunUserAction([&] { AddAccountRecord(diary, entry, AskAccountClass); });
}

} // namespace

CMaintPanelDlg::CMaintPanelDlg(QWidget* parent, CDiaryHost& host)
    : CRecordPanelDlg(parent, "Maintenance control panel", host.GetDiary().maintEntries), m_diary(host.GetDiary()),
      m_currentDate(host.GetCurrentDate())
{
    SetBody(Column{ListWithButtons({.listLabel = "&Maintenance entries:",
                                    .columns = {{"Date", 20}, {"Object", 20}, {"Type"}},
                                    .selection = CListView::Selection::Multiple},
                                   {Action("&Types...", [this] { EditTypes(); })}),
                   CloseButton(HelpTopic::Maintenance)});
}

Cells CMaintPanelDlg::Describe(const CMaintEntry& entry) const
{
    return DescribeMaintEntry(m_diary, entry);
}

std::string CMaintPanelDlg::GetCountText() const
{
    return CountOf(List().GetCount(), "entry", "entries");
}

std::unique_ptr<CMaintEntry> CMaintPanelDlg::NewRecord()
{
    auto entry = std::make_unique<CMaintEntry>();
    // This is the host's current date at the time the panel was opened, which need not be today.
    entry->SetDate(m_currentDate);
    return entry;
}

bool CMaintPanelDlg::EditRecord(CMaintEntry& entry)
{
    CMaintEntryDlg editor(this, m_diary, entry);
    if (!RunNested(editor))
        return false;
    // The editor is gone by the time OnRecordAdded runs, so its answer is kept in a member.
    m_addAccountRecord = editor.WantsAccountRecord();
    UpdateAccountRecord(m_diary, entry, AskAccountClass);
    return true;
}

// Relies on EditRecord having just run for this entry, since the flag holds the answer of the last
// accepted editor.
void CMaintPanelDlg::OnRecordAdded(CMaintEntry& entry)
{
    if (m_addAccountRecord)
        BookCost(m_diary, entry);
    ExecuteSchedulesForEntry(m_diary, entry);
}

bool CMaintPanelDlg::PrepareDelete(CMaintEntry&)
{
    return AskYesNo({Msg::ConfirmDeleteSelected, "maintenance records"});
}

void CMaintPanelDlg::EditTypes()
{
    RunNested(CMaintTypesDlg(this, m_diary));
}

// Returns the new entry, which the diary owns, or null if the user cancels or the action ends
// before the entry is added. Unlike OnRecordAdded, it does not execute any schedules.
const CMaintEntry* AddEntryForSchedule(CDiary& diary, const CMaintSchedule& schedule, CDate date)
{
    CMaintEntry* added = nullptr;
    RunUserAction([&] {
        // Fails before the editor opens if no id is free, so no input is lost.
        diary.maintEntries.RequireFreeIds();
        auto entry = NewEntryForSchedule(schedule, date);
        CMaintEntryDlg editor(nullptr, diary, *entry);
        if (!editor.Run())
            return;
        // Set before the cost is booked, so the caller gets the entry even if the booking does not
        // succeed. The unique pointer is empty from here on, hence the use of added.
        added = &diary.maintEntries.AddSorted(std::move(entry));
        if (editor.WantsAccountRecord())
            BookCost(diary, *added);
    });
    return added;
}
