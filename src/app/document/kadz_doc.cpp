/*
 * Holds the ways by which the rest of the document reports changes. Editors go through RunEditor,
 * settings through MarkSettingsModified, and both end in MarkModified, which also restarts the
 * wait for autosave.
 */
#include "app/document/kadz_doc.h"

#include "app/calendar/kadz_view.h"
#include "app/frame/child_frame.h"
#include "app/frame/main_frame.h"
#include "app/kadz_app.h"
#include "ui/dialog/dialog.h"
#include "util/app_options.h"

namespace {

template <class... Lists>
bool AreEmpty(const Lists&... lists)
{
    return (lists.empty() && ...);
}

} // namespace

CKadzDoc::CKadzDoc(CKadzApp& app)
    : m_app(app), m_settingsCountAsChanges(GetProfileBool(Section::kOptions, "StyleChange", false))
{}

bool CKadzDoc::IsEmpty() const
{
    // Built-in maintenance types do not count: with 5 built in, 5 types still make an empty diary
    // and 6 do not.
    return AreEmpty(bikes, ratings, trails, trainingTypes, roadConditions, weatherTypes) &&
           AreEmpty(bikeEntries, runningEntries, skiEntries, swimmingEntries, weightEntries) &&
           AreEmpty(computers, monitors, wheels, tires, equipmentTypes, equipment, maintEntries, schedules) &&
           AreEmpty(accountClasses, accounts, fitness, goals, events, notes, reportStyles) &&
           maintTypes.size() <= m_builtinMaintTypeCount && !personal && !docInfo;
}

void CKadzDoc::SetCurrentDate(CDate date)
{
    m_currentDate = date;
    // The view option remembers the date too, so that opening the diary can return to it.
    if (CViewOption* option = viewOptions.GetCurrentOption())
        option->SetViewDate(date);
}

void CKadzDoc::MarkModified()
{
    m_lastChange = Clock().Now();
    m_changedSinceAutosave = true;
    m_modified = true;
}

void CKadzDoc::MarkModifiedAndRefresh()
{
    MarkModified();
    UpdateAllViews();
}

void CKadzDoc::MarkSettingsModified()
{
    // Changed settings count only if the profile option asks for it, and never in a read-only
    // document.
    if (!m_readOnly && settings.IsDirty() && m_settingsCountAsChanges)
        MarkModified();
}

bool CKadzDoc::RunEditor(CDialog& editor)
{
    // The result of Run is not used: a panel may have changed records before it was cancelled.
    editor.Run();
    if (editor.HasChanged())
        MarkModified();
    return editor.HasChanged();
}

void CKadzDoc::RunEditorAndRefresh(CDialog&& editor)
{
    if (RunEditor(editor))
        UpdateAllViews();
}

void CKadzDoc::UpdateAllViews()
{
    for (const CChildFrame* window : m_app.GetMainFrame().GetWindowsOf(*this))
        window->GetView().OnUpdate();
}
