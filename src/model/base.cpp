/*
 * Stores, exports and compares what records have in common: stamp, id, selection, name and date.
 * Each Serialize and Export runs its base class first and then adds its own fields, so the order
 * of the calls is the order in the output. To compare records of any class, HoldsTheSameAs stores
 * both and compares the bytes.
 */
#include "model/base.h"

#include "util/date_style.h"
#include "util/text.h"

#include <algorithm>

namespace {

constexpr std::uint16_t kRecordExportTag = 4706;
constexpr std::size_t kMaxDateTextLength = 19;

/// What the record stores beyond its stamp, id and selection.
Bytes StoredContent(const CBase& record)
{
    // Measured once on a bare record. This relies on the CBase part taking equally many bytes in
    // every record, so a field of varying length there would break the cut below.
    static const std::size_t stampSize = [] {
        CBase bare;
        CArchive ar = CArchive::ForStoring();
        bare.Serialize(ar);
        return ar.TakeBytes().size();
    }();
    CArchive ar = CArchive::ForStoring();
    const_cast<CBase&>(record).Serialize(ar); // NOLINT(cppcoreguidelines-pro-type-const-cast): storing only reads
    Bytes bytes = ar.TakeBytes();
    bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(stampSize, bytes.size())));
    return bytes;
}

} // namespace

void CRevision::Touch()
{
    m_modified = CDate::Today();
    ++m_revision;
}

void CRevision::Serialize(CArchive& ar)
{
    ar(m_created, m_modified, m_revision);
}

void CRevision::Export(CExportWriter& out) const
{
    out(m_created, m_modified, m_revision);
}

CBase& CBase::operator=(const CBase& other)
{
    // The id is left out on purpose: the target keeps its own place among the records that refer
    // to it.
    m_selected = other.m_selected;
    return *this;
}

bool CBase::IsSameObject(const CBase& other) const
{
    return HoldsTheSameAs(other);
}

bool CBase::HoldsTheSameAs(const CBase& other) const
{
    // The cheap comparisons come first, so both records are stored only if id and creation date
    // agree.
    return m_id == other.m_id && GetCreatedDate() == other.GetCreatedDate() &&
           StoredContent(*this) == StoredContent(other);
}

void CBase::Serialize(CArchive& ar)
{
    CRevision::Serialize(ar);
    ar(m_id, m_selected);
}

void CBase::Export(CExportWriter& out) const
{
    CRevision::Export(out);
    out(kRecordExportTag, m_id, m_selected);
}

bool CBaseName::IsSameObject(const CBase& other) const
{
    // Gives null for a record without a name, which then counts as a different object.
    const auto* named = dynamic_cast<const CBaseName*>(&other);
    return named && GetId() == other.GetId() && GetCreatedDate() == other.GetCreatedDate() && m_name == named->m_name;
}

void CBaseName::Serialize(CArchive& ar)
{
    CBase::Serialize(ar);
    ar(m_name);
}

void CBaseName::Export(CExportWriter& out) const
{
    CBase::Export(out);
    out(m_name);
}

std::string CBaseDate::GetDateText() const
{
    return Cut(m_date.Format(DateStyle().GetDateFormat()), kMaxDateTextLength);
}

void CBaseDate::Serialize(CArchive& ar)
{
    CBase::Serialize(ar);
    ar(m_date);
}

void CBaseDate::Export(CExportWriter& out) const
{
    CBase::Export(out);
    out(m_date);
}
