/*
 * Starts and ends the session, opens diaries into windows, and runs the commands that concern the
 * whole program. InitInstance places and shows the frame, reads the options and opens the given
 * files; ExitInstance stores the window's place. In between, the frame reports its moves and
 * resizes to RememberWindowRect. Each document is made as a shared pointer and handed to the
 * frame, whose windows keep it.
 */
#include "app/kadz_app.h"

#include "app/calendar/month_printer.h"
#include "app/dialogs/about_dlg.h"
#include "app/dialogs/date_format_dlg.h"
#include "app/document/kadz_doc.h"
#include "app/files/diary_files.h"
#include "app/files/recent_files.h"
#include "app/frame/child_frame.h"
#include "app/frame/main_frame.h"
#include "app/settings/startup_options.h"
#include "platform/profile.h"
#include "reports/dialogs/report_file_setup_dlg.h"
#include "ui/desktop.h"
#include "ui/qt_text.h"
#include "util/app_options.h"
#include "util/date_style.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinter>
#include <QStandardPaths>

namespace {

/// The corner of the window's frame and the size of its inside, as `move` and `resize` take them.
QRect RectOf(const QWidget& window)
{
    return {window.pos(), window.size()};
}

void Place(QWidget& window, const QRect& rect)
{
    // The size is restored even when the position is not. The centre decides, so a window partly
    // off the screen still returns to its place.
    window.resize(rect.size());
    // The screen that it was on may have been unplugged since.
    if (QGuiApplication::screenAt(rect.center()))
        window.move(rect.topLeft());
}

} // namespace

CKadzApp::CKadzApp() : m_frame(std::make_unique<CMainFrame>(*this)) {}

CKadzApp::~CKadzApp() = default;

void CKadzApp::InitInstance(const QStringList& files)
{
    if (const std::optional<QRect> rect = ReadWindowPosition())
        Place(*m_frame, *rect);
    const QRect startRect = RectOf(*m_frame);
    m_frame->show();
    m_frame->Perform(ReadStartupOptions);
    m_faqPath = QString::fromStdString(Profile().GetString(Section::kProgram, "FAQ-Path", kBuiltInFaqPath));
    // The size is 0 for a missing file too. This is set before the Perform below, whose Refresh
    // reads it even when there are no files to open.
    m_faqAvailable = QFileInfo(m_faqPath).size() > 0;
    m_frame->Perform([&] {
        for (const QString& file : files)
            OpenDocumentFile(file);
    });
    // Set last, because RememberWindowRect ignores everything until then: moves and resizes during
    // the start are not the user's.
    m_startRect = startRect;
}

void CKadzApp::ExitInstance()
{
    // Without a remembered rectangle the stored position stays as it was.
    if (m_windowRect && GetProfileBool(Section::kOptions, "Reposition", true))
        WriteWindowPosition(*m_windowRect);
}

void CKadzApp::RememberWindowRect()
{
    // Nothing is remembered until the window first differs from its start. After that each change
    // counts, even one back to the start, or the place before it would be stored.
    if (m_startRect && !m_frame->isMinimized() && (m_windowRect || RectOf(*m_frame) != m_startRect))
        m_windowRect = RectOf(*m_frame);
}

CKadzDoc* CKadzApp::OpenDocumentFile(const QString& path)
{
    // A file that is already open gets its window brought up, since a second document on it could
    // overwrite the changes of the first.
    for (CChildFrame* window : m_frame->GetWindows()) {
        if (IsSameFile(window->GetDocument()->GetPathName(), path)) {
            m_frame->Activate(*window);
            return window->GetDocument().get();
        }
    }
    const auto doc = std::make_shared<CKadzDoc>(*this);
    // On failure the document goes with its pointer, and no window was made. On success the
    // returned pointer is good only as long as something shares the document.
    if (!doc->OnOpenDocument(path))
        return nullptr;
    m_frame->AddWindow(doc);
    return doc.get();
}

void CKadzApp::RefreshAllDocuments()
{
    for (CKadzDoc* doc : m_frame->GetDocuments())
        doc->UpdateAllViews();
}

void CKadzApp::WriteDateFormat()
{
    Profile().WriteString(Section::kProgram, "Date-format", ToQt(DateStyle().GetDatePicture()).toStdString());
    Profile().WriteInt(Section::kProgram, "Weektype", static_cast<int>(DateStyle().GetWeekType()));
}

void CKadzApp::OnFileNew()
{
    const auto doc = std::make_shared<CKadzDoc>(*this);
    // The first new document gets the number 1, and a number is not used again in the same
    // session.
    doc->OnNewDocument("Kadenzo" + QString::number(++m_newDocuments));
    m_frame->AddWindow(doc);
}

void CKadzApp::OnFileOpen()
{
    const FileRequest request{
        .title = "Open", .start = GetDiaryFolder(), .filters = {kDiaryFileFilter, kAnyFileFilter}};
    if (const std::optional<QString> path = Desktop().PickFile(request))
        OpenDocumentFile(*path);
}

void CKadzApp::OnSetReportFiles()
{
    CReportFileSetupDlg(m_frame.get()).Run();
}

void CKadzApp::OnSetViewEditor()
{
    // The result is empty when the editor is not found, and the dialog then starts in /usr/bin.
    const QString editor = QStandardPaths::findExecutable(QString::fromStdString(GetViewEditor()));
    const FileRequest request{.title = "View editor",
                              .start = editor.isEmpty() ? "/usr/bin" : editor,
                              .filters = {kAnyFileFilter, "Exe files (*.exe)"}};
    if (const std::optional<QString> path = Desktop().PickFile(request))
        Profile().WriteString(Section::kProgram, "ViewEditor", path->toStdString());
}

void CKadzApp::OnFaq()
{
    ShowFaq(m_faqPath);
}

void CKadzApp::OnSetDateFormat()
{
    if (CDateFormatDlg(nullptr, DateStyle()).Run()) {
        WriteDateFormat();
        RefreshAllDocuments();
    }
}

void CKadzApp::OnAppAbout()
{
    CAboutDlg().Run();
}

QPrinter& CKadzApp::GetPrinter()
{
    // Made at the first call and then kept, so later callers get the same printer with the
    // settings made on it.
    if (!m_printer)
        m_printer = MakePrinter();
    return *m_printer;
}
