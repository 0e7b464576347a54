/*
 * The constructor records the selected entries by id, not by position; the destructor restores
 * them and then the current groups, unless `Dismiss` was called.
 */
#include "model/selection_guard.h"

CSelectionGuard::CSelectionGuard(CDiary& diary)
    : m_diary(diary), m_currentGroups(diary.selectGroups.SaveCurrentGroups())
{
    for (const Sport sport : kSports)
        m_selected[sport] = diary.Entries(sport).CollectSelectedIds();
}

CSelectionGuard::~CSelectionGuard()
{
    if (m_dismissed)
        return;
    for (const Sport sport : kSports)
        m_diary.Entries(sport).SelectByIds(m_selected[sport]);
    m_diary.selectGroups.RestoreCurrentGroups(m_currentGroups);
}
