#include "app/document/kadz_doc.h"
#include "objects/dialogs/advisor/heart_rate_advisor_dlg.h"
#include "objects/dialogs/panel/object_panel_dlg.h"

void CKadzDoc::OnObjects()
{
    // A trail's new length may have gone into the entries that the calendar shows.
    RunEditorAndRefresh(CObjectPanelDlg(nullptr, *this));
    MarkSettingsModified();
}

bool CKadzDoc::EditObjects(ObjectKind kind, Sport sport)
{
    const bool changed = RunEditor(CObjectPanelDlg(nullptr, *this, kind, sport));
    MarkSettingsModified();
    return changed;
}

void CKadzDoc::OnHeartRateAdvisor()
{
    CHeartRateAdvisorDlg(nullptr, personal.value(), settings).Run();
    MarkSettingsModified();
}
