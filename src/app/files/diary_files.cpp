#include "app/files/diary_files.h"

#include "model/list_file.h"
#include "platform/clock.h"
#include "ui/common/progress_dlg.h"
#include "ui/desktop.h"
#include "ui/files/failed_write.h"
#include "ui/files/safe_save.h"
#include "ui/help/help.h"
#include "ui/qt_text.h"

#include <QCoreApplication>
#include <QDir>

namespace {

constexpr int kWaitWhenDone = 500;
/// Far beyond any list that comes with the program: a film put in its place must not be read into memory.
constexpr qint64 kMaxFileSize = 1 << 30;
constexpr char kUnknownReason[] = "Error: unkown reason.";

std::filesystem::path ToPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

std::optional<Bytes> ReadFile(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || file.size() > kMaxFileSize || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    Bytes bytes(file.size(), '\0');
    if (file.read(bytes.data(), std::ssize(bytes)) != std::ssize(bytes))
        return std::nullopt;
    return bytes;
}

/// A progress window that is open while a copy of the function lives.
CDiary::Progress ShowProgress(TextList steps)
{
    const auto window = std::make_shared<CProgressDlg>();
    window->Show(kProgramName);
    return [window, steps](FileStep step) {
        window->SetStep(steps, static_cast<int>(step));
        if (step == FileStep::Done)
            WaitMilliseconds(kWaitWhenDone);
    };
}

void ShowNoProgress(FileStep step)
{
    if (step == FileStep::Done)
        WaitMilliseconds(kWaitWhenDone);
}

/// For writing, which is only done when the bytes are on the disk.
CDiary::Progress ShortOfDone(const CDiary::Progress& progress)
{
    return [&progress](FileStep step) {
        if (step != FileStep::Done)
            progress(step);
    };
}

/// False when the diary was saved but the backups failed.
bool WriteDiary(CDiary& diary, const QString& path, SaveMode mode)
{
    const CWaitCursor busy;
    CReplacementFile file(ToPath(path));
    const CDiary::Progress progress = mode == SaveMode::Normal ? ShowProgress(TextList::SavingSteps) : ShowNoProgress;
    diary.stamp.Touch();
    file.Write(diary.Store(ShortOfDone(progress)));
    const bool wantsBackups = mode != SaveMode::AutosaveInPlace && diary.setup.IsOptionSet(Option::BackupMode);
    const bool backedUp = !wantsBackups || RotateBackups(ToPath(path), diary.setup.GetBackupLevel());
    file.Commit();
    progress(FileStep::Done);
    return backedUp;
}

void WriteExport(CDiary& diary, const QString& path)
{
    const CWaitCursor busy;
    CReplacementFile file(ToPath(path));
    const CDiary::Progress progress = ShowProgress(TextList::ExportingSteps);
    file.Write(diary.Export(ShortOfDone(progress)));
    file.Commit();
    progress(FileStep::Done);
}

QString TextOf(Msg message)
{
    return QString::fromStdU16String(Message(message).text.characters);
}

QString DescribeFailedSave(const QString& path, const CSaveError& error)
{
    if (error.GetStage() == CSaveError::Stage::Writing)
        return DescribeFailedWrite(path, error);
    return TextOf(Msg::FailedToOpenFile) + "\n" + path + "\n" + ReasonOf(error) + ".";
}

QString DescribeFailedOpen(const QString& path, const QFile& file)
{
    const QFileInfo info(path);
    const QString reason = !info.exists() ? "No such file" : !info.isFile() ? "Not a file" : file.errorString();
    return TextOf(Msg::FailedToOpenFile) + "\n" + path + "\n" + reason + ".";
}

Message DescribeDamagedList(const CArchiveError& error)
{
    switch (error.GetCause()) {
    case CArchiveError::Cause::BadIndex: return "Bad index found.";
    case CArchiveError::Cause::BadClass: return "Bad class found.";
    default: return kUnknownReason;
    }
}

/// A diary that lacks what every diary holds, or whose bytes were lost to zeros, is named: it may be one of several
/// opened from the command line, or the one that a merge reads.
Message DescribeDamagedDiary(const QString& path, const CArchiveError& error)
{
    switch (error.GetCause()) {
    case CArchiveError::Cause::BadIndex: return Msg::BadIndexInDocument;
    case CArchiveError::Cause::BadClass: return Msg::BadClassInDocument;
    case CArchiveError::Cause::BadSchema: return Msg::BadSchemaInDocument;
    case CArchiveError::Cause::MissingRecords:
        return Displayed("The document file is damaged: records that every diary holds are missing.\n" + path);
    case CArchiveError::Cause::ZeroFilled:
        return Displayed("The document file is damaged: where its records should be, it holds only zeros.\n" + path);
    default: return kUnknownReason;
    }
}

/// Reads on where the last call stopped; nothing at the end of the file, or where the disk fails.
CArchive::ByteSource ReadOn(QFile& file)
{
    return [&file](char* buffer, std::size_t size) {
        const qint64 read = file.read(buffer, static_cast<qint64>(size));
        return read > 0 ? static_cast<std::size_t>(read) : 0;
    };
}

/// Looks no further than the version word, so that whatever else the file is, it is not read into memory.
void CheckIsDiary(QFile& file)
{
    const QByteArray version = file.peek(CDiary::kVersionSize);
    if (version.size() < static_cast<qsizetype>(CDiary::kVersionSize))
        throw CVersionError(0);
    std::uint16_t word = 0;
    std::memcpy(&word, version.data(), sizeof word);
    CDiary::CheckVersion(word);
}

void ReportVersion(const CVersionError& error, const QString& path)
{
    if (error.IsNoDiary()) {
        ShowMessageBox(Displayed(QString("%1 is not a Kadenzo diary.").arg(path)), BoxIcon::Stop);
    } else if (error.IsTooNew()) {
        ShowMessageBox1(Msg::ProgramTooOld, Displayed(path), BoxIcon::Stop);
    } else {
        ShowMessageBox(Msg::DocumentTooOld, BoxIcon::Stop);
        ShowHelp(HelpTopic::OldDocuments);
    }
}

} // namespace

bool LoadDiaryFile(CDiary& diary, const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        ShowMessageBox(Displayed(DescribeFailedOpen(path, file)), BoxIcon::Stop);
        return false;
    }
    try {
        CheckIsDiary(file);
        const CWaitCursor busy;
        diary.Load(static_cast<std::size_t>(file.size()), ReadOn(file), ShowProgress(TextList::LoadingSteps));
        return true;
    } catch (const CVersionError& error) {
        ReportVersion(error, path);
    } catch (const CArchiveError& error) {
        ShowMessageBox(DescribeDamagedDiary(path, error), BoxIcon::Stop);
    }
    return false;
}

bool SaveDiaryFile(CDiary& diary, const QString& path, SaveMode mode)
{
    // The user did not ask for an autosave, and must not take its messages for those of a save.
    const bool isAutosave = mode != SaveMode::Normal;
    try {
        if (!WriteDiary(diary, path, mode)) {
            if (isAutosave)
                ShowMessageBox(Displayed("The autosave saved the diary, but:\n" + TextOf(Msg::BackupFailed)));
            else
                ShowMessageBox(Msg::BackupFailed);
        }
        return true;
    } catch (const CSaveError& error) {
        const QString prefix = isAutosave ? "The autosave failed.\n" : QString();
        ShowMessageBox(Displayed(prefix + DescribeFailedSave(path, error)), BoxIcon::Stop);
        return false;
    }
}

bool CanSaveDiaryFile(const QString& path)
{
    return CanReplace(ToPath(path));
}

void ExportDiaryFile(CDiaryHost& host, const QString& diaryPath)
{
    const QString path = QFile::decodeName(ToPath(diaryPath).replace_extension(".DAT").c_str());
    const Message cannotOpen = Displayed("Error opening file " + path);
    if (path == diaryPath || host.IsOpenDiaryFile(path)) {
        ShowMessageBox(cannotOpen);
        return;
    }
    try {
        WriteExport(host.GetDiary(), path);
        ShowMessageBox(Displayed("Data exported to " + path), BoxIcon::Information);
    } catch (const CExportError&) {
        ShowMessageBox(Msg::ExportTooLong, BoxIcon::Stop);
    } catch (const CSaveError& error) {
        if (error.GetStage() == CSaveError::Stage::Creating)
            ShowMessageBox(cannotOpen);
        else
            ShowMessageBox(Displayed(DescribeFailedWrite(path, error)), BoxIcon::Stop);
    }
}

QString GetDefaultListPath(DefaultList list)
{
    const std::string name = ListItem(TextList::DefaultListFiles, list);
    return QDir(QCoreApplication::applicationDirPath()).filePath(ToQt(name));
}

void LoadDefaultList(CBaseList& list, const QString& path)
{
    try {
        if (const std::optional<Bytes> file = ReadFile(path))
            LoadListFile(list, *file);
    } catch (const CArchiveError& error) {
        ShowMessageBox(DescribeDamagedList(error), BoxIcon::Stop);
    }
}

bool IsSameFile(const QString& a, const QString& b)
{
    // Not by the inode, which a diary may share with its first backup.
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}
