/*
 * Builds an account record from its arguments, stamps it with the currency symbol and digits in
 * force at the call, and hands ownership to the caller.
 */
#include "records/accounting/new_account.h"

#include "util/currency.h"

std::unique_ptr<CAccount> NewAccount(Id classId, CDate date, float amount, std::string description)
{
    auto record = std::make_unique<CAccount>(std::move(description));
    record->SetClassId(classId);
    record->SetDate(date);
    record->SetAmount(amount);
    record->SetCurrencySymbol(GetCurrencySymbol());
    record->SetCurrencyDigits(GetCurrencyDigits());
    return record;
}
