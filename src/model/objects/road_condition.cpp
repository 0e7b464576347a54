/*
 * Sends the surface fields through one shared template, so that loading, saving and exporting
 * handle them in the same order after the base object's.
 */
#include "model/objects/road_condition.h"

template <class Self, class Stream>
void CRoadCondition::TransferFields(Self& self, Stream& stream)
{
    stream(self.m_asphalt, self.m_gravel, self.m_rock, self.m_dirt, self.m_surfaceFactor);
}

void CRoadCondition::Serialize(CArchive& ar)
{
    CKadzObject::Serialize(ar);
    TransferFields(*this, ar);
}

void CRoadCondition::Export(CExportWriter& out) const
{
    CKadzObject::Export(out);
    TransferFields(*this, out);
}
