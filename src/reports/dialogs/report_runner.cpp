#include "reports/dialogs/report_runner.h"

#include "model/selection_guard.h"
#include "reports/dialogs/account_report_file_dlg.h"
#include "reports/dialogs/maint_report_file_dlg.h"
#include "reports/dialogs/report_file_dlg.h"
#include "reports/dialogs/report_paths.h"
#include "reports/dialogs/report_progress_dlg.h"
#include "reports/frame/report_header.h"
#include "reports/training/period_reports.h"
#include "ui/common/generic_dialogs.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

std::unique_ptr<CReportDlg> MakeDialog(CDiaryHost& host, const ReportKind& kind)
{
    switch (kind.id) {
    case Report::Maintenance:
    case Report::ScheduleMaintenance: return std::make_unique<CMaintReportFileDlg>(nullptr, host.GetDiary(), kind.id);
    case Report::Accounting: return std::make_unique<CAccountReportFileDlg>(nullptr, host);
    default: return std::make_unique<CReportFileDlg>(nullptr, host, kind);
    }
}

/// False when the user cancels.
bool AskReferenceYear(const CDiary& diary, ReportOptions& options)
{
    const std::vector<int> years = GetSelectedYears(diary.bikeEntries);
    if (years.empty())
        return true;
    CGotoYearDlg dialog(nullptr, years, years.front(), "Reference year", "&Reference year");
    if (!dialog.Run())
        return false;
    options.referenceYear = dialog.GetYear();
    return true;
}

/// Gives the report to its file as it is written. After the first failure it only keeps the reason.
class CFileSink : public CReportSink
{
public:
    explicit CFileSink(QFileDevice& file) : m_file(file) {}

    void Put(std::string_view text) override
    {
        // A disk that fills up takes part of the text first; only the next write tells why.
        while (m_failure.isEmpty() && !text.empty()) {
            const qint64 written = m_file.write(text.data(), std::ssize(text));
            if (written <= 0)
                m_failure = m_file.errorString();
            text.remove_prefix(static_cast<std::size_t>(std::max<qint64>(written, 0)));
        }
    }

    /// Empty while every write succeeded.
    const QString& GetFailure() const { return m_failure; }

private:
    QFileDevice& m_file;
    QString m_failure;
};

/// Why a file could not be opened or written, worded for the user.
struct WriteFailure
{
    enum class Stage { Opening, Writing };

    Stage stage;
    QString reason;
};

/// Whether the file is not one to be replaced by another, such as a device.
bool IsSpecialFile(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

/// The earlier file stays as it was whenever the new report is not written whole: a new one is written beside it and
/// takes its name only at the end, and an appended report is cut off again.
class CReportFile
{
public:
    explicit CReportFile(const ReportFile& target)
    {
        if (target.append || IsSpecialFile(target.path)) {
            m_file = std::make_unique<QFile>(target.path);
            m_append = target.append;
        } else {
            auto replacement = std::make_unique<QSaveFile>(target.path);
            // Where no file can be made beside it, writing in place is better than no report at all.
            replacement->setDirectWriteFallback(true);
            m_file = std::move(replacement);
        }
    }

    std::optional<WriteFailure> Open()
    {
        const QIODevice::OpenMode mode = m_append ? QFile::Append : QFile::WriteOnly;
        if (!m_file->open(mode | QFile::Unbuffered))
            return WriteFailure{WriteFailure::Stage::Opening, m_file->errorString()};
        m_earlierSize = m_file->size();
        return std::nullopt;
    }

    QFileDevice& Device() { return *m_file; }

    std::optional<WriteFailure> Finish(const QString& writeFailure)
    {
        if (auto* replacement = dynamic_cast<QSaveFile*>(m_file.get())) {
            if (!writeFailure.isEmpty()) {
                replacement->cancelWriting();
                return WriteFailure{WriteFailure::Stage::Writing, writeFailure};
            }
            if (!replacement->commit())
                return WriteFailure{WriteFailure::Stage::Writing, replacement->errorString()};
            return std::nullopt;
        }
        auto& file = static_cast<QFile&>(*m_file);
        QString failure = writeFailure;
        if (failure.isEmpty() && !file.flush())
            failure = file.errorString();
        if (!failure.isEmpty() && m_append)
            file.resize(m_earlierSize);
        file.close();
        if (failure.isEmpty() && file.error() != QFile::NoError)
            failure = file.errorString();
        if (!failure.isEmpty())
            return WriteFailure{WriteFailure::Stage::Writing, failure};
        return std::nullopt;
    }

private:
    std::unique_ptr<QFileDevice> m_file;
    bool m_append = false;
    qint64 m_earlierSize = 0;
};

std::optional<WriteFailure> TryToWrite(CDiaryHost& host, const ReportFile& target,
                                       const std::function<void(CReportText&)>& writeReport)
{
    if (target.path.isEmpty() || host.IsOpenDiaryFile(target.path))
        return WriteFailure{WriteFailure::Stage::Opening, {}};
    CReportFile file(target);
    if (auto failure = file.Open())
        return failure;

    CReportProgressDlg progress(target.path);
    progress.Start();
    const CWaitCursor busy;
    CFileSink sink(file.Device());
    CReportText out(&progress, &sink);
    writeReport(out);
    out.Flush();
    return file.Finish(sink.GetFailure());
}

void ReportFailure(const QString& path, const WriteFailure& failure)
{
    if (failure.stage == WriteFailure::Stage::Writing) {
        const QString text = "Could not write %1.\n%2.\n\nAn earlier file of that name is left as it was.";
        ShowMessageBox(Displayed(text.arg(path, failure.reason)), BoxIcon::Stop);
        return;
    }
    Message message(Msg::ErrorOpeningReportFile, Displayed(path));
    if (!failure.reason.isEmpty())
        message.text.characters += u"\n" + (failure.reason + ".").toStdU16String();
    ShowMessageBox(message);
}

} // namespace

void RunReport(CDiaryHost& host, Report report)
{
    if (!CheckReportDirectory(GetReportDirectory()))
        return;
    const ReportKind& kind = GetReportKind(report);
    CDiary& diary = host.GetDiary();
    const CSelectionGuard selection(diary);
    const std::unique_ptr<CReportDlg> dialog = MakeDialog(host, kind);
    if (!dialog->Run())
        return;

    ReportOptions options = dialog->GetOptions();
    if (report == Report::Yearly && !AskReferenceYear(diary, options))
        return;
    if (kind.prepare && !kind.prepare(diary, options))
        return;
    const ReportFile file = dialog->GetFile();
    const auto writeBody = [&](CReportText& out) { kind.body(out, diary, options); };
    if (WriteReportFile(host, file, kind.title, kind.subject.sport, writeBody) && file.view)
        ViewReportFile(file.path);
}

bool WriteReportFile(CDiaryHost& host, const ReportFile& file, std::string_view title, Sport selectionOf,
                     const std::function<void(CReportText&)>& writeBody)
{
    const std::optional<WriteFailure> failure = TryToWrite(host, file, [&](CReportText& out) {
        if (file.append)
            WriteReportSeparator(out);
        WriteReportHeader(out, host.GetDiary(), host.GetDocumentTitle(), title, selectionOf);
        writeBody(out);
    });
    if (failure)
        ReportFailure(file.path, *failure);
    return !failure;
}
