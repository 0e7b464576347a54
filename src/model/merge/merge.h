#pragma once

#include "model/diary.h"

/// What a merge takes besides the objects and the parts of bikes, which always come along.
struct MergeOptions
{
    /// All but weight training.
    PerSport<bool> entries{{true, true, true, true, false}};
    bool accounting = false;
    bool fitness = true;
    bool goals = true;
    bool maintenance = false;
    bool equipment = false;
    bool events = false;
    bool notes = false;

    static MergeOptions Everything()
    {
        return {{{true, true, true, true, true}}, true, true, true, true, true, true, true};
    }
};

/// Moves the source's records into the target under new ids. Each of their references names the record that it named
/// before, or is 0 when that record did not come along. The target's own records stay as they are.
///
/// A record that the target holds already (`IsSameObject`) is dropped, unless it is a training entry. Schedules, select
/// groups and settings are never merged.
///
/// Throws `CListFullError`, with neither diary changed, when a list would run out of ids.
void MergeDocument(CDiary& target, CDiary&& source, const MergeOptions& options);
