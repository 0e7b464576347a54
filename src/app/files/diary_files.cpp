#include "app/files/diary_files.h"

#include "platform/clock.h"
#include "ui/common/progress_dlg.h"
#include "ui/desktop.h"
#include "ui/help/help.h"

#include <QFile>

namespace {

constexpr int kWaitWhenDone = 500;
constexpr char kUnknownReason[] = "Error: unkown reason.";

std::optional<Bytes> ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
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

Message DescribeDamagedDiary(const CArchiveError& error)
{
    switch (error.GetCause()) {
    case CArchiveError::Cause::BadIndex: return Msg::BadIndexInDocument;
    case CArchiveError::Cause::BadClass: return Msg::BadClassInDocument;
    case CArchiveError::Cause::BadSchema: return Msg::BadSchemaInDocument;
    default: return kUnknownReason;
    }
}

void ReportVersion(const CVersionError& error, const QString& path)
{
    if (error.IsTooNew()) {
        ShowMessageBox1(Msg::ProgramTooOld, Displayed(path), BoxIcon::Stop);
    } else {
        ShowMessageBox(Msg::DocumentTooOld, BoxIcon::Stop);
        ShowHelp(HelpTopic::OldDocuments);
    }
}

} // namespace

bool LoadDiaryFile(CDiary& diary, const QString& path)
{
    const std::optional<Bytes> file = ReadFile(path);
    if (!file) {
        ShowMessageBox(Msg::FailedToOpenFile, BoxIcon::Stop);
        return false;
    }
    try {
        const CWaitCursor busy;
        diary.Load(*file, ShowProgress(TextList::LoadingSteps));
        return true;
    } catch (const CVersionError& error) {
        ReportVersion(error, path);
    } catch (const CArchiveError& error) {
        ShowMessageBox(DescribeDamagedDiary(error), BoxIcon::Stop);
    }
    return false;
}
