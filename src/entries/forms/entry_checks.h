#pragma once

#include "entries/forms/entry_form.h"

// The checks of OK that several sports share. Each sport's form puts them in its own order.

/// Runs the checks in turn, up to the first that refuses.
template <class Form, class... Checks>
Verdict FirstRefusal(Form& form, Checks... checks)
{
    Verdict verdict;
    (void)((verdict = checks(form)) || ...);
    return verdict;
}

/// Asks whether to go on; No refuses OK and leads to the field.
Verdict AskToContinue(const Message& question, std::string field, Answer defaultAnswer = Answer::Yes,
                      BoxIcon icon = BoxIcon::Question);

Verdict CheckObjects(const EntryForm& form);
Verdict CheckDate(const EntryForm& form);
Verdict CheckStartAndSleep(const EntryForm& form);
Verdict ReadTrainingTimes(const EntryForm& form);
Verdict CheckDistance(const EntryForm& form);
Verdict CheckHeartRate(const EntryForm& form);
/// Settles afresh whether the temperatures are stored swapped.
Verdict CheckTemperatures(EntryForm& form);
Verdict CheckDuplicates(const EntryForm& form);
