#pragma once

#include "model/fixed_text.h"
#include "model/record_list.h"

/// A heading of the cost book. The selected classes are the filter of the browser and the report.
class CAccountClass : public CBaseName
{
public:
    static constexpr std::string_view kClassName = "CAccountClass";

    using CBaseName::CBaseName;

    const std::string& GetDescription() const { return m_description; }
    void SetDescription(std::string description) { m_description = std::move(description); }

    void Serialize(CArchive& ar) override;
    void Export(CExportWriter& out) const override;

private:
    std::string m_description;
};

class CAccountClassList : public CRecordList<CAccountClass, CBaseNameList>
{
public:
    /// For a class that is not there, a stand-in with id 0 that still has a name to show.
    const CAccountClass& FindByIdOrUnknown(Id id) const;
    const CAccountClass& FindByNameOrUnknown(std::string_view name) const;
};

/// A booking in the cost book. It keeps the currency that was in use when it was made.
class CAccount : public CBaseDate
{
public:
    static constexpr std::string_view kClassName = "CAccount";

    CAccount() = default;
    explicit CAccount(std::string description) : m_description(std::move(description)) {}

    Id GetClassId() const { return m_classId; }
    void SetClassId(Id id) { m_classId = id; }
    float GetAmount() const { return m_amount; }
    void SetAmount(float amount) { m_amount = amount; }
    /// The number of decimals of the amount.
    int GetCurrencyDigits() const { return m_currencyDigits; }
    void SetCurrencyDigits(int digits) { m_currencyDigits = static_cast<std::uint16_t>(digits); }
    std::string GetCurrencySymbol() const { return m_currencySymbol.GetText(); }
    /// Keeps the first six characters.
    void SetCurrencySymbol(std::string_view symbol);
    const std::string& GetDescription() const { return m_description; }
    void SetDescription(std::string description) { m_description = std::move(description); }

    void Serialize(CArchive& ar) override;
    void Export(CExportWriter& out) const override;

private:
    using Symbol = CFixedText<8>;

    Id m_classId = 0;
    float m_amount = 0.0f;
    std::uint16_t m_currencyDigits = 0;
    Symbol m_currencySymbol;
    std::string m_description;
};

struct AmountRange
{
    float low = 0.0f;
    float high = 0.0f;
};

class CAccountList : public CRecordList<CAccount, CBaseDateList>
{
public:
    /// For a record that is not there, a stand-in with id 0 that still has a description to show.
    const CAccount& FindByIdOrUnknown(Id id) const;
    int CountOfClass(Id classId) const;
    /// Selects exactly the records within the dates and the amounts, limits included, and returns their number.
    int SelectByRange(CDate from, CDate to, AmountRange amounts);
    /// The lowest and the highest amount, but with `low` at most 999999.875 and `high` at least 0.
    AmountRange GetAmountRange() const;
};
