/*
 * Builds the menus, toolbar and popups of the main window from one table of commands. Each command
 * gets a single QAction that the bars share, so enabling it once in Update shows everywhere, and
 * triggering it hands its id to the runCommand source. There are two sets of menus, with and
 * without a document, and Update swaps them in the menu bar. Recent files and windows are listed
 * afresh whenever their menu opens.
 */
#include "app/frame/command_bars.h"

#include "ui/icons.h"
#include "ui/qt_text.h"

#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace {

using enum CommandId;

// Drops what follows a tab in the text and lets a temporary QAction strip the mnemonic and dots,
// so "&Open...\tCtrl+O" with that shortcut gives "Open (Ctrl+O)".
QString ToolTipOf(const Command& command, const QKeySequence& shortcut)
{
    const QString name = QAction(ToQt(command.text).section(u'\t', 0, 0)).toolTip();
    return shortcut.isEmpty() ? name : name + " (" + shortcut.toString(QKeySequence::NativeText) + ")";
}

QAction* MakeSeparator(QWidget& bar)
{
    auto* separator = new QAction(&bar);
    separator->setSeparator(true);
    return separator;
}

QMenu& SubmenuOf(QMenu& menu, const QString& title)
{
    // Only the last entry is compared, so groups of one submenu must follow each other in the
    // table, or a second submenu of the same title appears.
    const bool isOpen = !menu.isEmpty() && menu.actions().constLast()->text() == title;
    return isOpen ? *QMenu::menuInAction(menu.actions().constLast()) : *menu.addMenu(title);
}

/// Has the menu show the items of the moment each time it opens: before the action, or for none at its end.
void AddListing(QMenu& menu, QAction* before, const CCommandBars::Listing& listing)
{
    QAction* end = MakeSeparator(menu);
    // The items go between this separator and the end one. With nothing to list the two are
    // adjacent, and QMenu by default collapses them into one.
    menu.insertSeparator(before);
    menu.insertAction(before, end);
    // Owns the listed actions, so that clearing its children leaves the menu's fixed actions
    // alone. They live until the next opening, since a chosen action still has to run after the
    // menu has closed.
    auto* items = new QObject(&menu);
    QObject::connect(&menu, &QMenu::aboutToShow, items, [&menu, end, items, listing] {
        qDeleteAll(items->findChildren<QAction*>());
        int number = 0;
        for (CCommandBars::ListedItem& item : listing()) {
            // Doubling an ampersand shows it as a character instead of making a mnemonic: "A&B" as
            // first item becomes "&1 A&&B".
            auto* action = new QAction("&" + QString::number(++number) + " " + item.text.replace("&", "&&"), items);
            action->setStatusTip(item.prompt);
            action->setCheckable(item.checked);
            action->setChecked(item.checked);
            QObject::connect(action, &QAction::triggered, item.run);
            menu.insertAction(end, action);
        }
    });
}

} // namespace

CCommandBars::CCommandBars(QMainWindow& window, Sources sources) : m_window(window), m_sources(std::move(sources))
{
    // The actions come first, because the menus and the toolbar look them up by id.
    for (const CommandGroup& group : CommandTable())
        for (const Command& command : group.commands)
            AddAction(command);
    m_menusWithoutDocument = MakeMenusWithoutDocument();
    m_toolbar = MakeToolbar();
}

std::unique_ptr<QMenu> CCommandBars::MakePopup(const std::vector<PopupItem>& items) const
{
    auto popup = std::make_unique<QMenu>(&m_window);
    for (const PopupItem& item : items) {
        QAction& command = GetAction(item.id);
        QAction* action = popup->addAction(command.icon(), item.text ? ToQt(item.text) : command.text());
        action->setStatusTip(command.statusTip());
        action->setData(command.data());
        action->setEnabled(command.isEnabled());
        // The popup has actions of its own, so that their text can differ, and passes a click on
        // to the shared one. The enabled state is copied when the popup is made and does not
        // follow later updates.
        QObject::connect(action, &QAction::triggered, &command, &QAction::trigger);
    }
    // Only the menus of a menu bar find their way to the status bar.
    QStatusBar* status = m_window.statusBar();
    QObject::connect(popup.get(), &QMenu::hovered, [status](QAction* item) { status->showMessage(item->statusTip()); });
    QObject::connect(popup.get(), &QMenu::aboutToHide, status, &QStatusBar::clearMessage);
    return popup;
}

void CCommandBars::Update(const CommandTarget& target, const CommandState& state)
{
    // A window that never shows a diary needs none of the menus of one.
    if (target.doc && m_documentMenus.empty())
        m_documentMenus = MakeDocumentMenus();
    ShowMenus(target.doc ? m_documentMenus : m_menusWithoutDocument);
    // A disabled action also ignores its shortcut. The rule is asked only if the handler can run
    // on the target.
    for (const CommandGroup& group : CommandTable())
        for (const Command& command : group.commands)
            GetAction(command.id).setEnabled(command.handler.CanRunOn(target) && command.rule(state));
}

void CCommandBars::AddAction(const Command& command)
{
    auto* action = new QAction(ToQt(command.text), &m_window);
    if (*command.icon)
        action->setIcon(LoadIcon(command.icon));
    action->setShortcut(QKeySequence(command.shortcut));
    action->setStatusTip(ToQt(command.prompt));
    // Needs the shortcut set above, which it reads back from the action.
    action->setToolTip(ToolTipOf(command, action->shortcut()));
    action->setData(static_cast<int>(command.id));
    QObject::connect(action, &QAction::triggered, [this, id = command.id] { m_sources.runCommand(id); });
    // Lets the shortcut work even while no shown menu or toolbar holds the action.
    m_window.addAction(action);
    m_actions[command.id] = action;
}

CCommandBars::Menus CCommandBars::MakeDocumentMenus() const
{
    Menus menus;
    for (const CommandGroup& group : CommandTable()) {
        if (group.menu.empty())
            continue;
        // Neighbouring groups with the same menu title share one menu; the order of the table is
        // the order of the menus.
        if (menus.empty() || menus.back()->title() != ToQt(group.menu))
            menus.push_back(MakeMenu(group.menu));
        QMenu& menu = group.submenu.empty() ? *menus.back() : SubmenuOf(*menus.back(), ToQt(group.submenu));
        if (!menu.isEmpty())
            menu.addSeparator();
        for (const Command& command : group.commands)
            menu.addAction(&GetAction(command.id));
    }

    // Runs after all groups are in, as the menus are recognised by the Exit and NewWindow actions
    // they contain. Recent files go before Exit, windows at the end.
    for (QMenu* menu : menus) {
        if (menu->actions().contains(&GetAction(Exit)))
            AddListing(*menu, &GetAction(Exit), m_sources.recentFiles);
        if (menu->actions().contains(&GetAction(NewWindow)))
            AddListing(*menu, nullptr, m_sources.windows);
    }
    return menus;
}

CCommandBars::Menus CCommandBars::MakeMenusWithoutDocument() const
{
    QMenu* file = MakeMenu("&File", {{FileNew, FileOpen}, {Exit}});
    AddListing(*file, &GetAction(Exit), m_sources.recentFiles);
    return {file, MakeMenu("&View", {{Toolbar, StatusBar}}),
            MakeMenu("&Setup", {{SetViewEditor, SetReportFiles, SetDateFormat}}),
            MakeMenu("&Help", {{HelpIndex, HelpSearch, UsingHelp, Faq}, {About}})};
}

QMenu* CCommandBars::MakeMenu(std::string_view title, std::initializer_list<Ids> groups) const
{
    auto* menu = new QMenu(ToQt(title), &m_window);
    AddGroups(*menu, groups);
    return menu;
}

QToolBar* CCommandBars::MakeToolbar() const
{
    QToolBar* toolbar = m_window.addToolBar("Toolbar");
    toolbar->setMovable(false);
    // Otherwise the main window's own context menu would offer to hide the toolbar.
    toolbar->toggleViewAction()->setVisible(false);
    AddGroups(*toolbar, {{FileNew, FileOpen, FileSave},
                         {TrainingEntries, AddBikeEntry, Events, GeneralNotes, MaintenanceLog, FitnessEntries},
                         {SelectEntries},
                         {Objects, Wheels, Tires, Equipments, DefineGoals},
                         {MaintenanceScheduling, Attachments, EquipmentAttachments},
                         {AccountBrowser, AddAccountRecords},
                         {PreviousMonth, NextMonth},
                         {Faq, About, ContextHelp}});
    return toolbar;
}

void CCommandBars::AddGroups(QWidget& bar, std::initializer_list<Ids> groups) const
{
    for (const Ids group : groups) {
        // Separators stand only between groups, so a bar that is still empty gets none.
        if (!bar.actions().isEmpty())
            bar.addAction(MakeSeparator(bar));
        for (const CommandId id : group)
            bar.addAction(&GetAction(id));
    }
}

void CCommandBars::ShowMenus(const Menus& menus)
{
    // The sets are told apart by address, so callers must pass the member lists, not copies.
    if (std::exchange(m_shownMenus, &menus) == &menus)
        return;
    // A bar on the screen measures all its titles again for each menu that it loses or gains.
    QMenuBar& bar = *m_window.menuBar();
    const bool isShown = bar.isVisible();
    if (isShown)
        bar.hide();
    // Only detaches the menus, which belong to the window and can be shown again later.
    bar.clear();
    for (QMenu* menu : menus)
        bar.addMenu(menu);
    if (isShown)
        bar.show();
}
