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

#include <QFile>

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

/// A write that fails leaves no cut report behind.
bool WriteAll(QFile& file, const std::string& text)
{
    const qint64 earlierSize = file.size();
    if (file.write(text.data(), std::ssize(text)) != std::ssize(text)) {
        file.resize(earlierSize);
        return false;
    }
    file.close();
    return file.error() == QFile::NoError;
}

bool TryToWrite(CDiaryHost& host, const ReportFile& target, const std::function<void(CReportText&)>& writeReport)
{
    if (target.path.isEmpty() || host.IsOpenDiaryFile(target.path))
        return false;
    QFile file(target.path);
    if (!file.open((target.append ? QFile::Append : QFile::WriteOnly) | QFile::Unbuffered))
        return false;

    CReportProgressDlg progress(target.path);
    progress.Start();
    const CWaitCursor busy;
    CReportText out(&progress);
    writeReport(out);
    return WriteAll(file, out.GetText());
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
    const bool written = TryToWrite(host, file, [&](CReportText& out) {
        if (file.append)
            WriteReportSeparator(out);
        WriteReportHeader(out, host.GetDiary(), host.GetDocumentTitle(), title, selectionOf);
        writeBody(out);
    });
    if (!written)
        ShowMessageBox1(Msg::ErrorOpeningReportFile, Displayed(file.path));
    return written;
}
