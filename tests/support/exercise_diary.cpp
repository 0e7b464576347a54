#include "support/exercise_diary.h"

#include "model/merge/merge.h"

namespace {

bool TryToOpen(CDiary& diary, ByteView file)
{
    try {
        diary.Load(file);
    } catch (const CArchiveError&) {
        return false;
    } catch (const CVersionError&) {
        return false;
    }
    diary.Upgrade();
    diary.ApplyOpeningSelection();
    diary.schedules.CheckAll(diary.bikeEntries);
    return true;
}

void SaveAndReopen(CDiary& diary)
{
    const Bytes saved = diary.Store();
    CDiary reopened;
    reopened.Load(saved);
    if (reopened.Store() != saved)
        throw std::logic_error("the diary changed by being saved and read");
}

void TryToMerge(CDiary& diary, ByteView file)
{
    CDiary source;
    source.Load(file);
    source.Upgrade();
    try {
        MergeDocument(diary, std::move(source), MergeOptions::Everything());
    } catch (const CListFullError&) {
        // A file may well say that a list has handed out its last id.
    }
}

void TryToExport(CDiary& diary)
{
    try {
        diary.Export();
    } catch (const CExportError&) {
        // A file may well hold a text that is too long for the export.
    }
}

} // namespace

bool ExerciseDiaryFile(ByteView file, const std::function<void(CDiary&)>& useDiary)
{
    CDiary diary;
    if (!TryToOpen(diary, file))
        return false;
    TryToMerge(diary, file);
    SaveAndReopen(diary);
    if (useDiary)
        useDiary(diary);
    TryToExport(diary);
    return true;
}
