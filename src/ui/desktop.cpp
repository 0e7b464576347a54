#include "ui/desktop.h"

#include "model/base_list.h"
#include "platform/profile.h"
#include "platform/seam.h"
#include "util/app_options.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMainWindow>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

constexpr const char* kFileNotFoundCode = "2";
constexpr const char* kNoAssociationCode = "31";

/// Some desktops' pickers mind the case of a pattern, so each is given in both.
QString InEitherCase(const QString& filter)
{
    const qsizetype open = filter.lastIndexOf(u'(');
    QStringList patterns;
    for (const QString& pattern : filter.mid(open + 1).chopped(1).split(QRegularExpression("[ ;]+")))
        patterns << pattern.toUpper() << pattern.toLower();
    patterns.removeDuplicates();
    return filter.left(open + 1) + patterns.join(u' ').replace("*.*", "*") + u')';
}

QString RunDirectory()
{
    const QString directory = QString::fromStdString(Profile().GetString(Section::kProgram, "Run-Path"));
    return QFileInfo(directory).isDir() ? directory : QDir::homePath();
}

} // namespace

std::optional<QString> CDesktop::PickFile(const FileRequest& request)
{
    using Kind = FileRequest::Kind;
    QFileDialog picker(TopWindow(), request.title, request.start);
    QStringList filters;
    for (const QString& filter : request.filters)
        filters << InEitherCase(filter);
    if (!filters.isEmpty())
        picker.setNameFilters(filters);
    picker.setDefaultSuffix(request.defaultSuffix);
    if (request.kind == Kind::Save || request.kind == Kind::Name) {
        picker.setAcceptMode(QFileDialog::AcceptSave);
        picker.setOption(QFileDialog::DontConfirmOverwrite, request.kind == Kind::Name);
    } else {
        picker.setFileMode(request.kind == Kind::Open ? QFileDialog::ExistingFile : QFileDialog::Directory);
    }
    if (picker.exec() != QDialog::Accepted || picker.selectedFiles().isEmpty())
        return std::nullopt;
    return picker.selectedFiles().constFirst();
}

bool CDesktop::StartProgram(const QString& program, const QString& file)
{
    return QProcess::startDetached(program, {file}, RunDirectory());
}

bool CDesktop::OpenFile(const QString& file)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

CDesktop& Desktop()
{
    static CDesktop real;
    return Seam<CDesktop>::Or(real);
}

void ViewReportFile(const QString& path)
{
    const QFileInfo file(path);
    if (file.size() == 0)
        return;

    const CWaitCursor busy;
    const std::string editor = GetViewEditor();
    const QString program = QString::fromStdString(editor);
    const bool leftToDesktop = editor == kDefaultViewEditor && QStandardPaths::findExecutable(program).isEmpty();
    if (leftToDesktop) {
        if (!Desktop().OpenFile(file.absoluteFilePath()))
            ShowMessageBox1(Msg::NoAssociatedProgram, kNoAssociationCode);
    } else if (!Desktop().StartProgram(program, file.absoluteFilePath())) {
        ShowMessageBox2(Msg::ErrorStartingProgram, Displayed(program), kFileNotFoundCode);
    }
}

bool OpenAttachedFile(const QString& path)
{
    const QFileInfo file(QDir(RunDirectory()), path);
    if (file.exists() && Desktop().OpenFile(file.absoluteFilePath()))
        return true;
    ShowMessageBox1(Msg::NoAssociatedProgram, file.exists() ? kNoAssociationCode : kFileNotFoundCode);
    return false;
}

QWidget* TopWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && qobject_cast<QMainWindow*>(window))
            return window;
    return nullptr;
}

void RunUserAction(const std::function<void()>& action)
{
    // An exception must not travel through Qt's event loop.
    try {
        action();
    } catch (const CListFullError&) {
        ShowMessageBox(Msg::ListFull, BoxIcon::Stop);
    } catch (const std::exception& error) {
        // Out of memory, say. Ending the program would take the unsaved changes with it.
        InternalError("RunUserAction", error.what());
    }
}

CWaitCursor::CWaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

CWaitCursor::~CWaitCursor()
{
    QApplication::restoreOverrideCursor();
}
