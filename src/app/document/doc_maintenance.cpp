#include "app/document/kadz_doc.h"

bool CKadzDoc::CheckScheduledMaintenance(Id, WhenNoneIsDue, CDate)
{
    return false;
}

void CKadzDoc::AddAutomaticMaintenanceEntry(MaintObjectType, Id) {}

void CKadzDoc::RemindOfComingEvents() {}
