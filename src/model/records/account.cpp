#include "model/records/account.h"

namespace {

constexpr std::size_t kCurrencySymbolLength = 6;
constexpr float kHighestAmount = 999999.875f;

const CAccountClass& OrUnknown(const CAccountClass* found)
{
    static const CAccountClass unknown("[unknown account class]");
    return found ? *found : unknown;
}

} // namespace

void CAccountClass::Serialize(CArchive& ar)
{
    CBaseName::Serialize(ar);
    ar(m_description);
}

void CAccountClass::Export(CExportWriter& out) const
{
    CBaseName::Export(out);
    out(m_description);
}

const CAccountClass& CAccountClassList::FindByIdOrUnknown(Id id) const
{
    return OrUnknown(FindById(id));
}

const CAccountClass& CAccountClassList::FindByNameOrUnknown(std::string_view name) const
{
    return OrUnknown(FindByName(name));
}

void CAccount::SetCurrencySymbol(std::string_view symbol)
{
    m_currencySymbol = Symbol(symbol.substr(0, kCurrencySymbolLength));
}

void CAccount::Serialize(CArchive& ar)
{
    CBaseDate::Serialize(ar);
    ar(m_classId, m_amount, m_currencyDigits, m_currencySymbol, m_description);
}

void CAccount::Export(CExportWriter& out) const
{
    CBaseDate::Export(out);
    // Taken from the raw bytes rather than the text, and one longer than the longest symbol, so up
    // to seven bytes are exported.
    const std::string paddedSymbol(m_currencySymbol.GetBytes().substr(0, kCurrencySymbolLength + 1));
    out(m_classId, m_amount, m_currencyDigits, paddedSymbol, m_description);
}

const CAccount& CAccountList::FindByIdOrUnknown(Id id) const
{
    static const CAccount unknown("[unknown account]");
    const CAccount* found = FindById(id);
    return found ? *found : unknown;
}

int CAccountList::CountOfClass(Id classId) const
{
    return CountIf([=](const CAccount& record) { return record.GetClassId() == classId; });
}

// Replaces any earlier selection, since records outside the limits are deselected.
int CAccountList::SelectByRange(CDate from, CDate to, AmountRange amounts)
{
    for (CAccount& record : *this)
        record.SetSelected(record.GetDate() >= from && record.GetDate() <= to && record.GetAmount() >= amounts.low &&
                           record.GetAmount() <= amounts.high);
    return CountSelected();
}

AmountRange CAccountList::GetAmountRange() const
{
    // Starts inverted so that the first ordinary amount replaces both ends: 20 and 5 give 5 to 20.
    // An empty list keeps the inverted range, which no amount can satisfy in `SelectByRange`.
    AmountRange range{kHighestAmount, 0.0f};
    for (const CAccount& record : *this) {
        range.low = std::min(range.low, record.GetAmount());
        range.high = std::max(range.high, record.GetAmount());
    }
    return range;
}
