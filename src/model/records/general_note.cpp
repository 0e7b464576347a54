/*
 * Reads, stores and exports notes about a day, each as its base part followed by text and type.
 */
#include "model/records/general_note.h"

void CGeneralNote::Serialize(CArchive& ar)
{
    CBaseDate::Serialize(ar);
    ar(m_text, m_type);
}

void CGeneralNote::Export(CExportWriter& out) const
{
    CBaseDate::Export(out);
    out(m_text, m_type);
}

void CGeneralNoteList::Export(CExportWriter& out) const
{
    out.Count(size());
    ExportHeader(out);
    for (const CGeneralNote& note : *this)
        out(note);
}
