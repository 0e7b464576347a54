#pragma once

#include "model/settings/view_option.h"

/// The settings of a view option that its dialog keeps to itself until they are confirmed.
struct ViewOptionForm
{
    explicit ViewOptionForm(const CViewOption& option);

    /// Touches the option.
    void StoreTo(CViewOption& option) const;
    /// Weight lifting has no distance, and shows nothing instead.
    void SetDataKind(Sport sport, ViewDataKind kind);

    bool operator==(const ViewOptionForm&) const = default;

    bool redHolidays;
    bool showEaster;
    bool saveViewDate;
    bool accountings;
    bool fitness;
    bool goals;
    bool events;
    bool maintenances;
    bool notes;
    bool trainings;
    bool selectedOnly;
    PerSport<Id> groupIds;
    PerSport<ViewDataKind> dataKinds;
};

/// The current option. A file may name one that it lacks, or hold none: the first then becomes current, or a new one.
CViewOption& ProvideCurrentOption(CViewOptionList& options);
