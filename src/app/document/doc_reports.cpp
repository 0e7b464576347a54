/*
 * Starts reports and answers questions about the document's title and open files.
 */
#include "app/document/kadz_doc.h"
#include "app/frame/main_frame.h"
#include "app/kadz_app.h"
#include "reports/dialogs/report_runner.h"

#include <filesystem>

void CKadzDoc::OnReport(Report report)
{
    RunReport(*this, report);
}

std::string CKadzDoc::GetDocumentTitle() const
{
    return FromQt(m_title);
}

bool CKadzDoc::IsOpenDiaryFile(const QString& path) const
{
    return std::ranges::any_of(m_app.GetMainFrame().GetDocuments(), [&path](const CKadzDoc* doc) {
        std::error_code noSuchFile;
        // Compares the files and not their spelling, so links match too. With the error code, a
        // missing file gives false and no exception.
        return std::filesystem::equivalent(path.toStdString(), doc->GetPathName().toStdString(), noSuchFile);
    });
}
