#pragma once

#include "app/commands/command_id.h"
#include "ui/help/help.h"

#include <functional>
#include <vector>

class CKadzApp;
class CKadzDoc;
class CKadzView;
class CMainFrame;
struct CommandState;

/// What a command can act on. The document and the view are the active ones, and null while none is open.
struct CommandTarget
{
    CKadzApp& app;
    CMainFrame& frame;
    CKadzDoc* doc = nullptr;
    CKadzView* view = nullptr;
};

/// A member function of the document, the view, the main frame or the application, or any callable that takes a
/// reference to one of these.
class CCommandHandler
{
public:
    template <class Callable>
    CCommandHandler(Callable callable) requires(!std::is_same_v<Callable, CCommandHandler>)
    {
        if constexpr (std::is_invocable_v<Callable, CKadzApp&>) {
            m_run = [callable](const CommandTarget& target) { std::invoke(callable, target.app); };
        } else if constexpr (std::is_invocable_v<Callable, CMainFrame&>) {
            m_run = [callable](const CommandTarget& target) { std::invoke(callable, target.frame); };
        } else if constexpr (std::is_invocable_v<Callable, CKadzDoc&>) {
            m_run = [callable](const CommandTarget& target) { std::invoke(callable, *target.doc); };
            m_needsDocument = true;
        } else {
            m_run = [callable](const CommandTarget& target) { std::invoke(callable, *target.view); };
            m_needsDocument = true;
        }
    }

    bool CanRunOn(const CommandTarget& target) const { return target.doc || !m_needsDocument; }
    /// Does nothing unless it can run on the target.
    void Run(const CommandTarget& target) const;

private:
    std::function<void(const CommandTarget&)> m_run;
    bool m_needsDocument = false;
};

struct Command
{
    CommandId id;
    const char* text; ///< With its mnemonic. What follows a tab is a label only; the shortcut labels itself.
    const char* prompt;
    bool (*rule)(const CommandState&);
    CCommandHandler handler;
    HelpTopic help;
    const char* icon = "";
    const char* shortcut = "";
};

/// Commands that stand together in a menu, between two separators.
struct CommandGroup
{
    std::string_view menu; ///< Empty for those that only a key, the toolbar or a popup offers.
    std::string_view submenu;
    std::vector<Command> commands;
};

/// Every command, in the order of the menus that show while a document is open.
const std::vector<CommandGroup>& CommandTable();
const Command& FindCommand(CommandId id);
