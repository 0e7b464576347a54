#include "app/document/kadz_doc.h"
#include "objects/dialogs/advisor/heart_rate_advisor_dlg.h"
#include "objects/dialogs/panel/object_panel_dlg.h"

namespace {

bool RunObjectPanel(CKadzDoc& doc, CObjectPanelDlg&& panel)
{
    panel.Run();
    if (panel.HasChanged())
        doc.MarkModified();
    doc.MarkSettingsModified();
    return panel.HasChanged();
}

} // namespace

void CKadzDoc::OnObjects()
{
    // A trail's new length may have gone into the entries that the calendar shows.
    if (RunObjectPanel(*this, CObjectPanelDlg(nullptr, *this)))
        UpdateAllViews();
}

bool CKadzDoc::EditObjects(ObjectKind kind, Sport sport)
{
    return RunObjectPanel(*this, CObjectPanelDlg(nullptr, *this, kind, sport));
}

void CKadzDoc::OnHeartRateAdvisor()
{
    CHeartRateAdvisorDlg(nullptr, personal.value(), settings).Run();
    MarkSettingsModified();
}
