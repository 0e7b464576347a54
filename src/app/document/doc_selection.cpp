/*
 * Runs the dialogs that select entries and equipment, and refreshes what depends on them.
 */
#include "app/document/kadz_doc.h"

#include "entries/dialogs/selection/entry_selection_dlg.h"
#include "entries/dialogs/selection/part_dialogs.h"

void CKadzDoc::OnSelectEntries()
{
    if (SelectEntries(Sport::Bicycle, Sports::Any))
        UpdateAllViews();
}

bool CKadzDoc::SelectEntries(Sport sport, Sports sports)
{
    CEntrySelectionDlg dialog(nullptr, *this, sport, sports);
    const bool confirmed = dialog.Run();
    // Tested apart from the confirmation, because changed groups count even if the selection was
    // cancelled.
    if (dialog.HaveGroupsChanged())
        MarkModifiedAndRefresh();
    MarkSettingsModified();
    return confirmed;
}

int CKadzDoc::SelectEquipment()
{
    return PickSelectedEquipment(nullptr, *this);
}
