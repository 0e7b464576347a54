/*
 * Passes the base part through the archive before the values added here.
 */
#include "model/settings/report_style.h"

void CReportStyle::Serialize(CArchive& ar)
{
    CBaseName::Serialize(ar);
    ar(m_layout, m_flags);
}

void CReportStyleList::Serialize(CArchive& ar)
{
    CBaseNameList::Serialize(ar);
    ar(m_listValue);
}
