/*
 * Implements what all diary objects share: their stored fields, and the default object that a list
 * offers for new entries. Derived classes call Serialize and Export here before handling their own
 * fields, so the order here fixes the start of each object's record. A list without sports keeps
 * one default, repeated in every sport's slot; otherwise each sport has its own.
 */
#include "model/objects/kadz_object.h"

#include "model/counted_array.h"
#include "util/string_table.h"

namespace {

constexpr int kLastVersionWithGap = 20;
constexpr std::size_t kGapSize = 8;

} // namespace

CKadzObject::CKadzObject(ObjectKind kind, Sport sport, std::string name)
    : CBaseName(std::move(name)), m_sport(IsSport(sport) ? sport : Sport::Bicycle), m_kind(kind)
{}

std::string CKadzObject::GetKindName() const
{
    const std::string plural = ListItem(TextList::ObjectKinds, m_kind);
    // Drops the last letter, "Bikes" giving "Bike", so each plural in the table must be its
    // singular plus one character.
    return plural.substr(0, plural.size() - 1);
}

void CKadzObject::Serialize(CArchive& ar)
{
    CBaseName::Serialize(ar);
    ar(m_attributes);
    if (ar.Version() >= kPropertyVersion)
        ar(m_property);
    ar(m_description);
    // Version 20 is the overlap: it has both the property and the gap. Version 19 has only the
    // gap, version 21 only the property.
    if (ar.Version() <= kLastVersionWithGap)
        ar.Reserved(kGapSize);
    ar(m_sport, m_attachedFile);
    ar.Require(IsSport(m_sport));
}

void CKadzObject::Export(CExportWriter& out) const
{
    CBaseName::Export(out);
    out(m_kind, m_sport, m_description, m_attachedFile, m_attributes, m_property);
}

CKadzObjectList::CKadzObjectList(std::string itemName, std::vector<Sport> sports)
    : m_itemName(std::move(itemName)), m_sports(std::move(sports))
{}

bool CKadzObjectList::AppliesToSport(Sport sport) const
{
    return std::ranges::find(m_sports, sport) != m_sports.end();
}

int CKadzObjectList::CountBySport(Sport sport) const
{
    return CountIf([sport](const CKadzObject& object) { return object.GetSport() == sport; });
}

Id CKadzObjectList::GetDefaultId(Sport sport) const
{
    // Any slot would do, as SetDefaultId fills them all; the sport passed in is ignored.
    if (HasOneDefaultForAll())
        return m_defaultIds[Sport::Bicycle];
    return IsSport(sport) ? m_defaultIds[sport] : 0;
}

void CKadzObjectList::SetDefaultId(Sport sport, Id id)
{
    // With a shared default, even Sport::None sets it. Otherwise a value that is no sport changes
    // nothing.
    if (HasOneDefaultForAll())
        m_defaultIds.values.fill(id);
    else if (IsSport(sport))
        m_defaultIds[sport] = id;
}

bool CKadzObjectList::HasDefault(Sport sport) const
{
    return HasOneDefaultForAll() ? m_defaultIds != PerSport<Id>{} : GetDefaultId(sport) != 0;
}

void CKadzObjectList::Serialize(CArchive& ar)
{
    CBaseNameList::Serialize(ar);
    SerializeCounted(ar, m_defaultIds.values);
}

void CKadzObjectList::ExportHeader(CExportWriter& out) const
{
    CBaseNameList::ExportHeader(out);
    out.Array(m_defaultIds.values);
}
