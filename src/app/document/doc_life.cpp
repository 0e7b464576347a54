#include "app/document/kadz_doc.h"

#include "app/files/diary_files.h"

#include <QFileInfo>

void CKadzDoc::OnNewDocument(const QString& title)
{
    m_title = title;
    CreateBuiltinMaintTypes();
    m_builtinMaintTypeCount = maintTypes.size();
}

bool CKadzDoc::OnOpenDocument(const QString& path)
{
    if (!LoadDiaryFile(*this, path))
        return false;
    m_path = path;
    m_title = QFileInfo(path).fileName();
    m_lastChange = Clock().Now();
    ApplyOpeningSelection();
    m_modified = Upgrade();
    schedules.CheckAll(bikeEntries);

    const CViewOption* option = viewOptions.GetDefaultViewOption();
    if (option && option->TestFlag(ViewFlag::SaveViewDate))
        m_currentDate = option->GetViewDate();
    return true;
}

void CKadzDoc::OnFirstActivation()
{
    if (!setup.IsOptionSet(Option::CheckSchedulesOnLoad))
        schedules.CheckAll(bikeEntries);
    else if (CheckScheduledMaintenance(0, WhenNoneIsDue::SayNothing, CDate::Today()))
        MarkModifiedAndRefresh();
    RemindOfComingEvents();
}

bool CKadzDoc::SaveModified()
{
    return true;
}
