/*
 * Joins the documents' windows to the commands and lets user actions through one gate. A command
 * comes to RunCommand and goes on to Perform, which counts it in m_actionsRunning, runs it, and
 * calls Refresh to fit commands, panes and titles to the active window. Autosave, window
 * activation and logging out read that count to keep out of a running action. Documents are not
 * listed anywhere here: they are found through the subwindows that are not closed, so one counts
 * as open as long as such a window shows it.
 */
#include "app/frame/main_frame.h"

#include "app/calendar/kadz_view.h"
#include "app/commands/enabling_rules.h"
#include "app/document/kadz_doc.h"
#include "app/files/recent_files.h"
#include "app/frame/child_frame.h"
#include "app/frame/document_area.h"
#include "app/kadz_app.h"
#include "ui/desktop.h"
#include "ui/icons.h"
#include "ui/qt_services.h"
#include "ui/qt_text.h"
#include "util/string_table.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QSessionManager>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace {

constexpr QSize kDefaultSize(1100, 720);
constexpr std::chrono::minutes kAutosaveTick(1);

QStringList LocalFilesOf(const QDropEvent& event)
{
    QStringList files;
    for (const QUrl& url : event.mimeData()->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    return files;
}

std::vector<CChildFrame*> OpenWindowsOf(const QMdiArea& area, QMdiArea::WindowOrder order)
{
    std::vector<CChildFrame*> windows;
    for (QMdiSubWindow* subWindow : area.subWindowList(order))
        if (auto* window = dynamic_cast<CChildFrame*>(subWindow); window && !window->IsClosed())
            windows.push_back(window);
    return windows;
}

} // namespace

// m_area is declared before m_bars, so it exists by the time that the listings given to m_bars can
// be called.
CMainFrame::CMainFrame(CKadzApp& app)
    : m_app(app), m_area(new CDocumentArea), m_bars(*this, {.runCommand = [this](CommandId id) { RunCommand(id); },
                                                            .recentFiles = [this] { return ListRecentFiles(); },
                                                            .windows = [this] { return ListWindows(); }}),
      m_panes(*statusBar()), m_contextHelp(*this)
{
    setWindowTitle(ToQt(kProgramTitle));
    setWindowIcon(LoadIcon("app"));
    setCentralWidget(m_area);
    setAcceptDrops(true);
    // At most nine tenths of the free screen in each direction: where 1000 by 700 is free, the
    // window gets 900 by 630.
    resize(kDefaultSize.boundedTo(screen()->availableSize() * 0.9));
    for (const CommandId id : {CommandId::Toolbar, CommandId::StatusBar})
        m_bars.GetAction(id).setCheckable(true);

    auto* autosaveTimer = new QTimer(this);
    connect(autosaveTimer, &QTimer::timeout, this, &CMainFrame::CheckAutosave);
    autosaveTimer->start(kAutosaveTick);
    // An action may activate several windows on its way. Perform refreshes once at its end, so
    // nothing is done here meanwhile.
    connect(m_area, &QMdiArea::subWindowActivated, this, [this] {
        if (m_actionsRunning == 0)
            Refresh();
    });
    // Logging out closes no window, and would take the unsaved changes with it.
    connect(
        qApp, &QGuiApplication::commitDataRequest, this,
        [this](QSessionManager& desktop) {
            // A running action may have a document half changed, so it counts as a change, and
            // logging out is cancelled without a question. The session manager may be used only
            // during the signal, hence the direct connection.
            const bool isBusy = m_actionsRunning > 0;
            const bool hasChanges = isBusy || std::ranges::any_of(GetDocuments(), &CKadzDoc::IsModified);
            if (hasChanges && desktop.allowsInteraction() && (isBusy || !SaveAllModified()))
                desktop.cancel();
        },
        Qt::DirectConnection);
}

CMainFrame::~CMainFrame()
{
    // Left to the base class, the area would go only after m_bars and the other members, while its
    // windows still refer to this frame. It is disconnected first, so that windows closing on the
    // way do not call Refresh on a frame that is being taken down.
    m_area->disconnect(this);
    delete m_area;
}

void CMainFrame::Perform(const std::function<void()>& action)
{
    if (CRepaintingClock::IsWaiting())
        return;
    // A count and not a flag, since an action can start within another one's event loop, and the
    // end of the inner one must not pass for the end of both.
    ++m_actionsRunning;
    RunUserAction(action);
    --m_actionsRunning;
    Refresh();
}

void CMainFrame::RunCommand(CommandId id)
{
    // Pointing is tested first, so a command that arrives meanwhile is explained, even a disabled
    // one.
    if (m_contextHelp.IsPointing())
        m_contextHelp.Explain(FindCommand(id).help);
    else if (IsEnabled(id))
        Perform([this, id] { FindCommand(id).handler.Run(GetTarget()); });
}

bool CMainFrame::IsEnabled(CommandId id) const
{
    return m_bars.GetAction(id).isEnabled();
}

std::unique_ptr<QMenu> CMainFrame::MakePopup(const std::vector<PopupItem>& items) const
{
    return m_bars.MakePopup(items);
}

void CMainFrame::AddWindow(std::shared_ptr<CKadzDoc> doc)
{
    // Read before the new window joins the area, as it would otherwise be found itself. The first
    // window is maximized, and later ones follow the window that was active.
    const CChildFrame* previous = GetActiveWindow();
    const bool maximized = !previous || previous->isMaximized();
    auto* window = new CChildFrame(*this, std::move(doc));
    m_area->addSubWindow(window);
    window->resize(m_area->size() * 0.8);
    UpdateTitles();
    if (maximized)
        window->showMaximized();
    else
        window->show();
    Activate(*window);
    // Comes before OnFirstActivation, so that titles and commands already fit the new window if
    // that call shows something.
    Refresh();
    window->GetDocument()->OnFirstActivation();
    // A reminder's window may have taken the keyboard with it.
    Activate(*window);
}

void CMainFrame::Activate(CChildFrame& window)
{
    if (window.isMinimized())
        window.showNormal();
    m_area->setActiveSubWindow(&window);
    window.GetView().setFocus();
    // The calendar has the keyboard only while this window is active, and it may not be: a desktop without a window
    // manager activates no window, and one that came and went meanwhile (a progress window, a file chooser, a
    // question) can leave none active.
    activateWindow();
}

std::vector<CChildFrame*> CMainFrame::GetWindows() const
{
    return OpenWindowsOf(*m_area, QMdiArea::CreationOrder);
}

std::vector<CChildFrame*> CMainFrame::GetWindowsOf(const CKadzDoc& doc) const
{
    std::vector<CChildFrame*> windows = GetWindows();
    std::erase_if(windows, [&doc](const CChildFrame* window) { return window->GetDocument().get() != &doc; });
    return windows;
}

// A document with several windows is listed once, at the place of its oldest window.
std::vector<CKadzDoc*> CMainFrame::GetDocuments() const
{
    std::vector<CKadzDoc*> documents;
    for (const CChildFrame* window : GetWindows())
        if (!std::ranges::count(documents, window->GetDocument().get()))
            documents.push_back(window->GetDocument().get());
    return documents;
}

CommandTarget CMainFrame::GetTarget()
{
    if (const CChildFrame* window = GetActiveWindow())
        return {m_app, *this, window->GetDocument().get(), &window->GetView()};
    return {m_app, *this};
}

// A tick that falls into an action or an open dialog is dropped, and the next one comes a minute
// later.
void CMainFrame::CheckAutosave()
{
    // An open dialog may have the diary half edited, or its selection replaced for the moment.
    if (m_actionsRunning > 0 || QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return;
    Perform([this] {
        for (CKadzDoc* doc : GetDocuments())
            doc->CheckAutosave();
    });
}

void CMainFrame::OnFileClose()
{
    // Needs an open document, as the pointer is not tested.
    CKadzDoc& doc = *GetTarget().doc;
    // The question is asked once for the document and not per window. The loop runs over a list of
    // its own, which closing windows do not change.
    if (doc.SaveModified())
        for (CChildFrame* window : GetWindowsOf(doc))
            window->Discard();
}

void CMainFrame::OnToggleToolbar()
{
    // isHidden() tells whether the bar itself was hidden. isVisible() would also be false while
    // the whole window is not shown.
    m_bars.GetToolbar().setVisible(m_bars.GetToolbar().isHidden());
}

void CMainFrame::OnToggleStatusBar()
{
    statusBar()->setVisible(statusBar()->isHidden());
}

void CMainFrame::OnNewWindow()
{
    // The new window shares the document with the active one, which must exist.
    AddWindow(GetActiveWindow()->GetDocument());
}

void CMainFrame::OnCascade()
{
    m_area->cascadeSubWindows();
}

void CMainFrame::OnTile()
{
    m_area->tileSubWindows();
}

void CMainFrame::OnNextWindow()
{
    m_area->activateNextSubWindow();
}

void CMainFrame::OnPreviousWindow()
{
    m_area->activatePreviousSubWindow();
}

void CMainFrame::OnHelp()
{
    ShowHelp(GetHelpTopic());
}

void CMainFrame::OnContextHelp()
{
    m_contextHelp.StartPointing(GetHelpTopic());
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    event->setAccepted(SaveAllModified());
    if (event->isAccepted())
        CloseHelp();
}

void CMainFrame::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    m_app.RememberWindowRect();
}

void CMainFrame::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    m_app.RememberWindowRect();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    // Never as a move, after which the file manager would delete the file.
    event->setDropAction(Qt::CopyAction);
    event->setAccepted(!LocalFilesOf(*event).isEmpty());
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    event->setDropAction(Qt::CopyAction);
    // The paths are copied now, because the event and its data are gone when the timer fires. Each
    // file is then an action of its own, with its own Refresh.
    event->accept();
    // The file manager waits until this returns, and opening may ask questions.
    QTimer::singleShot(0, this, [this, files = LocalFilesOf(*event)] {
        for (const QString& file : files)
            Perform([&] { m_app.OpenDocumentFile(file); });
    });
}

bool CMainFrame::SaveAllModified()
{
    // Stays false if Perform does nothing because of a wait, so the window then stays open. The
    // first document that refuses ends the round, and those after it are not asked.
    bool mayEnd = false;
    Perform([&] { mayEnd = std::ranges::all_of(GetDocuments(), &CKadzDoc::SaveModified); });
    return mayEnd;
}

HelpTopic CMainFrame::GetHelpTopic() const
{
    return GetActiveWindow() ? HelpTopic::Calendar : HelpTopic::Index;
}

CChildFrame* CMainFrame::GetActiveWindow() const
{
    // The area has no active window of its own while a dialog or another program has the focus.
    const std::vector<CChildFrame*> windows = OpenWindowsOf(*m_area, QMdiArea::ActivationHistoryOrder);
    // In this order the window activated last stands at the end.
    return windows.empty() ? nullptr : windows.back();
}

std::vector<CCommandBars::ListedItem> CMainFrame::ListRecentFiles()
{
    std::vector<CCommandBars::ListedItem> items;
    for (const QString& path : GetRecentFiles())
        items.push_back({QFileInfo(path).fileName(), "Open " + path, [this, path] { OpenRecentFile(path); }});
    return items;
}

std::vector<CCommandBars::ListedItem> CMainFrame::ListWindows()
{
    std::vector<CCommandBars::ListedItem> items;
    // The items hold plain pointers to the windows, so a list must not be used after one of its
    // windows is gone.
    for (CChildFrame* window : GetWindows())
        items.push_back({window->windowTitle(), "Switch to this window.", [this, window] { Activate(*window); },
                         window == GetActiveWindow()});
    return items;
}

void CMainFrame::OpenRecentFile(const QString& path)
{
    Perform([&] {
        // A path that gives no document leaves the list of recent files.
        if (!m_app.OpenDocumentFile(path))
            RemoveRecentFile(path);
    });
}

void CMainFrame::Refresh()
{
    const CommandTarget target = GetTarget();
    const CommandState state(target.doc, m_app.IsFaqAvailable());
    m_bars.Update(target, state);
    // The check marks are read from the bars themselves, so they are right whatever hid or showed
    // a bar.
    m_bars.GetAction(CommandId::Toolbar).setChecked(!m_bars.GetToolbar().isHidden());
    m_bars.GetAction(CommandId::StatusBar).setChecked(!statusBar()->isHidden());
    m_panes.Update(state);
    UpdateTitles();
}

void CMainFrame::UpdateTitles()
{
    for (const CKadzDoc* doc : GetDocuments()) {
        const std::vector<CChildFrame*> windows = GetWindowsOf(*doc);
        int number = 0;
        // Numbers appear only when a document has several windows, in the order of their creation:
        // two windows on "Diary" become "Diary:1" and "Diary:2". If one closes, the other is plain
        // "Diary" again after the next Refresh.
        for (CChildFrame* window : windows)
            window->setWindowTitle(doc->GetTitle() + (windows.size() > 1 ? ":" + QString::number(++number) : ""));
    }
}
