/*
 * Runs the dialogs for equipment and its tools, mostly through RunEditor, which marks the document
 * modified if the dialog reports a change. Panels that can change the selection of entries do so
 * under a CSelectionGuard.
 */
#include "app/document/kadz_doc.h"
#include "model/selection_guard.h"
#include "objects/dialogs/equipment/attach_equipment_dlg.h"
#include "objects/dialogs/equipment/attachments_dlg.h"
#include "objects/dialogs/equipment/computer_dialogs.h"
#include "objects/dialogs/equipment/equipment_dialogs.h"
#include "objects/dialogs/equipment/monitor_dialogs.h"
#include "objects/dialogs/equipment/tire_dialogs.h"
#include "objects/dialogs/equipment/wheel_dialogs.h"
#include "objects/dialogs/tools/gearing_chart_dlg.h"
#include "objects/dialogs/tools/spoke_length_dlg.h"
#include "objects/dialogs/tools/trailseek_dlg.h"

/// A selection that was made in order to add rides to a part's usage is undone.
template <class Panel>
void CKadzDoc::RunUsagePanel()
{
    // Declared before the panel, the guard is destroyed after it, so the panel no longer exists
    // when the selection is put back.
    CSelectionGuard selection(*this);
    Panel panel(nullptr, *this);
    RunEditor(panel);
    if (!panel.HasChangedSelection())
        selection.Dismiss();
}

void CKadzDoc::OnHeartRateMonitors()
{
    RunEditor(CMonitorPanelDlg(nullptr, *this));
}

void CKadzDoc::OnCycloComputers()
{
    // This guard is never dismissed, unlike the one in RunUsagePanel, so it acts however the panel
    // was used.
    const CSelectionGuard selection(*this);
    RunEditor(CComputerPanelDlg(nullptr, *this));
}

void CKadzDoc::OnWheels()
{
    RunUsagePanel<CWheelPanelDlg>();
    MarkSettingsModified();
}

void CKadzDoc::OnTires()
{
    RunUsagePanel<CTirePanelDlg>();
}

void CKadzDoc::OnAttachments()
{
    RunUsagePanel<CAttachmentsDlg>();
    MarkSettingsModified();
}

void CKadzDoc::OnEquipments()
{
    RunUsagePanel<CEquipmentPanelDlg>();
    MarkSettingsModified();
}

void CKadzDoc::OnEquipmentAttachments()
{
    RunEditor(CAttachEquipmentDlg(nullptr, *this));
}

void CKadzDoc::OnGearingChart()
{
    // The result is ignored on purpose: the refresh below happens even if the dialog reports no
    // change.
    RunEditor(CGearingChartDlg(nullptr, *this));
    UpdateAllViews(); // the calendar shows what the maintenance log has gained
    MarkSettingsModified();
}

void CKadzDoc::OnSpokeLength()
{
    RunEditor(CSpokeLengthDlg(nullptr, *this));
}

void CKadzDoc::OnTrailseek()
{
    CTrailseekDlg(nullptr, *this).Run();
    MarkSettingsModified();
}
