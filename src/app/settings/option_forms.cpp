/*
 * Holds the general options and the units of measure while their dialogs edit them, and writes
 * them back through StoreTo. The constructors copy the present state, so a cancelled dialog leaves
 * the setup and the diary as they were. The measuring form also notes at the start which kinds of
 * record use the diary's units, and converts those that the user has chosen and whose units really
 * change.
 */
#include "app/settings/option_forms.h"

#include "ui/files/safe_save.h"

GeneralOptionsForm::GeneralOptionsForm(const CSetup& setup)
    : backupLevel(std::min(setup.GetBackupLevel(), kMaxBackupLevel)), autoSaveMinutes(setup.GetAutoSaveMinutes())
{
    using enum Option;
    // StoreTo writes back just the options listed here and leaves others alone. ChecksSchedules
    // and CheckGeneralOptions read the map with at(), which throws for an option that is missing
    // from this list.
    for (const Option option :
         {SelectNewEntries, SelectReadEntries, BackupMode, SelectModeAnd, AnalyseGoalsByDistanceField,
          PrintDescriptions, ConfirmDeletingEntries, AutomaticMaintenanceLog, CheckSchedulesOnLoad, CheckSchedulesOnAdd,
          CheckSchedulesOnSave, AutomaticAccounting, ShowReferenceCount, CheckDuplicateFitness, AutoSave, Clock24Hour})
        options[option] = setup.IsOptionSet(option);
}

void GeneralOptionsForm::StoreTo(CSetup& setup) const
{
    for (const auto& [option, isOn] : options)
        setup.SetOption(isOn, option);
    setup.SetBackupLevel(backupLevel);
    setup.SetAutoSaveMinutes(autoSaveMinutes);
    setup.Touch();
}

bool GeneralOptionsForm::ChecksSchedules() const
{
    return options.at(Option::CheckSchedulesOnLoad) || options.at(Option::CheckSchedulesOnAdd) ||
           options.at(Option::CheckSchedulesOnSave);
}

Verdict CheckGeneralOptions(const GeneralOptionsForm& form)
{
    // The interval matters while automatic saving is on; with it off, 0 minutes is accepted.
    if (form.options.at(Option::AutoSave) && form.autoSaveMinutes <= 0)
        return Refusal{"minutes", Msg::SaveIntervalTooShort};
    return std::nullopt;
}

CMeasuringForm::CMeasuringForm(const CDiary& diary)
{
    using enum UnitKind;
    for (const UnitKind kind : {Distance, Height, Speed, Temperature, Weight, Width})
        units[kind] = IsMetric(diary.setup.GetUnit(kind)) ? Unit::Metric : Unit::Imperial;
    // Must be taken once `units` is filled and before the dialog edits it, because IsChanged
    // compares the two.
    m_oldUnits = units;

    // Compares by system, metric or imperial. During construction `units` still holds the diary's
    // present units, so this finds records that agree with them; an empty list has none and is not
    // available.
    const auto isPresent = [this](UnitKind kind, Unit unit) { return IsMetric(unit) == IsMetric(units[kind]); };
    m_available[Convertible::Goals] = std::ranges::any_of(
        diary.goals, [&](const CGoal& goal) { return isPresent(Distance, goal.GetDistanceUnit()); });
    m_available[Convertible::Trails] = std::ranges::any_of(diary.trails, [&](const CTrail& trail) {
        return isPresent(Distance, trail.GetDistanceUnit()) || isPresent(Height, trail.GetAltitudeUnit());
    });
    m_available[Convertible::Fitness] = std::ranges::any_of(diary.fitness, [&](const CFitness& record) {
        return isPresent(Weight, record.GetUnit(Weight)) || isPresent(Width, record.GetUnit(Width));
    });
    m_available[Convertible::WeightTrainingTypes] =
        std::ranges::any_of(diary.trainingTypes, [&](const CKadzObject& type) {
            // The list holds other training types too; the cast gives null for those and they are
            // passed over.
            const auto* exercise = dynamic_cast<const CWeightTraining*>(&type);
            return exercise && isPresent(Weight, exercise->GetWeightUnit());
        });
    // Gives each kind of record an entry, off at first, since WillConvert reads the map with at().
    for (const auto& [records, isAvailable] : m_available)
        convert[records] = false;
}

// Worked out anew at each call, so the answer follows the dialog: with metric goals in the diary,
// switching the distance to imperial gives true, and switching it back gives false.
bool CMeasuringForm::CanConvert(Convertible records) const
{
    if (!m_available.at(records))
        return false;
    switch (records) {
    case Convertible::Goals: return IsChanged(UnitKind::Distance);
    case Convertible::Trails: return IsChanged(UnitKind::Distance) || IsChanged(UnitKind::Height);
    case Convertible::Fitness: return IsChanged(UnitKind::Weight) || IsChanged(UnitKind::Width);
    case Convertible::WeightTrainingTypes: break;
    }
    return IsChanged(UnitKind::Weight);
}

// Records that are not converted keep the unit they carry themselves.
void CMeasuringForm::StoreTo(CDiary& diary) const
{
    if (WillConvert(Convertible::Goals))
        diary.goals.ChangeDistanceUnit(units.at(UnitKind::Distance));
    // One changed unit is enough to get here, but both are passed; the other is then the diary's
    // present one.
    if (WillConvert(Convertible::Trails))
        diary.trails.ChangeUnits(units.at(UnitKind::Distance), units.at(UnitKind::Height));
    if (WillConvert(Convertible::Fitness))
        diary.fitness.ConvertUnits(units.at(UnitKind::Weight), units.at(UnitKind::Width));
    if (WillConvert(Convertible::WeightTrainingTypes))
        diary.trainingTypes.ChangeWeightUnit(units.at(UnitKind::Weight));
    for (const auto& [kind, unit] : units)
        diary.setup.SetUnit(unit, kind);
}
