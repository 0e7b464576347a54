#include "app/document/kadz_doc.h"
#include "records/dialogs/events/coming_events_dlg.h"
#include "records/dialogs/events/event_dialogs.h"
#include "records/dialogs/events/general_notes_dlg.h"
#include "records/dialogs/maintenance/maint_panel_dlg.h"
#include "records/dialogs/maintenance/maint_reminder.h"
#include "records/dialogs/maintenance/maint_type_dialogs.h"
#include "records/dialogs/maintenance/schedule_dialogs.h"
#include "records/maintenance/maint_log.h"

namespace {

/// For a panel whose records the calendar shows.
void RunPanel(CKadzDoc& doc, CDialog&& panel)
{
    panel.Run();
    if (panel.HasChanged())
        doc.MarkModifiedAndRefresh();
}

} // namespace

void CKadzDoc::OnMaintenanceTypes()
{
    CMaintTypesDlg panel(nullptr, *this);
    panel.Run();
    if (panel.HasChanged())
        MarkModified();
}

void CKadzDoc::OnMaintenanceLog()
{
    RunPanel(*this, CMaintPanelDlg(nullptr, *this));
}

void CKadzDoc::OnMaintenanceScheduling()
{
    RunPanel(*this, CMaintSchedulePanelDlg(nullptr, *this));
}

void CKadzDoc::OnEvents()
{
    RunPanel(*this, CEventPanelDlg(nullptr, *this));
}

void CKadzDoc::OnGeneralNotes()
{
    RunPanel(*this, CGeneralNotesDlg(nullptr, *this));
    MarkSettingsModified();
}

bool CKadzDoc::CheckScheduledMaintenance(Id bike, WhenNoneIsDue whenNone, CDate date)
{
    return ::CheckScheduledMaintenance(*this, bike, whenNone, date);
}

void CKadzDoc::AddAutomaticMaintenanceEntry(MaintObjectType type, Id object)
{
    RunUserAction([&] { ::AddAutomaticMaintenanceEntry(*this, type, object); });
}

void CKadzDoc::RemindOfComingEvents()
{
    if (CheckComingEvents(*this, WhenNoneIsDue::SayNothing))
        UpdateAllViews();
}
