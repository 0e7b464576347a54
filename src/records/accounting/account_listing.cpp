#include "records/accounting/account_listing.h"

#include "util/number_text.h"

CAccountListing::CAccountListing(const CDiary& diary, DateOrder order, Filters filters)
    : m_diary(diary), m_rowNumbers(std::numeric_limits<Id>::max() + 1)
{
    double total = 0.0;
    const CAccount* last = nullptr;
    for (const CAccount* record : AllInOrder(diary.accounts, order)) {
        if (filters == Filters::Used &&
            !(record->IsSelected() && diary.accountClasses.FindByIdOrUnknown(record->GetClassId()).IsSelected()))
            continue;
        m_ids.push_back(record->GetId());
        m_rowNumbers[record->GetId()] = static_cast<int>(m_ids.size());
        total += record->GetAmount();
        last = record;
    }
    if (last) {
        const std::string symbol = last->GetCurrencySymbol();
        m_total = FormatNumber(total, last->GetCurrencyDigits()) + (symbol.empty() ? "" : " " + symbol);
    }
}

Cells CAccountListing::Describe(Id id) const
{
    const CAccount& record = m_diary.accounts.FindByIdOrUnknown(id);
    return {std::to_string(m_rowNumbers[id]),
            record.GetDateText(),
            m_diary.accountClasses.FindByIdOrUnknown(record.GetClassId()).GetName(),
            record.GetDescription(),
            FormatNumber(record.GetAmount(), -record.GetCurrencyDigits()),
            record.GetCurrencySymbol()};
}

void DeleteAccounts(CDiary& diary, std::span<const Id> ids)
{
    for (const Id id : ids)
        diary.maintEntries.ClearAccountRecord(id);
    diary.accounts.DeleteByIds(ids);
}

void ChangeAccountClass(CAccountList& accounts, std::span<const Id> ids, Id classId)
{
    for (const Id id : ids) {
        if (CAccount* record = accounts.FindById(id)) {
            record->SetClassId(classId);
            record->Touch();
        }
    }
}
