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

namespace {

void RunEditor(CKadzDoc& doc, CDialog&& dialog)
{
    dialog.Run();
    if (dialog.HasChanged())
        doc.MarkModified();
}

/// A selection that was made in order to add rides to a part's usage is undone.
template <class Dialog>
void RunUsagePanel(CKadzDoc& doc)
{
    CSelectionGuard selection(doc);
    Dialog dialog(nullptr, doc);
    dialog.Run();
    if (dialog.HasChanged())
        doc.MarkModified();
    if (!dialog.HasChangedSelection())
        selection.Dismiss();
}

} // namespace

void CKadzDoc::OnHeartRateMonitors()
{
    RunEditor(*this, CMonitorPanelDlg(nullptr, *this));
}

void CKadzDoc::OnCycloComputers()
{
    const CSelectionGuard selection(*this);
    RunEditor(*this, CComputerPanelDlg(nullptr, *this));
}

void CKadzDoc::OnWheels()
{
    RunUsagePanel<CWheelPanelDlg>(*this);
    MarkSettingsModified();
}

void CKadzDoc::OnTires()
{
    RunUsagePanel<CTirePanelDlg>(*this);
}

void CKadzDoc::OnAttachments()
{
    RunUsagePanel<CAttachmentsDlg>(*this);
    MarkSettingsModified();
}

void CKadzDoc::OnEquipments()
{
    RunUsagePanel<CEquipmentPanelDlg>(*this);
    MarkSettingsModified();
}

void CKadzDoc::OnEquipmentAttachments()
{
    RunEditor(*this, CAttachEquipmentDlg(nullptr, *this));
}

void CKadzDoc::OnGearingChart()
{
    RunEditor(*this, CGearingChartDlg(nullptr, *this));
    UpdateAllViews(); // the calendar shows what the maintenance log has gained
    MarkSettingsModified();
}

void CKadzDoc::OnSpokeLength()
{
    RunEditor(*this, CSpokeLengthDlg(nullptr, *this));
}

void CKadzDoc::OnTrailseek()
{
    CTrailseekDlg(nullptr, *this).Run();
    MarkSettingsModified();
}
