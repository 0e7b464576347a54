/*
 * Carries a race result between an entry and its dialog and checks that its figures agree. The
 * winning time starts from the stored result, or else from the entry's exercise time, or else from
 * the time passed in.
 */
#include "entries/forms/race_form.h"

RaceForm::RaceForm(const CEntry& entry, float ownTime)
    : ownTime(ownTime), winningTime(entry.GetExerciseTime() != 0.0f ? entry.GetExerciseTime() : ownTime)
{
    if (const CEntryResult* result = entry.GetResult()) {
        starters = result->GetStarters();
        finishers = result->GetFinishers();
        droppedOut = result->IsDroppedOut();
        position = result->GetPosition();
        winningTime = result->GetWinningTime();
    }
}

void RaceForm::StoreTo(CEntry& entry) const
{
    // An existing result is changed in place. Otherwise an empty one has to be set first, because
    // the pointer is dereferenced below.
    if (entry.GetResult())
        entry.GetResult()->Touch();
    else
        entry.SetResult({});
    CEntryResult& result = *entry.GetResult();
    result.SetStarters(starters);
    result.SetFinishers(finishers);
    result.SetDroppedOut(droppedOut);
    // The form may still hold a position from before the user ticked dropping out.
    result.SetPosition(droppedOut ? 0 : position);
    result.SetWinningTime(winningTime);
}

Verdict CheckRace(const RaceForm& form)
{
    if (form.winningTime > form.ownTime)
        return Refusal{"winningTime", Msg::WinningTimeAboveOwnTime};
    if (form.starters < form.finishers)
        return Refusal{"finishers", Message(Msg::ValueOutOfRange, "No. of finnishers", "1 and no. of starters")};
    // Together with the test above this keeps position <= finishers <= starters. With 50 starters
    // and 40 finishers, position 41 is refused, even for someone who dropped out; position 0
    // passes for them alone.
    if (form.position > form.finishers)
        return Refusal{"position", Msg::PositionAboveFinishers};
    if (!form.droppedOut && form.position < 1)
        return Refusal{"position", Message(Msg::MustBeAboveZero, "My position")};
    return {};
}
