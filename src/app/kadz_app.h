#pragma once

#include <QRect>
#include <QStringList>

#include <memory>
#include <optional>

class CKadzDoc;
class CMainFrame;
class QPrinter;

/// The program: its start and end, its main window, and the commands that need no document.
class CKadzApp
{
public:
    CKadzApp();
    ~CKadzApp();

    /// Shows the main window, reads the profile and opens the files.
    void InitInstance(const QStringList& files = {});
    void ExitInstance();
    /// Notes where the main window is, for the next start.
    void RememberWindowRect();

    CMainFrame& GetMainFrame() const { return *m_frame; }
    bool IsFaqAvailable() const { return m_faqAvailable; }
    /// Keeps its settings from one print job to the next.
    QPrinter& GetPrinter();

    /// Opens the diary in a window, or brings up the window that it has. Null, after a message, when it cannot.
    CKadzDoc* OpenDocumentFile(const QString& path);
    void RefreshAllDocuments();
    /// Stores the date style in force in the profile.
    static void WriteDateFormat();

    void OnFileNew();
    void OnFileOpen();
    void OnSetReportFiles();
    void OnFaq();
    void OnSetDateFormat();
    void OnAppAbout();
    void OnSetViewEditor();

private:
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<QPrinter> m_printer;
    std::optional<QRect> m_startRect;  ///< None while the program starts.
    std::optional<QRect> m_windowRect; ///< None until the window is moved or resized.
    QString m_faqPath;
    bool m_faqAvailable = false;
    int m_newDocuments = 0;
};
