#pragma once

#include "util/message_box.h"

#include <QString>
#include <QStringList>

#include <functional>

class QFileDialog;
class QWidget;

struct FileRequest
{
    enum class Kind {
        Open,     ///< A file that exists.
        Save,     ///< Asks before an existing file is chosen.
        Name,     ///< Any file, existing or not, without a question.
        Directory ///< A directory that exists.
    };

    Kind kind = Kind::Open;
    QString title;
    QString start;       ///< A directory, or a file to propose.
    QStringList filters; ///< Each like "Report files (*.TXT *.RAP)"; patterns match either case.
    QString defaultSuffix;
};

/// What the program asks of the desktop around it. Tests put their own in force with a `Seam<CDesktop>::Override`.
class CDesktop
{
public:
    virtual ~CDesktop() = default;

    /// The absolute path that the user chose.
    virtual std::optional<QString> PickFile(const FileRequest& request);
    /// Starts a program, never through a shell, with the file as its one argument.
    virtual bool StartProgram(const QString& program, const QString& file);
    /// Opens a local file with the program that the desktop associates with it.
    virtual bool OpenFile(const QString& file);
};

CDesktop& Desktop();

/// Has Qt's own file picker open as large as the user last left one, but never so small that the name, size, type or
/// date of a file is cut, nor larger than the screen, and keeps its size in the profile when it closes. A desktop's own
/// picker keeps its size itself.
void KeepFilePickerSize(QFileDialog& picker);

/// Shows a report in the viewer program, unless the file is missing or empty. Where no viewer can be started, the
/// program shows the report in a window of its own and says why in the status bar.
void ViewReportFile(const QString& path);
/// Opens an object's attached file; tells the user when it cannot.
bool OpenAttachedFile(const QString& path);

/// A file name as an insertion of a message.
inline DisplayText Displayed(const QString& text)
{
    return text.toStdU16String();
}

/// The window that a new dialog or message belongs on: the innermost modal dialog, else the main window.
QWidget* TopWindow();

/// Runs what the user asked for. A list that has run out of ids ends it with a message.
void RunUserAction(const std::function<void()>& action);

class CWaitCursor
{
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};
