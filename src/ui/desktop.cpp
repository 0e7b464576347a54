#include "ui/desktop.h"

#include "model/base_list.h"
#include "platform/profile.h"
#include "platform/seam.h"
#include "ui/common/generic_dialogs.h"
#include "ui/qt_text.h"
#include "util/app_options.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QMainWindow>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTreeView>

#include <memory>

namespace {

/// How long the desktop's opener may take to find that it has no program for a file.
constexpr int kOpenerMilliseconds = 2000;
/// What a window's frame and title bar take of the screen.
constexpr QSize kWindowFrame(20, 60);
constexpr std::string_view kPickerSizeKey = "FileDialogSize";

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

/// The detail view's columns, as Qt's own picker has them.
enum class PickerColumn { Name, Size, Type, Date };

/// The widest texts that the picker's model writes into a column, which it takes from the system's locale.
QStringList WidestTexts(PickerColumn column)
{
    const QLocale locale = QLocale::system();
    QStringList texts;
    if (column == PickerColumn::Size) {
        constexpr qint64 kStep = 1024;
        for (qint64 unit = 1; unit <= kStep * kStep * kStep * kStep; unit *= kStep)
            texts << locale.formattedDataSize((kStep - 1) * unit);
    } else if (column == PickerColumn::Type) {
        // The kinds of file that the program's pickers list: diaries, reports, programs.
        for (const char* type : {"application/octet-stream", "text/plain", "application/x-executable",
                                 "application/x-sharedlib", "application/x-shellscript"})
            texts << QMimeDatabase().mimeTypeForName(type).comment();
    } else if (column == PickerColumn::Date) {
        // Each month's name, with days and hours of two figures.
        constexpr int kMonths = 12;
        for (int month = 1; month <= kMonths; ++month)
            texts << locale.toString(QDateTime(QDate(2000, month, 28), QTime(23, 58, 58)), QLocale::ShortFormat);
    }
    return texts;
}

/// As wide as a column must be to show each of its texts and its title whole.
int ColumnWidth(const QTreeView& view, PickerColumn column)
{
    const int margin = 2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1);
    int width = view.header()->sectionSizeHint(static_cast<int>(column));
    for (const QString& text : WidestTexts(column))
        width = std::max(width, view.fontMetrics().horizontalAdvance(text) + margin);
    return width;
}

std::optional<QSize> KeptPickerSize()
{
    const QStringList numbers =
        QString::fromStdString(Profile().GetString(Section::kProgram, kPickerSizeKey)).split(u',');
    const QSize size(numbers.value(0).toInt(), numbers.value(1).toInt());
    return numbers.size() == 2 && !size.isEmpty() ? std::optional(size) : std::nullopt;
}

/// Sizes Qt's own picker as it is shown, when its parts have been laid out but it is not on the screen yet, and keeps
/// its size as it is hidden. A desktop's own picker has no detail view of ours, and looks after itself.
class CPickerSizer : public QObject
{
public:
    explicit CPickerSizer(QFileDialog& picker) : QObject(&picker), m_picker(picker) { picker.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool shown = event->type() == QEvent::Show;
        if (watched != &m_picker || event->spontaneous() || (!shown && event->type() != QEvent::Hide))
            return false;
        if (auto* view = m_picker.findChild<QTreeView*>("treeView"); view && shown)
            m_picker.resize(OpeningSize(*view));
        else if (view)
            Profile().WriteString(Section::kProgram, kPickerSizeKey,
                                  QString("%1,%2").arg(m_picker.width()).arg(m_picker.height()).toStdString());
        return false;
    }

private:
    QSize OpeningSize(QTreeView& view) const
    {
        QSize size = m_picker.size();
        if (view.isVisibleTo(&m_picker)) {
            QHeaderView& header = *view.header();
            int columns = 0;
            using enum PickerColumn;
            for (const PickerColumn column : {Name, Size, Type, Date}) {
                const int section = static_cast<int>(column);
                header.resizeSection(section, std::max(ColumnWidth(view, column), header.sectionSize(section)));
                columns += header.sectionSize(section);
            }
            // A long folder brings a scroll bar, which must not cover the dates.
            if (!view.verticalScrollBar()->isVisible())
                columns += view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view);
            size.rwidth() += std::max(0, columns - view.viewport()->width());
        }
        const QSize room = m_picker.screen()->availableSize() - kWindowFrame;
        return KeptPickerSize().value_or(size).expandedTo(size).boundedTo(room);
    }

    QFileDialog& m_picker;
};

/// xdg-open, which `QDesktopServices` runs, tells of a missing program only by its exit code, once the call has already
/// answered yes. Where it is still busy after a moment, it waits for the program that it started, and is left to it.
bool OpenWithDesktop(const QString& file)
{
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    if (opener.isEmpty())
        return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    auto process = std::make_unique<QProcess>();
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(opener, {file});
    if (process->waitForFinished(kOpenerMilliseconds))
        return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    if (process->state() == QProcess::NotRunning)
        return false;
    QProcess* running = process.release();
    QObject::connect(running, &QProcess::finished, running, &QObject::deleteLater);
    return true;
}

void ShowInStatusBar(const QString& text)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(window) && window->isVisible())
            if (auto* bar = window->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly))
                bar->showMessage(text);
}

/// The program's own window on the report, for when no other can show it.
void ShowReportHere(const QFileInfo& file)
{
    QFile input(file.absoluteFilePath());
    if (!input.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = input.readAll();
    CTextViewDlg(TopWindow(), FromQt(file.fileName()), std::string(bytes.begin(), bytes.end()),
                 CTextViewDlg::Shape::Columns)
        .Run();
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
    KeepFilePickerSize(picker);
    if (picker.exec() != QDialog::Accepted || picker.selectedFiles().isEmpty())
        return std::nullopt;
    return picker.selectedFiles().constFirst();
}

void KeepFilePickerSize(QFileDialog& picker)
{
    new CPickerSizer(picker);
}

bool CDesktop::StartProgram(const QString& program, const QString& file)
{
    return QProcess::startDetached(program, {file}, RunDirectory());
}

bool CDesktop::OpenFile(const QString& file)
{
    return OpenWithDesktop(file);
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

    const std::string editor = GetViewEditor();
    const QString program = QString::fromStdString(editor);
    const bool leftToDesktop = editor == kDefaultViewEditor && QStandardPaths::findExecutable(program).isEmpty();
    bool started = false;
    {
        const CWaitCursor busy;
        started = leftToDesktop ? Desktop().OpenFile(file.absoluteFilePath())
                                : Desktop().StartProgram(program, file.absoluteFilePath());
    }
    if (started)
        return;
    ShowInStatusBar(leftToDesktop
                        ? u"The desktop has no program for text files, so Kadenzo shows the report itself."_qs
                        : "The view editor " + program + " could not be started, so Kadenzo shows the report itself.");
    ShowReportHere(file);
}

bool OpenAttachedFile(const QString& path)
{
    const QFileInfo file(QDir(RunDirectory()), path);
    if (file.exists() && Desktop().OpenFile(file.absoluteFilePath()))
        return true;
    ShowMessageBox1(file.exists() ? Msg::NoAssociatedProgram : Msg::PathDoesNotExist,
                    Displayed(file.absoluteFilePath()));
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
