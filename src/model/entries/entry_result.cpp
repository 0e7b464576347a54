/*
 * Stores and exports a race result, base part first.
 */
#include "model/entries/entry_result.h"

void CEntryResult::Serialize(CArchive& ar)
{
    CRevision::Serialize(ar);
    ar(AsWord(m_starters), AsWord(m_finishers), AsWord(m_position), m_winningTime);
    // Older files lack the flag; loading one leaves the member as it was.
    if (ar.Version() >= 22)
        ar(m_droppedOut);
}

void CEntryResult::Export(CExportWriter& out) const
{
    CRevision::Export(out);
    out(AsWord(m_starters), AsWord(m_finishers), AsWord(m_position), m_winningTime, m_droppedOut);
}
