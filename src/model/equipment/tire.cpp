/*
 * Stores and exports tires, and resolves an id to its record or to a shared placeholder, so a
 * caller gets a usable reference either way.
 */
#include "model/equipment/tire.h"

const CTireType& CTireTypeList::FindByIdOrUnknown(Id id) const
{
    // Static, so the reference returned outlives the call.
    static const CTireType unknown("unknown tiretype");
    const CTireType* type = FindById(id);
    return type ? *type : unknown;
}

void CTire::Serialize(CArchive& ar)
{
    CBaseName::Serialize(ar);
    ar(m_tireTypeId, m_information, m_disabled);
}

void CTire::Export(CExportWriter& out) const
{
    CBaseName::Export(out);
    out(m_tireTypeId, m_information, m_disabled);
}

const CTire& CTireList::FindByIdOrUnknown(Id id) const
{
    static const CTire unknown("unknown tire");
    const CTire* tire = FindById(id);
    return tire ? *tire : unknown;
}
