/*
 * Keeps the diary owner's data, with the birth date as separate parts in which a year of 0 means
 * unknown. The text forms go through the date forms, so that rule is kept in one place.
 */
#include "model/settings/personal.h"

#include "util/date_text.h"

CDate CPersonal::GetBirthDate() const
{
    return m_birth.year > 0 ? CDate(m_birth) : CDate();
}

void CPersonal::SetBirthDate(CDate date)
{
    m_birth = date.IsSet() ? date.Split() : DateParts();
}

std::string CPersonal::GetBirthDateText() const
{
    return FormatDateForField(GetBirthDate());
}

void CPersonal::SetBirthDateText(std::string_view text)
{
    SetBirthDate(ParseDate(text).value_or(CDate()));
}

std::optional<int> CPersonal::GetAge() const
{
    // Only the years are subtracted: someone born in December 1990 counts as 30 from January 2020
    // on.
    return m_birth.year > 0 ? std::optional(CDate::Today().GetYear() - m_birth.year) : std::nullopt;
}

void CPersonal::Serialize(CArchive& ar)
{
    CRevision::Serialize(ar);
    ar(m_name, m_address, m_phone);
    ar(AsSignedWord(m_birth.year), AsSignedWord(m_birth.month), AsSignedWord(m_birth.day), AsWord(m_male), m_email);
}

void CPersonal::Export(CExportWriter& out) const
{
    CRevision::Export(out);
    out(m_name, m_address, m_email, m_phone);
    out(AsSignedWord(m_birth.day), AsSignedWord(m_birth.month), AsSignedWord(m_birth.year), AsWord(m_male));
}
