#pragma once

#include "model/diary.h"
#include "util/message_box.h"

/// An account record as its dialog shows it.
struct AccountForm
{
    /// For a new record, in the user's present currency.
    explicit AccountForm(CDate date);
    explicit AccountForm(const CAccount& record);
    /// The record keeps its currency.
    void StoreTo(CAccount& record) const;

    Id classId = 0;
    CDate date;
    float amount = 0.0f;
    std::string description;
    std::string currencySymbol;
    int currencyDigits;
};

/// Asks about a date in the future.
Verdict CheckAccount(const AccountForm& form);

/// `ownId` is that of the class which is to have the name; 0 for a new one.
Verdict CheckAccountClassName(const CAccountClassList& classes, const std::string& name, Id ownId);
/// Asks whether to delete the class, and on Yes takes it from the maintenance types. Its records keep its id.
bool PrepareToDeleteAccountClass(CDiary& diary, Id classId);
