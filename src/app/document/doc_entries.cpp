/*
 * Runs the dialogs for training entries and, when entries have changed, brings the schedules, the
 * modified mark and the views up to date.
 */
#include "app/document/kadz_doc.h"

#include "entries/dialogs/entry_options_dlg.h"
#include "entries/dialogs/entry_panel_dlg.h"

void CKadzDoc::OnTrainingEntries()
{
    CEntryPanelDlg panel(nullptr, *this);
    panel.Run();
    if (panel.HasChanged())
        OnEntriesChanged();
    else
        UpdateAllViews(); // the selection may have changed
    MarkSettingsModified();
}

void CKadzDoc::OnAddBikeEntry()
{
    CEntryFlow flow(nullptr, *this);
    flow.AddEntryDirect(Sport::Bicycle);
    if (flow.HasChanged())
        OnEntriesChanged();
    MarkSettingsModified();
}

void CKadzDoc::OnEntriesChanged()
{
    // Schedules are counted from the bike entries, so this comes before the refresh.
    schedules.CheckAll(bikeEntries);
    MarkModifiedAndRefresh();
}

void CKadzDoc::OnEntryDataOptions()
{
    RunEditor(CEntryOptionsDlg(nullptr, *this));
    MarkSettingsModified();
}
