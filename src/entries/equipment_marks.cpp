/*
 * Keeps the user's marks on the candidates as a set of ids, and makes room within a type when
 * another one is marked. The diary is only referred to and must outlive the object.
 */
#include "entries/equipment_marks.h"

CEquipmentMarks::CEquipmentMarks(const CDiary& diary, std::vector<Id> candidates)
    : m_diary(diary), m_candidates(std::move(candidates))
{}

// Both lookups are dereferenced unchecked, so the candidate and its type must be in the diary.
const CEquipmentType& CEquipmentMarks::GetTypeOf(Id candidate) const
{
    return *m_diary.equipmentTypes.FindById(m_diary.equipment.FindById(candidate)->GetTypeId());
}

std::vector<Id> CEquipmentMarks::GetMarked() const
{
    std::vector<Id> marked = m_candidates;
    std::erase_if(marked, [this](Id id) { return !IsMarked(id); });
    return marked;
}

void CEquipmentMarks::Toggle(Id candidate)
{
    if (m_marked.erase(candidate) == 0)
        m_marked.insert(candidate);
    // The count starts with the type's usage and adds the other marks in candidate order, so
    // earlier ones stay. With a maximum of 2, no usage and A and B marked, marking C keeps A at 1
    // and drops B at 2.
    const CEquipmentType& type = GetTypeOf(candidate);
    int count = type.GetUsageCount();
    // GetMarked returns a copy, so erasing marks does not disturb the loop.
    for (const Id other : GetMarked())
        if (other != candidate && GetTypeOf(other) == type && ++count >= type.GetMaxAttached())
            m_marked.erase(other);
}
