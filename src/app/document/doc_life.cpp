/*
 * Takes a diary through its life: creating, opening, the first activation, saving and autosaving.
 * An open file is held by m_lock, and SetPathName puts the document into its unmodified state
 * after each load or normal save. Autosave goes past SetPathName, so the user is still asked about
 * changes on closing. Opening, saving and Save As return false on failure or cancellation, and
 * their callers stop there.
 */
#include "app/document/kadz_doc.h"

#include "app/files/diary_files.h"
#include "app/files/recent_files.h"
#include "app/frame/main_frame.h"
#include "app/kadz_app.h"
#include "ui/desktop.h"
#include "ui/files/safe_save.h"

#include <QDir>

void CKadzDoc::OnNewDocument(const QString& title)
{
    m_title = title;
    CreateBuiltinMaintTypes();
    // Counted before the setup guide can load further types, so that IsEmpty can tell the built-in
    // ones from those that came later.
    m_builtinMaintTypeCount = maintTypes.size();
    LoadDefaultList(accountClasses, GetDefaultListPath(DefaultList::AccountClasses));
    if (AskYesNo(Msg::OfferSetupGuide))
        RunSetupGuide();
}

bool CKadzDoc::OnOpenDocument(const QString& path)
{
    // The lock comes first, so that leftovers are removed and the file is read only once this
    // document holds it.
    m_lock = LockDiary(path);
    if (!m_lock)
        return false;
    RemoveLeftovers(QFile::encodeName(path).toStdString());
    if (!LoadDiaryFile(*this, path))
        return false;
    SetPathName(path);
    ApplyOpeningSelection();
    // SetPathName has just cleared m_modified, so the result of the upgrade must be stored after
    // it. In the other order an upgraded diary would count as unmodified.
    m_modified = Upgrade();
    schedules.CheckAll(bikeEntries);
    m_schedulesJustCounted = true;

    const CViewOption* option = viewOptions.GetDefaultViewOption();
    // The saved date is used only if the default view asks for it and has one; otherwise
    // m_currentDate keeps its value.
    if (option && option->TestFlag(ViewFlag::SaveViewDate) && option->GetViewDate().IsSet())
        m_currentDate = option->GetViewDate();
    return true;
}

void CKadzDoc::OnFirstActivation()
{
    // Counting again what opening has just counted would only cost a large diary its time.
    const bool counted = std::exchange(m_schedulesJustCounted, false);
    if (setup.IsOptionSet(Option::CheckSchedulesOnLoad)) {
        if (CheckScheduledMaintenance(0, WhenNoneIsDue::SayNothing, CDate::Today()))
            MarkModifiedAndRefresh();
    } else if (!counted) {
        schedules.CheckAll(bikeEntries);
    }
    RemindOfComingEvents();
}

bool CKadzDoc::SaveModified()
{
    if (!m_modified)
        return true;
    const Answer answer =
        ShowMessageBox(Displayed("Save changes to " + m_title + "?"), {BoxIcon::Question, BoxButtons::YesNoCancel});
    // True means that the document may be closed. Yes counts only if the save succeeds, so a
    // failed save or a cancelled Save As keeps it open, just as Cancel does.
    return answer == Answer::No || (answer == Answer::Yes && OnFileSave());
}

bool CKadzDoc::OnFileSave()
{
    return m_path.isEmpty() ? OnFileSaveAs() : OnSaveDocument(m_path);
}

bool CKadzDoc::OnFileSaveAs()
{
    std::optional<QString> path =
        Desktop().PickFile({.kind = FileRequest::Kind::Save,
                            .title = "Save As",
                            .start = m_path.isEmpty() ? QDir(GetDiaryFolder()).filePath(m_title + ".KDZ") : m_path,
                            .filters = {kDiaryFileFilter, kAnyFileFilter},
                            .defaultSuffix = "KDZ"});
    if (!path)
        return false;
    // Not every desktop's picker adds the suffix, and then it has asked about the wrong file.
    if (QFileInfo(*path).suffix().isEmpty()) {
        *path += ".KDZ";
        if (QFileInfo::exists(*path) &&
            !AskYesNo(Displayed(*path + " already exists.\nDo you want to replace it?"), Answer::No))
            return false;
    }
    // The other document would write over this one at its next save, which may be an automatic one.
    if (IsSameFile(*path, m_path))
        return OnSaveDocument(*path);
    // This document may itself be among those searched, so its own file has to be handled before
    // this test.
    if (IsOpenDiaryFile(*path)) {
        ShowMessageBox(Displayed(*path + " is open in another window.\nClose it first, or choose another name."));
        return false;
    }
    // The new lock stays local until the save has succeeded. If the save fails, the document keeps
    // its old path together with its old lock.
    auto lock = std::make_unique<CDiaryLock>(*path);
    if (lock->IsHeldElsewhere()) {
        ShowMessageBox(Displayed(*path + " is open in another Kadenzo.\nClose it there first, or choose another name."),
                       BoxIcon::Stop);
        return false;
    }
    if (!OnSaveDocument(*path))
        return false;
    m_lock = std::move(lock);
    return true;
}

void CKadzDoc::CheckAutosave()
{
    const bool isWanted = setup.IsOptionSet(Option::AutoSave) && !m_path.isEmpty();
    // The interval runs from the last change and not from the last save. With 10 minutes set,
    // changes at 9:00 and 9:08 put the autosave off until 9:18.
    const bool hasRested = Clock().Now() - m_lastChange >= std::chrono::minutes(setup.GetAutoSaveMinutes());
    if (!isWanted || !m_modified || !m_changedSinceAutosave || !hasRested)
        return;
    // Only the first autosave keeps a backup, so that the version that the user opened or saved stays the newest one.
    const SaveMode mode = m_autosaveKeptBackup ? SaveMode::AutosaveInPlace : SaveMode::Autosave;
    // The document stays modified, and after a failure the next try waits for a whole interval.
    const bool saved = SaveDiaryFile(*this, m_path, mode);
    m_changedSinceAutosave = !saved;
    m_autosaveKeptBackup = m_autosaveKeptBackup || saved;
    m_lastChange = Clock().Now();
}

void CKadzDoc::OnExportData()
{
    // The export works from the diary's path, so a diary that has none must be saved first, and
    // cancelling that cancels the export.
    if (!m_path.isEmpty() || OnFileSaveAs())
        ExportDiaryFile(*this, m_path);
}

bool CKadzDoc::OnSaveDocument(const QString& path)
{
    // Asked before writing, so that the answer goes into this file. Declining does not stop the
    // save, but the question returns at the next one.
    if (!docInfo)
        OnDocumentInfo();
    // Maintenance found due is dealt with before the file is written, so that what it adds is
    // saved too. CheckAutosave calls SaveDiaryFile directly and so never opens these dialogs.
    if (setup.IsOptionSet(Option::CheckSchedulesOnSave) && !m_app.GetMainFrame().isMinimized() &&
        CheckScheduledMaintenance(0, WhenNoneIsDue::SayNothing, CDate::Today()))
        MarkModifiedAndRefresh();

    if (!SaveDiaryFile(*this, path, SaveMode::Normal))
        return false;
    SetPathName(path);
    return true;
}

bool CKadzDoc::IsFileReadOnly() const
{
    return !m_path.isEmpty() && !CanSaveDiaryFile(m_path);
}

void CKadzDoc::SetPathName(const QString& path)
{
    // The path becomes absolute, so that it still names the same file if the working directory
    // changes.
    const QFileInfo file(path);
    m_path = file.absoluteFilePath();
    m_title = file.fileName();
    m_modified = false;
    // The next autosave may keep a backup again, this time of the version just opened or saved.
    m_autosaveKeptBackup = false;
    m_lastChange = Clock().Now();
    AddRecentFile(m_path);
}
