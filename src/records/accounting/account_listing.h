#pragma once

#include "model/date_order.h"
#include "model/diary.h"
#include "util/table.h"

enum class AccountFilters { Used, Ignored };

/// The account records that the browser shows.
struct AccountListing
{
    /// A row for each record, an empty one, and the total in the currency of the last record.
    Table table;
    /// Of the records, in the order of their rows.
    std::vector<Id> ids;
};

AccountListing ListAccounts(const CDiary& diary, DateOrder order, AccountFilters filters);

/// The entries of the maintenance log that were booked by them stay, without a booking.
void DeleteAccounts(CDiary& diary, std::span<const Id> ids);
void ChangeAccountClass(CAccountList& accounts, std::span<const Id> ids, Id classId);
