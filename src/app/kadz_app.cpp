#include "app/kadz_app.h"

#include "app/calendar/month_printer.h"
#include "app/dialogs/about_dlg.h"
#include "app/dialogs/date_format_dlg.h"
#include "app/document/kadz_doc.h"
#include "app/frame/child_frame.h"
#include "app/frame/main_frame.h"
#include "platform/profile.h"
#include "reports/dialogs/report_file_setup_dlg.h"
#include "ui/desktop.h"
#include "ui/qt_text.h"
#include "util/app_options.h"
#include "util/date_style.h"

#include <QFileInfo>
#include <QPrinter>

CKadzApp::CKadzApp() : m_frame(std::make_unique<CMainFrame>(*this)) {}

CKadzApp::~CKadzApp() = default;

void CKadzApp::InitInstance(const QStringList& files)
{
    m_frame->show();
    m_faqPath = QString::fromStdString(Profile().GetString(Section::kProgram, "FAQ-Path", kBuiltInFaqPath));
    m_faqAvailable = QFileInfo(m_faqPath).size() > 0;
    m_frame->Perform([&] {
        for (const QString& file : files)
            OpenDocumentFile(file);
    });
}

CKadzDoc* CKadzApp::OpenDocumentFile(const QString& path)
{
    const auto doc = std::make_shared<CKadzDoc>(*this);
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
    doc->OnNewDocument("Kadenzo" + QString::number(++m_newDocuments));
    m_frame->AddWindow(doc);
}

void CKadzApp::OnFileOpen()
{
    if (const std::optional<QString> path = Desktop().PickFile({.title = "Open"}))
        OpenDocumentFile(*path);
}

void CKadzApp::OnSetReportFiles()
{
    CReportFileSetupDlg(m_frame.get()).Run();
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
    if (!m_printer)
        m_printer = MakePrinter();
    return *m_printer;
}
