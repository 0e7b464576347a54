/*
 * Lays out the option dialogs, whose fields are bound to a form or a set of choices that the
 * caller owns. The dialogs keep references to it, so it must outlive them. Nothing here touches
 * the document: the caller runs the dialog and stores the form only if Run returns true. Fields
 * that make sense only together with another choice are tied to it by EnableWhen, which is given
 * their names and a condition on the same form.
 */
#include "app/dialogs/option_dialogs.h"

#include "ui/files/safe_save.h"

namespace {

constexpr int kMaxAutoSaveMinutes = 180;

/// Two radio buttons that are equally wide, and so line up from row to row.
QWidget* UnitField(const std::string& name, Unit& unit, const char* imperial, const char* metric)
{
    // Each button carries its Unit value, so the choice does not depend on the order of the
    // buttons.
    CRadioField* field = RadioField(name, unit, {{imperial, Unit::Imperial}, {metric, Unit::Metric}}, Qt::Horizontal);
    for (const Unit button : {Unit::Imperial, Unit::Metric})
        SetLeastWidth(field->ButtonOf(button), 16);
    return field;
}

} // namespace

CGeneralOptionsDlg::CGeneralOptionsDlg(QWidget* parent, GeneralOptionsForm& form)
    : CDialog(parent, "General options"), m_form(form)
{
    using enum Option;
    // The text serves as both the field's name and its label, so rewording a box here also renames
    // the field. Each text must therefore stay different from the others in the dialog.
    const auto box = [&form](const std::string& text, Option option) {
        return CheckField(text, text, form.options.at(option));
    };
    SetBody(Column{
        Grid{{Group{"&Selection", box("Select new entries", SelectNewEntries),
                    box("Select read entries", SelectReadEntries), box("Select mode AND", SelectModeAnd)},
              Group{"M&aintenance scheduling", box("Check list on load", CheckSchedulesOnLoad),
                    box("Check list on add", CheckSchedulesOnAdd), box("Check list on save", CheckSchedulesOnSave)}},
             {Group{"S&ecurity", box("Backup mode on", BackupMode),
                    Row{Gap(), "Backup level:", IntField("backupLevel", form.backupLevel, 0, kMaxBackupLevel)->Width(3),
                        Stretch()},
                    box("Confirm deleting training entries", ConfirmDeletingEntries),
                    Row{box("Save automatically every", AutoSave),
                        IntField("minutes", form.autoSaveMinutes, 0, kMaxAutoSaveMinutes)->Width(4), "minutes"},
                    Stretch()},
              Group{"&Miscellaneous", box("Use 24-hour clock", Clock24Hour),
                    box("Print description text", PrintDescriptions),
                    box("Analyse goals using distance field", AnalyseGoalsByDistanceField),
                    box("Generate automatic maintenance log", AutomaticMaintenanceLog),
                    box("Generate automatic accounting records", AutomaticAccounting),
                    box("Show object reference count", ShowReferenceCount),
                    box("Check for duplicate fitness records", CheckDuplicateFitness)}}},
        OkCancel(HelpTopic::Options)});
    // The name must match the one given to IntField above. Capturing the reference parameter by
    // reference binds to the caller's form and not to the parameter, so the condition stays valid
    // after the constructor has returned, for as long as the form lives.
    EnableWhen({"backupLevel"}, [&form] { return form.options.at(BackupMode); });
    EnableWhen({"minutes"}, [&form] { return form.options.at(AutoSave); });
}

CMeasuringDlg::CMeasuringDlg(QWidget* parent, CMeasuringForm& form) : CDialog(parent, "Measuring")
{
    using enum UnitKind;
    // Each kind of measure has a unit of its own, so a mixture such as miles with kilograms is
    // possible. The setup guide, in contrast, sets all units with one choice.
    SetBody(Column{
        Form{{"&Distance:", UnitField("distance", form.units.at(Distance), "Miles", "Kilometre")},
             {"&Height:", UnitField("height", form.units.at(Height), "Feet", "Meter")},
             {"&Speed:", UnitField("speed", form.units.at(Speed), "mph", "km/h")},
             {"&Temperature:", UnitField("temperature", form.units.at(Temperature), "deg. F", "deg. C")},
             {"&Weight:", UnitField("weight", form.units.at(Weight), "pound", "kg.")},
             {"W&idth:", UnitField("width", form.units.at(Width), "inch", "cm")}},
        Group{"Update document", CheckField("goals", "&Goals", form.convert.at(Convertible::Goals)),
              CheckField("trails", "T&rails", form.convert.at(Convertible::Trails)),
              CheckField("fitness", "&Fitness records", form.convert.at(Convertible::Fitness)),
              CheckField("exercises", "W&eightlift training types", form.convert.at(Convertible::WeightTrainingTypes))},
        OkCancel(HelpTopic::Options)});
    // Whether a kind of data can be converted is asked of the form for each box by itself, so one
    // box can be enabled while its neighbour is not. The names tie the conditions to the check
    // boxes above.
    EnableWhen({"goals"}, [&form] { return form.CanConvert(Convertible::Goals); });
    EnableWhen({"trails"}, [&form] { return form.CanConvert(Convertible::Trails); });
    EnableWhen({"fitness"}, [&form] { return form.CanConvert(Convertible::Fitness); });
    EnableWhen({"exercises"}, [&form] { return form.CanConvert(Convertible::WeightTrainingTypes); });
}

CDocSetupDlg::CDocSetupDlg(QWidget* parent, GuideChoices& choices) : CDialog(parent, "Document setup control panel")
{
    // The first choice is the metric one unless the caller says otherwise, and the boxes start
    // empty, as GuideChoices has it. The answers are only collected here; CKadzDoc::RunSetupGuide
    // loads the default lists and decides which steps follow.
    SetBody(Column{Group{"Measuring &system",
                         RadioField("units", choices.units, {{"Metric", Unit::Metric}, {"Non-metric", Unit::Imperial}},
                                    Qt::Horizontal)},
                   Group{"Start with", CheckField("ratings", "Use default &rating", choices.defaultRatings),
                         CheckField("maintTypes", "Use default m&aintenance types", choices.defaultMaintTypes),
                         CheckField("options", "Use default &options", choices.defaultOptions),
                         CheckField("monitor", "Heart rate &monitor", choices.heartRateMonitor)},
                   CheckField("withoutHelp", "&Don't show help", choices.withoutHelp), OkCancel()});
    // The buttons are looked up by name, so their texts can be replaced only after SetBody has
    // brought them in with OkCancel.
    SetText("OK", "OK, continue setup");
    SetText("Cancel", "Cancel, abort setup");
}
