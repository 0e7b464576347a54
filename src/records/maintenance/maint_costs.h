#pragma once

#include "model/diary.h"

// The accounting records that are made for the costs in the maintenance log.

using AccountClasses = std::vector<const CAccountClass*>;
/// Lets the user choose among several classes; 0 for none.
using ClassChooser = std::function<Id(const AccountClasses& classes, Id preselected)>;

/// The classes that these maintenance types are attached to, in the order of their list.
AccountClasses GetAccountClassesOf(const CDiary& diary, const std::vector<Id>& typeIds);

/// Books the entry's cost, if it has one, and tells the user.
void AddAccountRecord(CDiary& diary, CMaintEntry& entry, const ClassChooser& choose);
/// Offers to bring the entry's accounting record, if it has one, in line with it.
void UpdateAccountRecord(CDiary& diary, const CMaintEntry& entry, const ClassChooser& choose);
