#include "app/document/kadz_doc.h"

#include "objects/dialogs/equipment/monitor_dialogs.h"

void CKadzDoc::OnHeartRateMonitors()
{
    CMonitorPanelDlg panel(nullptr, *this);
    panel.Run();
    if (panel.HasChanged())
        MarkModified();
}
