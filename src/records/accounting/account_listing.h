#pragma once

#include "reports/frame/report_options.h"
#include "util/table.h"

/// The account records that the browser shows.
class CAccountListing
{
public:
    enum class Filters { Used, Ignored };

    CAccountListing(const CDiary& diary, DateOrder order, Filters filters);

    /// In the order of the rows.
    const std::vector<int>& GetIds() const { return m_ids; }
    /// The row's number, date, class, description, amount and currency.
    Cells Describe(Id id) const;
    /// The sum of the amounts, in the currency of the last row.
    const std::string& GetTotal() const { return m_total; }

private:
    const CDiary& m_diary;
    std::vector<int> m_ids;
    std::vector<int> m_rowNumbers; ///< By id.
    std::string m_total = "0.00";
};

/// The entries of the maintenance log that were booked by them stay, without a booking.
void DeleteAccounts(CDiary& diary, std::span<const Id> ids);
void ChangeAccountClass(CAccountList& accounts, std::span<const Id> ids, Id classId);
