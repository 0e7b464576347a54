/*
 * Carries an account record's values into a dialog form and back, and checks them before they are
 * stored. The checks return the field at fault with a message, and may ask the user. Deleting an
 * account class is prepared here too, but the caller removes the class itself.
 */
#include "records/accounting/account_form.h"

#include "util/currency.h"
#include "util/text.h"

namespace {

/// A name must differ from the others within so many characters.
constexpr std::size_t kSignificantNameLength = 59;

} // namespace

AccountForm::AccountForm(CDate date)
    : date(date), currencySymbol(GetCurrencySymbol()), currencyDigits(GetCurrencyDigits())
{}

AccountForm::AccountForm(const CAccount& record)
    : classId(record.GetClassId()), date(record.GetDate()), amount(record.GetAmount()),
      description(record.GetDescription()), currencySymbol(record.GetCurrencySymbol()),
      currencyDigits(record.GetCurrencyDigits())
{}

void AccountForm::StoreTo(CAccount& record) const
{
    record.SetClassId(classId);
    record.SetDate(date);
    record.SetAmount(amount);
    record.SetDescription(description);
}

Verdict CheckAccount(const AccountForm& form)
{
    if (!form.date.IsSet())
        return Refusal{"date", Msg::InvalidDate, BoxIcon::None};
    if (form.amount <= 0.0f)
        return Refusal{"amount", Message(Msg::MustBeAboveZero, "Amount")};
    // Runs after the check for a missing date, and asks last, so the user is not questioned about
    // a form that is refused anyway.
    if (form.date > CDate::Today() && !AskYesNo(Msg::DateInFuture))
        return Refusal{"date", {}};
    return {};
}

Verdict CheckAccountClassName(const CAccountClassList& classes, const std::string& name, Id ownId)
{
    if (Trim(name).empty())
        return Refusal{"name", Msg::EmptyTextNotAllowed};
    const auto clashes = [&](const CAccountClass& other) {
        // The class with `ownId` is passed over, so saving a class under its unchanged name does
        // not clash with itself.
        return other.GetId() != ownId &&
               (other.GetName() == name || other.GetName() == Cut(name, kSignificantNameLength));
    };
    if (classes.FindIf(clashes))
        return Refusal{"name", Message(Msg::AlreadyExists, "Account class")};
    return {};
}

bool PrepareToDeleteAccountClass(CDiary& diary, Id classId)
{
    const bool inUse = diary.accounts.CountOfClass(classId) > 0;
    if (!AskYesNo({inUse ? Msg::DeleteInUse : Msg::ConfirmDeleteSelected, "account class"}))
        return false;
    // Reached only after a Yes; on No the maintenance types stay untouched.
    diary.maintTypes.ClearAccountClass(classId);
    return true;
}
