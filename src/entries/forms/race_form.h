#pragma once

#include "model/entries/entry.h"
#include "util/message_box.h"

/// A race result as its dialog shows it.
struct RaceForm
{
    /// `ownTime` is the exercise time as it stands in the entry's dialog.
    RaceForm(const CEntry& entry, float ownTime);
    /// Gives the entry a result if it has none.
    void StoreTo(CEntry& entry) const;

    float ownTime;
    int starters = 0;
    int finishers = 0;
    bool droppedOut = false;
    int position = 0;
    float winningTime;
};

Verdict CheckRace(const RaceForm& form);
