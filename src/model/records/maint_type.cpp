/*
 * Stores and exports the service types, and answers list-wide questions about them. The archive
 * order is fixed, and later additions depend on the file version.
 */
#include "model/records/maint_type.h"

CMaintType::CMaintType(std::string name, Protection protection, MaintObjectType objectType)
    : CBaseName(std::move(name)), m_protected(protection == Protection::BuiltIn), m_objectType(objectType)
{}

void CMaintType::Serialize(CArchive& ar)
{
    CBaseName::Serialize(ar);
    ar(AsWord(m_protected), m_accountClassId, m_objectType);
    // Files before version 20 lack this value, and the member then keeps its default of true.
    if (ar.Version() >= 20)
        ar(AsWord(m_showDistance));
    if (ar.Version() >= 22)
        ar(m_description);
}

void CMaintType::Export(CExportWriter& out) const
{
    CBaseName::Export(out);
    out(AsWord(m_protected), AsWord(m_showDistance), m_accountClassId, m_objectType, m_description);
}

int CMaintTypeList::CountOfObjectType(MaintObjectType objectType) const
{
    return CountIf([objectType](const CMaintType& type) { return type.GetObjectType() == objectType; });
}

// A `classId` of 0 would match the types without a class, and touch and count them as well.
int CMaintTypeList::ClearAccountClass(Id classId)
{
    int count = 0;
    for (CMaintType& type : *this) {
        if (type.GetAccountClassId() != classId)
            continue;
        type.SetAccountClassId(0);
        type.Touch();
        ++count;
    }
    return count;
}
