/*
 * Runs a field's change handlers in the order of their registration.
 */
#include "ui/dialog/field.h"

#include "ui/desktop.h"

void CField::NotifyChange() const
{
    for (const Handler& handler : m_changeHandlers)
        RunUserAction(handler);
}
