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
    /// Whether a file of that name was there before and still holds what it held.
    bool earlierKept = false;
};

/// Whether the file is not one to be replaced by another, such as a device.
bool IsSpecialFile(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

/// The earlier file stays as it was whenever the new report is not written whole: a new one is written beside it and
/// takes its name only at the end, and an appended report is cut off again. Only in a folder that the user may not
/// write is the file overwritten in place, which is better than no report at all.
class CReportFile
{
public:
    explicit CReportFile(const ReportFile& target)
        : m_path(target.path), m_append(target.append), m_earlierExists(QFileInfo::exists(target.path))
    {}

    std::optional<WriteFailure> Open()
    {
        if (!m_append && !IsSpecialFile(m_path)) {
            m_replacement.emplace(m_path);
            if (m_replacement->open(QFile::WriteOnly | QFile::Unbuffered))
                return std::nullopt;
            const QFileInfo earlier(m_path);
            if (!earlier.isFile() || !earlier.isWritable() || QFileInfo(earlier.absolutePath()).isWritable())
                return WriteFailure{WriteFailure::Stage::Opening, m_replacement->errorString()};
            m_replacement.reset();
            m_earlierExists = false; // it is cut off at once
        }
        m_inPlace.emplace(m_path);
        if (!m_inPlace->open((m_append ? QFile::Append : QFile::WriteOnly) | QFile::Unbuffered))
            return WriteFailure{WriteFailure::Stage::Opening, m_inPlace->errorString()};
        m_earlierSize = m_inPlace->size();
        return std::nullopt;
    }

    QFileDevice& Device() { return m_replacement ? static_cast<QFileDevice&>(*m_replacement) : *m_inPlace; }

    /// Puts the new report in place, or takes back what was written of it.
    std::optional<WriteFailure> Finish(QString failure)
    {
        if (m_replacement) {
            if (!failure.isEmpty())
                m_replacement->cancelWriting();
            else if (!m_replacement->commit())
                failure = m_replacement->errorString();
        } else {
            if (failure.isEmpty() && !m_inPlace->flush())
                failure = m_inPlace->errorString();
            if (!failure.isEmpty() && m_append)
                m_inPlace->resize(m_earlierSize);
            m_inPlace->close();
            if (failure.isEmpty() && m_inPlace->error() != QFile::NoError)
                failure = m_inPlace->errorString();
        }
        if (failure.isEmpty())
            return std::nullopt;
        const bool earlierKept = m_earlierExists && (m_replacement || m_append);
        return WriteFailure{WriteFailure::Stage::Writing, failure, earlierKept};
    }

private:
    QString m_path;
    bool m_append;
    bool m_earlierExists;
    std::optional<QSaveFile> m_replacement;
    std::optional<QFile> m_inPlace;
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
        QString text = QString("Could not write %1.\n%2.").arg(path, failure.reason);
        if (failure.earlierKept)
            text += "\n\nAn earlier file of that name is left as it was.";
        ShowMessageBox(Displayed(text), BoxIcon::Stop);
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
