#pragma once

#include "model/base.h"

#include <optional>

/// The owner of a diary.
class CPersonal : public CRevision
{
public:
    using Address = std::array<std::string, 3>;

    const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const Address& GetAddress() const { return m_address; }
    void SetAddress(Address lines) { m_address = std::move(lines); }
    const std::string& GetEmail() const { return m_email; }
    void SetEmail(std::string email) { m_email = std::move(email); }
    const std::string& GetPhone() const { return m_phone; }
    void SetPhone(std::string phone) { m_phone = std::move(phone); }

    bool IsMale() const { return m_male; }
    void SetMale() { m_male = true; }
    void SetFemale() { m_male = false; }

    /// A missing date when it is not known.
    CDate GetBirthDate() const;
    void SetBirthDate(CDate date);
    /// As a field shows it; empty when it is not known.
    std::string GetBirthDateText() const;
    /// A text that is no date makes it unknown.
    void SetBirthDateText(std::string_view text);
    /// The age reached in this year; unknown without a birth date.
    std::optional<int> GetAge() const;

    void Serialize(CArchive& ar) override;
    void Export(CExportWriter& out) const override;

private:
    std::string m_name;
    Address m_address;
    std::string m_email;
    std::string m_phone;
    DateParts m_birth; ///< All 0 when it is not known.
    bool m_male = true;
};
