/*
 * Shows a help page beside a list that holds either the contents or the hits of a search. List,
 * links and the index button call `ShowPage`, which records the page in the history and leaves the
 * display to `GoTo`; Back and Forward call `GoTo` directly. `GoTo` loads and formats the page,
 * then brings marks and list into line with it. The window also ties itself to whichever modal
 * dialog is open, so that it stays usable.
 */
#include "ui/help/help_viewer.h"

#include "ui/desktop.h"
#include "ui/help/help_pages.h"
#include "ui/icons.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextList>
#include <QTextTable>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>

#include <map>

namespace {

constexpr QSize kWindowSize(880, 620);
constexpr int kAsideWidth = 460;
constexpr int kListWidth = 260;
constexpr int kPageMargin = 20;
// Where a list item holds its page's path; headings and "Nothing found" have none.
constexpr int kPathRole = Qt::UserRole;

void SpaceParagraphs(QTextDocument& document)
{
    // All gaps are fractions of a line: at a height of 18, a list item gets 6 below it and a
    // paragraph 12.
    const qreal line = QFontMetricsF(document.defaultFont()).height();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        // Text in table cells is skipped, since the cell padding from `RuleTables` already spaces
        // it.
        if (cursor.currentTable())
            continue;
        QTextBlockFormat format = block.blockFormat();
        format.setTopMargin(format.headingLevel() > 1 ? line : 0);
        format.setBottomMargin(block.textList() ? line / 3 : line * 2 / 3);
        format.setLineHeight(115, QTextBlockFormat::ProportionalHeight);
        cursor.setBlockFormat(format);
    }
}

void RuleTables(QTextDocument& document, const QColor& color)
{
    // Only tables directly on the page are reached, not those nested in another frame.
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            QTextTableFormat format = table->format();
            format.setBorderCollapse(true);
            format.setBorder(1);
            format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            format.setBorderBrush(color);
            format.setCellSpacing(0);
            format.setCellPadding(5);
            format.setTopMargin(kPageMargin / 2.0);
            format.setBottomMargin(kPageMargin / 2.0);
            table->setFormat(format);
        }
    }
}

/// Lets a page show one of the program's icons, and no other picture or file.
class CPageView : public QTextBrowser
{
public:
    QVariant loadResource(int, const QUrl& url) override
    {
        // "icon:save" has the scheme "icon" and the path "save". Anything else gets an empty
        // picture instead of being loaded.
        if (url.scheme() != "icon")
            return QPixmap();
        // A little taller than the text: a font height of 16 gives an icon of 20.
        const int side = fontMetrics().height() * 5 / 4;
        return LoadIcon(url.path().toStdString()).pixmap({side, side}, devicePixelRatio());
    }
};

QTreeWidgetItem* RoomyItem(const QString& text)
{
    constexpr int kRowPadding = 6;
    auto* item = new QTreeWidgetItem({text});
    item->setSizeHint(0, {0, QFontMetrics(item->font(0)).height() + kRowPadding});
    return item;
}

QTreeWidgetItem* PageItem(const HelpPage& page)
{
    QTreeWidgetItem* item = RoomyItem(page.title);
    item->setData(0, kPathRole, page.path);
    return item;
}

QTreeWidgetItem* HeadingItem(const QString& text)
{
    QTreeWidgetItem* item = RoomyItem(text);
    // Leaves out the selectable flag, by which `SelectCurrentPage` passes over headings.
    item->setFlags(Qt::ItemIsEnabled);
    QFont font = item->font(0);
    font.setBold(true);
    item->setFont(0, font);
    return item;
}

} // namespace

CHelpViewer::CHelpViewer() : m_search(new QLineEdit), m_list(new QTreeWidget), m_page(new CPageView)
{
    setObjectName("help");
    setWindowTitle("Kadenzo Help");
    setWindowIcon(LoadIcon("help"));
    // A help window left open does not keep the program running.
    setAttribute(Qt::WA_QuitOnClose, false);

    m_search->setObjectName("search");
    m_search->setPlaceholderText("Search the help");
    m_search->setClearButtonEnabled(true);
    m_search->addAction(LoadIcon("search"), QLineEdit::LeadingPosition);

    m_list->setObjectName("contents");
    m_list->setHeaderHidden(true);
    m_list->setRootIsDecorated(false);
    m_list->setItemsExpandable(false);
    m_list->setIndentation(fontMetrics().height() * 2 / 3);

    m_page->setObjectName("page");
    // The browser would otherwise load a clicked link itself, past the history; now it only
    // reports the click.
    m_page->setOpenLinks(false);
    m_page->document()->setDocumentMargin(kPageMargin);
    m_page->document()->setIndentWidth(kPageMargin);

    // The layout comes first because it creates the Back and Forward actions that `GoTo` switches.
    LayOut();
    ConnectControls();
    FillList();
    m_page->setFocus();
}

QToolBar* CHelpViewer::CreateToolBar()
{
    auto* bar = new QToolBar;
    bar->setIconSize({18, 18});
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Neither button checks the range of the index: `GoTo` disables each at its end of the
    // history.
    m_back = bar->addAction(LoadIcon("back"), "Back", QKeySequence::Back, this, [this] { GoTo(m_historyIndex - 1); });
    m_forward = bar->addAction(LoadIcon("forward"), "Forward", QKeySequence::Forward, this,
                               [this] { GoTo(m_historyIndex + 1); });
    // The first page is the one with the lowest number, so at least one page must exist.
    bar->addAction(LoadIcon("help"), "Index", this, [this] { ShowPage(HelpPages().front().path); });
    return bar;
}

void CHelpViewer::LayOut()
{
    auto* side = new QWidget;
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins({});
    sideLayout->addWidget(m_search);
    sideLayout->addWidget(m_list);

    auto* splitter = new QSplitter;
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(side);
    splitter->addWidget(m_page);
    splitter->setStretchFactor(1, 1);
    // The list starts with 260 and the page with the other 620; when the window grows, the stretch
    // factor gives the page the gain.
    splitter->setSizes({kListWidth, kWindowSize.width() - kListWidth});

    auto* layout = new QVBoxLayout(this);
    // As the layout's menu bar, the tool bar spans the top of the window outside the layout's
    // margins.
    layout->setMenuBar(CreateToolBar());
    layout->addWidget(splitter);
    resize(kWindowSize);
}

void CHelpViewer::ConnectControls()
{
    // Runs at every keystroke, and leaves the page on show in place.
    connect(m_search, &QLineEdit::textChanged, this, [this] {
        FillList();
        HighlightSearchWords();
    });
    // Enter opens the best hit. While the contents are listed, the first item is a heading without
    // a path, so no page opens.
    connect(m_search, &QLineEdit::returnPressed, this, [this] { m_list->setCurrentItem(m_list->topLevelItem(0)); });
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this](const QTreeWidgetItem* item) {
        if (item && item->data(0, kPathRole).isValid())
            ShowPage(item->data(0, kPathRole).toString());
    });
    connect(m_page, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        // A link such as "goals.md" has no scheme and leads to a page of the program, wherever the
        // current page came from. Links with a scheme do nothing.
        if (url.isRelative())
            ShowPage(HelpPagePath(url.path()));
    });
    new QShortcut(QKeySequence::Find, this, [this] { StartSearch(); });
    new QShortcut(QKeySequence::Cancel, this, [this] { close(); });
}

void CHelpViewer::StandAside()
{
    // The window manager keeps a tool window above the window that it belongs to.
    setWindowFlags(Qt::Tool);
    // Without this there is no window handle yet, as the window has not been shown.
    create();
    if (const QWidget* owner = TopWindow())
        windowHandle()->setTransientParent(owner->windowHandle());
    // The list's parent is the side panel, so the search field disappears with it.
    m_list->parentWidget()->hide();
    const QRect screenArea = screen()->availableGeometry();
    // A quarter of the screen at most: 400 on a width of 1600, but 460 on 1920. The move below
    // needs the new height to centre the window.
    resize(std::min(kAsideWidth, screenArea.width() / 4), kWindowSize.height());
    move(screenArea.left(), screenArea.center().y() - height() / 2);
}

void CHelpViewer::Present(bool takeKeyboard)
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    // Has to be set before `show`, which is when it takes effect.
    setAttribute(Qt::WA_ShowWithoutActivating, !takeKeyboard);
    show();
    // Comes after `show`, since a window shown for the first time has no handle before.
    EscapeModalDialog();
    raise();
    if (takeKeyboard)
        activateWindow();
}

bool CHelpViewer::event(QEvent* event)
{
    // Sent when a modal dialog opens over the help. The answer waits for the event loop, and is
    // dropped if the viewer is gone by then.
    if (event->type() == QEvent::WindowBlocked)
        QTimer::singleShot(0, this, [this] { EscapeModalDialog(); });
    return QWidget::event(event);
}

// A modal dialog blocks every window but those that belong to it. Belonging to it as a window, not as a child widget,
// lets the help outlive the dialog.
void CHelpViewer::EscapeModalDialog()
{
    if (!windowHandle())
        return;
    QWindow* dialog = QGuiApplication::modalWindow();
    // The comparison keeps repeated calls under the same dialog from connecting again.
    if (dialog && dialog != windowHandle()->transientParent()) {
        // No event tells when it closes and the dialog beneath it blocks the help again.
        connect(dialog, &QWindow::visibleChanged, this, &CHelpViewer::EscapeModalDialog, Qt::QueuedConnection);
    }
    // Null when no modal dialog is left, which releases the help from the one that closed. If a
    // second dialog closes over a first, the queued call finds the first and ties the help to
    // that.
    windowHandle()->setTransientParent(dialog);
}

void CHelpViewer::StartSearch()
{
    m_search->setFocus();
    // With the old words selected, typing replaces them.
    m_search->selectAll();
}

QStringList CHelpViewer::SearchWords() const
{
    // Empty parts are dropped, so a field with only spaces counts as no search and brings back the
    // contents.
    return m_search->text().split(' ', Qt::SkipEmptyParts);
}

void CHelpViewer::FillList()
{
    // Clearing and refilling changes the current item, which would otherwise open pages while the
    // user types.
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    if (SearchWords().isEmpty())
        ListContents();
    else
        ListSearchResults();
    SelectCurrentPage();
}

void CHelpViewer::ListContents()
{
    std::map<QString, QTreeWidgetItem*> sections;
    for (const HelpPage& page : HelpPages()) {
        // A reference into the map, null for a new section, so that the assignment below is
        // remembered. The map only finds sections; their order in the list is that in which they
        // are added.
        QTreeWidgetItem*& section = sections[page.section];
        if (!section) {
            section = HeadingItem(page.section);
            m_list->addTopLevelItem(section);
        }
        section->addChild(PageItem(page));
    }
    // The user cannot expand items here, so pages would stay hidden without this.
    m_list->expandAll();
}

void CHelpViewer::ListSearchResults()
{
    for (const HelpPage* page : SearchHelp(SearchWords()))
        m_list->addTopLevelItem(PageItem(*page));
    if (m_list->topLevelItemCount() == 0)
        m_list->addTopLevelItem(HeadingItem("Nothing found"));
}

void CHelpViewer::SelectCurrentPage()
{
    // Otherwise the selection would call `ShowPage` and load the page a second time. Within
    // `FillList` the signals stay blocked afterwards, as a blocker restores the state it found.
    const QSignalBlocker blocker(m_list);
    QTreeWidgetItemIterator item(m_list, QTreeWidgetItemIterator::Selectable);
    while (*item && (*item)->data(0, kPathRole).toString() != CurrentPath())
        ++item;
    // Null when the list lacks the page, as with a search that does not hit it; then no item is
    // current.
    m_list->setCurrentItem(*item);
}

QString CHelpViewer::CurrentPath() const
{
    // An index outside the history gives an empty path.
    return m_history.value(m_historyIndex);
}

void CHelpViewer::ShowPage(const QString& path)
{
    if (path != CurrentPath()) {
        // Drops the pages ahead before adding the new one: with A, B, C and the index at 0,
        // showing D leaves A, D and the index at 1. Showing the current page again adds nothing,
        // but reloads it.
        m_history.resize(++m_historyIndex);
        m_history.append(path);
    }
    GoTo(m_historyIndex);
}

void CHelpViewer::GoTo(qsizetype historyIndex)
{
    m_historyIndex = historyIndex;
    m_back->setEnabled(m_historyIndex > 0);
    m_forward->setEnabled(m_historyIndex + 1 < m_history.size());

    // Replaces the whole document, so the spacing, table lines and marks below must be applied
    // anew each time, after this.
    m_page->setMarkdown(ReadHelpPage(CurrentPath()).markdown);
    SpaceParagraphs(*m_page->document());
    RuleTables(*m_page->document(), palette().color(QPalette::Mid));
    HighlightSearchWords();
    SelectCurrentPage();
}

void CHelpViewer::HighlightSearchWords()
{
    QTextCharFormat marked;
    marked.setBackground(QColor(255, 224, 120));
    marked.setForeground(Qt::black);

    const QTextDocument& document = *m_page->document();
    QList<QTextEdit::ExtraSelection> hits;
    for (const QString& word : SearchWords()) {
        // Each search goes on from the end of the last hit. It ignores case, as `SearchHelp` does,
        // but looks at the text as displayed rather than the Markdown.
        for (QTextCursor hit = document.find(word); !hit.isNull(); hit = document.find(word, hit))
            hits.append({hit, marked});
    }
    // Laid over the page without changing the document; an empty list removes the earlier marks.
    m_page->setExtraSelections(hits);
}
