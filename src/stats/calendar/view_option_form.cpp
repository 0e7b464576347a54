/*
 * Copies the settings of a view option into a form and back, so that a dialog can edit them
 * without changing the option. ProvideCurrentOption makes sure that there is an option to edit.
 */
#include "stats/calendar/view_option_form.h"

ViewOptionForm::ViewOptionForm(const CViewOption& option)
    : redHolidays(option.TestFlag(ViewFlag::RedHolidays)), showEaster(option.TestFlag(ViewFlag::ShowEaster)),
      saveViewDate(option.TestFlag(ViewFlag::SaveViewDate)), accountings(option.ShowsAccountings()),
      fitness(option.ShowsFitness()), goals(option.ShowsGoals()), events(option.ShowsEvents()),
      maintenances(option.ShowsMaintenances()), notes(option.ShowsNotes()), trainings(option.ShowsTrainings()),
      selectedOnly(option.ShowsSelectedOnly())
{
    for (const Sport sport : kSports) {
        groupIds[sport] = option.GetSelectGroupId(sport);
        dataKinds[sport] = option.GetViewDataKind(sport);
    }
}

// Each setting read by the constructor is written back here; a new one must be added in both
// places, or its edits are lost. The option is touched even when the values are the same.
void ViewOptionForm::StoreTo(CViewOption& option) const
{
    option.SetFlag(ViewFlag::RedHolidays, redHolidays);
    option.SetFlag(ViewFlag::ShowEaster, showEaster);
    option.SetFlag(ViewFlag::SaveViewDate, saveViewDate);
    option.SetShowAccountings(accountings);
    option.SetShowFitness(fitness);
    option.SetShowGoals(goals);
    option.SetShowEvents(events);
    option.SetShowMaintenances(maintenances);
    option.SetShowNotes(notes);
    option.SetShowTrainings(trainings);
    option.SetShowSelectedOnly(selectedOnly);
    for (const Sport sport : kSports) {
        option.SetSelectGroupId(sport, groupIds[sport]);
        option.SetViewDataKind(sport, dataKinds[sport]);
    }
    option.Touch();
}

void ViewOptionForm::SetDataKind(Sport sport, ViewDataKind kind)
{
    dataKinds[sport] = sport == Sport::Weight && kind == ViewDataKind::Distance ? ViewDataKind::None : kind;
}

CViewOption& ProvideCurrentOption(CViewOptionList& options)
{
    // The list must be filled first, because front() needs an element. The second check covers
    // both a new option and a current id that matches none, so the pointer returned below can be
    // dereferenced.
    if (options.empty())
        options.AddSorted(std::make_unique<CViewOption>("default"));
    if (!options.GetCurrentOption())
        options.SetCurrentId(options.front().GetId());
    return *options.GetCurrentOption();
}
