#pragma once

#include "app/commands/command.h"

#include <QMainWindow>

#include <map>
#include <memory>

/// A command in a popup menu, under its own text unless another is given.
struct PopupItem
{
    CommandId id;
    const char* text = nullptr;
};

/// The menus, the toolbar and the shortcuts of a window, built from the command table.
class CCommandBars
{
public:
    /// A numbered menu item that comes and goes: a recent file, an open window.
    struct ListedItem
    {
        QString text;
        QString prompt;
        std::function<void()> run;
        bool checked = false;
    };
    using Listing = std::function<std::vector<ListedItem>()>;

    struct Sources
    {
        std::function<void(CommandId)> runCommand;
        Listing recentFiles;
        Listing windows;
    };

    CCommandBars(QMainWindow& window, Sources sources);

    QAction& GetAction(CommandId id) const { return *m_actions.at(id); }
    QToolBar& GetToolbar() const { return *m_toolbar; }
    std::unique_ptr<QMenu> MakePopup(const std::vector<PopupItem>& items) const;

    /// Shows the menus that go with the state, and enables what can run.
    void Update(const CommandTarget& target, const CommandState& state);

private:
    using Menus = std::vector<QMenu*>;
    using Ids = std::initializer_list<CommandId>;

    void AddAction(const Command& command);
    Menus MakeDocumentMenus() const;
    Menus MakeMenusWithoutDocument() const;
    QMenu* MakeMenu(std::string_view title, std::initializer_list<Ids> groups = {}) const;
    QToolBar* MakeToolbar() const;
    void AddGroups(QWidget& bar, std::initializer_list<Ids> groups) const;
    void ShowMenus(const Menus& menus);

    QMainWindow& m_window;
    Sources m_sources;
    std::map<CommandId, QAction*> m_actions;
    Menus m_documentMenus;
    Menus m_menusWithoutDocument;
    const Menus* m_shownMenus = nullptr;
    QToolBar* m_toolbar = nullptr;
};
