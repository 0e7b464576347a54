#pragma once

#include "app/frame/command_bars.h"
#include "app/frame/context_help.h"
#include "app/frame/status_panes.h"

class CChildFrame;
class QMdiArea;

/// The program's window: menus, toolbar, status bar, and the windows of the open documents.
class CMainFrame : public QMainWindow
{
public:
    explicit CMainFrame(CKadzApp& app);
    ~CMainFrame() override;

    /// Runs something that the user asked for, and then brings titles, status panes and commands up to date. Does
    /// nothing during a wait. Every command comes this way; so should anything else that changes a document.
    void Perform(const std::function<void()>& action);
    /// Runs the command if it is enabled.
    void RunCommand(CommandId id);
    bool IsEnabled(CommandId id) const;
    /// A menu of commands, enabled as they are now, for the caller to `exec`.
    std::unique_ptr<QMenu> MakePopup(const std::vector<PopupItem>& items) const;

    /// Opens a window on the document, and gives the reminders that go with that.
    void AddWindow(std::shared_ptr<CKadzDoc> doc);
    /// Brings the window up, with the keyboard in its calendar.
    void Activate(CChildFrame& window);
    /// In the order in which they were opened.
    std::vector<CChildFrame*> GetWindows() const;
    std::vector<CChildFrame*> GetWindowsOf(const CKadzDoc& doc) const;
    std::vector<CKadzDoc*> GetDocuments() const;
    CommandTarget GetTarget();
    /// Runs every minute, but leaves the documents alone while the user is in the middle of something.
    void CheckAutosave();

    void OnFileClose();
    void OnToggleToolbar();
    void OnToggleStatusBar();
    void OnNewWindow();
    void OnCascade();
    void OnTile();
    void OnNextWindow();
    void OnPreviousWindow();
    void OnHelp();
    void OnContextHelp();

private:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    /// Offers to save each document's changes; false when the program must go on.
    bool SaveAllModified();
    HelpTopic GetHelpTopic() const;
    CChildFrame* GetActiveWindow() const;
    std::vector<CCommandBars::ListedItem> ListRecentFiles();
    std::vector<CCommandBars::ListedItem> ListWindows();
    void OpenRecentFile(const QString& path);
    void Refresh();
    void UpdateTitles();

    CKadzApp& m_app;
    QMdiArea* m_area;
    CCommandBars m_bars;
    CStatusPanes m_panes;
    CContextHelp m_contextHelp;
    int m_actionsRunning = 0;
};
