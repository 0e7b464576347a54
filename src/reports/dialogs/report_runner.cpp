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
#include "ui/files/failed_write.h"
#include "ui/files/safe_save.h"

#include <QFileInfo>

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

std::filesystem::path ToPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

/// Takes the report as it is written. The earlier file stays as it was whenever the new report is not written whole:
/// a new one is written beside it and takes its name only at the end, as a diary does, and an appended report is cut
/// off again. Only in a folder that the user may not write is the file overwritten in place, which is better than no
/// report at all. What reports to that name that were cut short left beside it goes, as after a diary's save.
///
/// After the first failure it only keeps the reason.
class CReportFile : public CReportSink
{
public:
    explicit CReportFile(const ReportFile& target)
        : m_path(target.path), m_append(target.append), m_earlierExists(QFileInfo::exists(target.path))
    {}

    std::optional<WriteFailure> Open()
    {
        const bool special = IsSpecialFile(m_path);
        if (!m_append && !special) {
            try {
                m_replacement.emplace(ToPath(m_path));
                return std::nullopt;
            } catch (const CSaveError& error) {
                const QFileInfo earlier(m_path);
                if (!earlier.isFile() || !earlier.isWritable() || QFileInfo(earlier.absolutePath()).isWritable())
                    return WriteFailure{WriteFailure::Stage::Opening, ReasonOf(error)};
            }
        } else if (!special) {
            RemoveLeftovers(ToPath(m_path));
        }
        m_inPlace.emplace(m_path);
        if (!m_inPlace->open((m_append ? QFile::Append : QFile::WriteOnly) | QFile::Unbuffered))
            return WriteFailure{WriteFailure::Stage::Opening, m_inPlace->errorString()};
        m_earlierSize = m_inPlace->size();
        return std::nullopt;
    }

    void Put(std::string_view text) override
    {
        if (m_failure)
            return;
        if (m_replacement) {
            try {
                m_replacement->Append(text);
            } catch (const CSaveError& error) {
                Fail(error);
            }
            return;
        }
        // A disk that fills up takes part of the text first; only the next write tells why.
        while (!m_failure && !text.empty()) {
            const qint64 written = m_inPlace->write(text.data(), std::ssize(text));
            if (written <= 0)
                Fail(m_inPlace->errorString());
            text.remove_prefix(static_cast<std::size_t>(std::max<qint64>(written, 0)));
        }
    }

    /// Puts the new report in place, or takes back what was written of it.
    std::optional<WriteFailure> Finish()
    {
        if (m_replacement) {
            try {
                if (!m_failure)
                    m_replacement->Commit();
            } catch (const CSaveError& error) {
                Fail(error);
            }
            m_replacement.reset();
            return m_failure;
        }
        if (!m_failure && !m_inPlace->flush())
            Fail(m_inPlace->errorString());
        if (m_failure && m_append)
            m_inPlace->resize(m_earlierSize);
        m_inPlace->close();
        if (!m_failure && m_inPlace->error() != QFile::NoError)
            Fail(m_inPlace->errorString());
        return m_failure;
    }

private:
    void Fail(const CSaveError& error)
    {
        m_failure = WriteFailure{WriteFailure::Stage::Writing, ReasonOf(error), error.HadEarlierFile()};
    }

    void Fail(const QString& reason)
    {
        m_failure = WriteFailure{WriteFailure::Stage::Writing, reason, m_earlierExists && m_append};
    }

    QString m_path;
    bool m_append;
    bool m_earlierExists;
    std::optional<CReplacementFile> m_replacement;
    std::optional<QFile> m_inPlace;
    qint64 m_earlierSize = 0;
    std::optional<WriteFailure> m_failure;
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
    CReportText out(&progress, &file);
    writeReport(out);
    out.Flush();
    return file.Finish();
}

void ReportFailure(const QString& path, const WriteFailure& failure)
{
    if (failure.stage == WriteFailure::Stage::Writing) {
        ShowMessageBox(Displayed(DescribeFailedWrite(path, failure.reason, failure.earlierKept)), BoxIcon::Stop);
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
