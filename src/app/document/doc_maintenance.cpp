/*
 * Runs the dialogs for maintenance, events and notes, mostly through RunEditorAndRefresh, because
 * their records show in the views. The checks for due maintenance and coming events are passed on
 * to free functions.
 */
#include "app/document/kadz_doc.h"
#include "records/dialogs/events/coming_events_dlg.h"
#include "records/dialogs/events/event_dialogs.h"
#include "records/dialogs/events/general_notes_dlg.h"
#include "records/dialogs/maintenance/maint_panel_dlg.h"
#include "records/dialogs/maintenance/maint_reminder.h"
#include "records/dialogs/maintenance/maint_type_dialogs.h"
#include "records/dialogs/maintenance/schedule_dialogs.h"
#include "records/maintenance/maint_log.h"

void CKadzDoc::OnMaintenanceTypes()
{
    RunEditor(CMaintTypesDlg(nullptr, *this));
}

void CKadzDoc::OnMaintenanceLog()
{
    RunEditorAndRefresh(CMaintPanelDlg(nullptr, *this));
}

void CKadzDoc::OnMaintenanceScheduling()
{
    RunEditorAndRefresh(CMaintSchedulePanelDlg(nullptr, *this));
}

void CKadzDoc::OnEvents()
{
    RunEditorAndRefresh(CEventPanelDlg(nullptr, *this));
}

void CKadzDoc::OnGeneralNotes()
{
    RunEditorAndRefresh(CGeneralNotesDlg(nullptr, *this));
    MarkSettingsModified();
}

bool CKadzDoc::CheckScheduledMaintenance(Id bike, WhenNoneIsDue whenNone, CDate date)
{
    // The leading colons are needed: the member has the same name and would hide the free
    // function. The result tells the caller whether to mark the document modified and refresh it.
    return ::CheckScheduledMaintenance(*this, bike, whenNone, date);
}

void CKadzDoc::AddAutomaticMaintenanceEntry(MaintObjectType type, Id object)
{
    RunUserAction([&] { ::AddAutomaticMaintenanceEntry(*this, type, object); });
}

void CKadzDoc::RemindOfComingEvents()
{
    // Only the views are refreshed here; the document is not marked modified by this method.
    if (CheckComingEvents(*this, WhenNoneIsDue::SayNothing))
        UpdateAllViews();
}
