#pragma once

#include "entries/forms/entry_form.h"

/// A run, a ski training or a swim.
struct DistanceForm : EntryForm
{
    DistanceForm(const CDiary& diary, const CDistanceEntry& entry);

    Verdict Check() override;
    void StoreTo(CEntry& entry) const override;
};
