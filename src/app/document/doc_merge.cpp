/*
 * Merges another diary file into this one: the user picks the file and the kinds of record, then
 * the file is loaded into a temporary diary and merged from there.
 */
#include "app/document/kadz_doc.h"

#include "app/dialogs/merge_dlg.h"
#include "app/files/diary_files.h"
#include "app/files/recent_files.h"
#include "ui/common/progress_dlg.h"

namespace {

void MergeFile(CKadzDoc& doc, const QString& path, const MergeOptions& options)
{
    if (IsSameFile(path, doc.GetPathName())) {
        ShowMessageBox(Msg::MergeWithItself);
        return;
    }
    CDiary source;
    if (!LoadDiaryFile(source, path))
        return;
    // An older file is brought up to date first, as OnOpenDocument does with the diary itself.
    source.Upgrade();

    const CWaitCursor busy;
    CProgressDlg progress;
    progress.Show();
    progress.SetStep(LoadString(Msg::MergingDocuments));
    // The source is given up to the merge and must not be used afterwards.
    MergeDocument(doc, std::move(source), options);
}

} // namespace

void CKadzDoc::OnMergeDocument()
{
    const std::optional<QString> path =
        Desktop().PickFile({.title = "Merge Kadenzo file", .start = GetDiaryFolder(), .filters = {kDiaryFileFilter}});
    if (!path)
        return;
    CMergeDlg dialog(TopWindow());
    if (!dialog.Run())
        return;
    MergeFile(*this, *path, dialog.GetOptions());
    MarkModifiedAndRefresh();
}
