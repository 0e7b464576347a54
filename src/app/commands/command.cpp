/*
 * Runs a command's handler unless it lacks the document it needs, and finds a command by its id,
 * throwing when the table has none.
 */
#include "app/commands/command.h"

void CCommandHandler::Run(const CommandTarget& target) const
{
    if (CanRunOn(target))
        m_run(target);
}

const Command& FindCommand(CommandId id)
{
    for (const CommandGroup& group : CommandTable())
        for (const Command& command : group.commands)
            if (command.id == id)
                return command;
    throw std::logic_error("a command is missing from the table");
}
