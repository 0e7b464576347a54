#pragma once

#include "model/diary.h"
#include "util/message_box.h"

/// An entry of the maintenance log as its editor shows it.
struct MaintEntryForm
{
    MaintEntryForm(const CMaintEntry& entry, const CDiary& diary);
    void StoreTo(CMaintEntry& entry) const;

    bool isNew;
    MaintObjectType objectType;
    Id objectId; ///< 0 also for an object that is gone.
    std::vector<Id> typeIds;
    CDate date;
    Unit unit;
    float odo;
    float cost;
    float usedTime;
    std::string description;
};

Verdict CheckMaintEntry(const MaintEntryForm& form);
/// What the rides tell of the object's reading on the form's date; 0 when they tell nothing.
float SuggestOdo(const MaintEntryForm& form, const CBikeEntryList& rides);
/// Whether an accounting record may be made for the cost.
bool CanBookCost(const MaintEntryForm& form, const CDiary& diary);
