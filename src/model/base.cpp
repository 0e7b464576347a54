#include "model/base.h"

#include "util/date_style.h"
#include "util/text.h"

namespace {

constexpr std::uint16_t kRecordExportTag = 4706;
constexpr std::size_t kMaxDateTextLength = 19;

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
    m_selected = other.m_selected;
    return *this;
}

bool CBase::IsSameObject(const CBase& other) const
{
    return m_id == other.m_id && GetCreatedDate() == other.GetCreatedDate();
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
