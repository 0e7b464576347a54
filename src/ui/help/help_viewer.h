#pragma once

#include <QWidget>

class QAction;
class QLineEdit;
class QTextBrowser;
class QToolBar;
class QTreeWidget;

/// The help window: the contents, or what a search found, beside a page.
class CHelpViewer : public QWidget
{
public:
    CHelpViewer();

    /// Leaves out the contents and moves to the edge of the screen. Only before the window is first shown.
    void StandAside();
    /// Shows the window in front of the others, and gives it the keyboard unless told otherwise.
    void Present(bool takeKeyboard = true);
    void ShowPage(const QString& path);
    void StartSearch();
    QString CurrentPath() const;

protected:
    bool event(QEvent* event) override;

private:
    QToolBar* CreateToolBar();
    void LayOut();
    void ConnectControls();
    void EscapeModalDialog();

    QStringList SearchWords() const;
    void FillList();
    void ListContents();
    void ListSearchResults();
    void SelectCurrentPage();

    void GoTo(qsizetype historyIndex);
    void HighlightSearchWords();

    QLineEdit* m_search;
    QTreeWidget* m_list;
    QTextBrowser* m_page;
    QAction* m_back = nullptr;
    QAction* m_forward = nullptr;
    QStringList m_history;
    qsizetype m_historyIndex = -1;
};
