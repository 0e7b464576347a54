/*
 * Builds the table of account records together with the ids behind its rows, and changes or
 * deletes records by such ids. Filtering happens while listing, so row numbers, ids and total
 * cover just the records shown.
 */
#include "records/accounting/account_listing.h"

#include "util/date_text.h"
#include "util/number_text.h"

AccountListing ListAccounts(const CDiary& diary, DateOrder order, AccountFilters filters)
{
    Table table{.columns = {{"#", Align::Right, 400},
                            {"Date", Align::Left, 1000},
                            {"Account class", Align::Left, 1500},
                            {"Description", Align::Left, 4000},
                            {"Amount", Align::Right, 1200},
                            {"", Align::Left, 300}},
                .rows = {},
                .fixedColumns = 1,
                .endsInTotal = true};
    std::vector<Id> ids;
    double total = 0.0;
    const CAccount* last = nullptr;
    for (const CAccount* record : AllInOrder(diary.accounts, order)) {
        const CAccountClass& accountClass = diary.accountClasses.FindByIdOrUnknown(record->GetClassId());
        // Two independent filters meet here: the record must have passed the date and amount
        // filter, and its class must be selected too.
        if (filters == AccountFilters::Used && !(record->IsSelected() && accountClass.IsSelected()))
            continue;
        // Added before the row is built, so that the size of `ids` is the row's number, starting
        // at 1.
        ids.push_back(record->GetId());
        table.rows.push_back({std::to_string(ids.size()), FormatDate(record->GetDate()), accountClass.GetName(),
                              record->GetDescription(), FormatNumber(record->GetAmount(), -record->GetCurrencyDigits()),
                              record->GetCurrencySymbol()});
        total += record->GetAmount();
        last = record;
    }
    // The blank row and the total have no id: three records give five rows but three ids, and
    // callers must allow for that.
    table.rows.emplace_back();
    table.rows.push_back({"", "", "", "", last ? FormatNumber(total, last->GetCurrencyDigits()) : "0.00",
                          last ? last->GetCurrencySymbol() : ""});
    return {std::move(table), std::move(ids)};
}

void DeleteAccounts(CDiary& diary, std::span<const Id> ids)
{
    // The log entries let go of the records first, so none is left referring to a deleted one.
    for (const Id id : ids)
        diary.maintEntries.ClearAccountRecord(id);
    diary.accounts.DeleteByIds(ids);
}

void ChangeAccountClass(CAccountList& accounts, std::span<const Id> ids, Id classId)
{
    for (const Id id : ids) {
        // An id that is no longer in the list is skipped.
        if (CAccount* record = accounts.FindById(id)) {
            record->SetClassId(classId);
            record->Touch();
        }
    }
}
