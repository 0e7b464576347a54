#pragma once

#include "model/records/account.h"

/// A booking in the user's present currency, not yet in any list.
std::unique_ptr<CAccount> NewAccount(Id classId, CDate date, float amount, std::string description);
