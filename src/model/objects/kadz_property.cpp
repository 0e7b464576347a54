/*
 * Decides whether an entry field is switched off when several chosen objects have a say. SetObject
 * keeps one voice per kind, sorted as it is inserted, and IsDataDisabled walks them until one has
 * an opinion.
 */
#include "model/objects/kadz_property.h"

#include "model/counted_array.h"
#include "model/objects/kadz_object.h"

namespace {

/// Settles a tie of priorities: the lower wins.
int GetPrecedence(ObjectKind kind)
{
    switch (kind) {
    case ObjectKind::Bike:
    case ObjectKind::Shoe:
    case ObjectKind::Ski: return 1;
    case ObjectKind::Trail: return 2;
    case ObjectKind::TrainingType: return 3;
    case ObjectKind::Rating: return 4;
    case ObjectKind::RoadCondition: return 5;
    default: return 6;
    }
}

} // namespace

void CKadzProperty::Serialize(CArchive& ar)
{
    ar(m_priority);
    SerializeCounted(ar, m_flags);
}

bool CKadzPropertyList::Voice::Outranks(const Voice& other) const
{
    // Lower numbers win: a trail (2, 2) outranks a bike (3, 1), but at equal priority the bike
    // comes first.
    return std::pair(property.GetPriority(), GetPrecedence(kind)) <
           std::pair(other.property.GetPriority(), GetPrecedence(other.kind));
}

void CKadzPropertyList::SetObject(const CKadzObject* object, ObjectKind kind)
{
    RemoveKind(kind);
    if (!object)
        return;
    const Voice voice{kind, object->GetProperty()};
    // The upper bound puts a voice behind its equals, so a full tie goes to the one set earlier.
    m_voices.insert(std::ranges::upper_bound(m_voices, voice, &Voice::Outranks), voice);
}

bool CKadzPropertyList::RemoveKind(ObjectKind kind)
{
    return std::erase_if(m_voices, [kind](const Voice& voice) { return voice.kind == kind; }) > 0;
}

bool CKadzPropertyList::IsDataDisabled(EntryData data) const
{
    // Keep is an opinion too and ends the search, even if a later voice says Disable.
    for (const Voice& voice : m_voices)
        if (const PropertyFlag flag = voice.property.GetFlag(data); flag != PropertyFlag::NoOpinion)
            return flag != PropertyFlag::Keep;
    return false;
}
