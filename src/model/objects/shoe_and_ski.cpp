/*
 * Handles brand, model and size once for shoes and skis alike.
 */
#include "model/objects/shoe_and_ski.h"

void CFootGear::Serialize(CArchive& ar)
{
    CKadzObject::Serialize(ar);
    ar(m_brand, m_model, m_size);
}

void CFootGear::Export(CExportWriter& out) const
{
    CKadzObject::Export(out);
    out(m_brand, m_model, m_size);
}
