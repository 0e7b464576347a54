#pragma once

#include "entries/forms/entry_form.h"
#include "util/table.h"

/// A weight training: its sets, and the fields in which one set at a time is typed.
struct WeightForm : EntryForm
{
    enum class End { Top, Bottom };
    enum class Step { Up = -1, Down = 1 };

    WeightForm(const CDiary& diary, const CWeightEntry& entry);

    /// The training type that the set fields name.
    const CWeightTraining* GetExercise() const;
    /// False for a training type whose weights are not in use; its set has no weight.
    bool UsesWeights() const;
    /// Empties the weight when the training type chosen has none.
    void OnExerciseChosen();
    /// The selected set is the one in the set fields.
    bool IsEditing() const { return m_edited && m_edited == selected; }
    bool CanMove(Step step) const;
    float GetSetTimeSum() const;
    Table GetSetTable() const;

    /// Turns a decimal comma into a point, where the sport's options allow one.
    void TidyWeight();
    /// These two refuse the set fields or take them. Whatever changes the list leaves no set selected.
    Verdict AddSet(End end);
    Verdict ReplaceSet();
    /// Puts the selected set into the set fields.
    void EditSet();
    void DeleteSet();
    void MoveSet(Step step);

    /// True when it filled the field in.
    bool ProposeExerciseTime();

    Verdict Check() override;
    void StoreTo(CEntry& entry) const override;

    const Unit weightUnit;
    std::vector<CWTypeEntry> sets;
    std::optional<std::size_t> selected;

    std::string weight;
    std::string repetitions;
    CTimeInput setTime;

private:
    Verdict ReadSetFields(CWTypeEntry& set);

    std::optional<std::size_t> m_edited;
};
