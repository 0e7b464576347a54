#include "model/selection_guard.h"

CSelectionGuard::CSelectionGuard(CDiary& diary) : m_diary(diary)
{
    for (const Sport sport : kSports) {
        m_selected[sport] = diary.Entries(sport).CollectSelectedIds();
        m_currentGroups[sport] = diary.selectGroups.GetCurrentGroupId(sport);
    }
}

CSelectionGuard::~CSelectionGuard()
{
    for (const Sport sport : kSports) {
        m_diary.Entries(sport).SelectByIds(m_selected[sport]);
        m_diary.selectGroups.SetCurrentGroupId(sport, m_currentGroups[sport]);
    }
}
