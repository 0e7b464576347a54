/*
 * Turns a kind of criterion into the dialog that asks for it, and the dialog's answer into a
 * Criterion. AskCriterion picks the dialog. Those that build their own criterion run through the
 * Ask template, and the helpers here serve the ones whose answer must first be converted, checked
 * or remembered. An empty result means that there is nothing to apply, so callers need not tell
 * Cancel from a bad pattern.
 */
#include "entries/dialogs/selection/ask_criterion.h"

#include "entries/dialogs/selection/part_dialogs.h"
#include "entries/dialogs/selection/range_dialogs.h"
#include "entries/dialogs/selection/select_on_hrm_dlg.h"
#include "entries/dialogs/selection/select_on_text_dlg.h"
#include "ui/common/generic_dialogs.h"
#include "ui/common/select_on_date_dlg.h"
#include "ui/common/select_on_object_dlg.h"

namespace {

// One setting for all the kinds of object that use it, so a filter switched on for trails is also
// on when training types are asked for next.
constexpr SettingKey kAttributeFilterKey{SettingsGroup::EntrySelection, 3};

// Takes the dialog as a temporary, which lives until the call returns, so GetCriterion can still
// read it after Run.
template <class Dialog>
std::optional<Criterion> Ask(Dialog&& dialog)
{
    return dialog.Run() ? std::optional(dialog.GetCriterion()) : std::nullopt;
}

// Kinds that the sports share are asked for under Bicycle, whatever the sport; the others use the
// sport given. Weather and road condition also get a line for entries where they are undefined.
// The saved filter setting is not read for ratings.
std::optional<Criterion> AskObjects(QWidget* parent, CDiary& diary, Sport sport, ObjectKind kind, std::string noun)
{
    CSelectOnObjectDlg::Options options{.noun = std::move(noun),
                                        .sport = IsSharedBySports(kind) ? Sport::Bicycle : sport,
                                        .attribute = AttributeFlag::Selectable,
                                        .undefinedLine =
                                            kind == ObjectKind::Weather || kind == ObjectKind::RoadCondition};
    if (kind != ObjectKind::Rating)
        options.filter = diary.settings.GetBool(kAttributeFilterKey, false);

    CSelectOnObjectDlg dialog(parent, diary.Objects(kind), options);
    // Cancel leaves before the filter is saved, so a filter changed in a cancelled dialog is not
    // remembered.
    if (!dialog.Run())
        return std::nullopt;
    if (options.filter)
        diary.settings.SetBool(kAttributeFilterKey, dialog.IsFiltered());
    return ByObjects(kind, dialog.GetChosenIds());
}

std::optional<Criterion> AskDates(QWidget* parent)
{
    CSelectOnDateDlg dialog(parent, {});
    return dialog.Run() ? std::optional(ByDate({dialog.GetFrom(), dialog.GetTo()})) : std::nullopt;
}

std::optional<Criterion> AskWeekdays(QWidget* parent)
{
    CListChoiceDlg dialog(parent, ChoicesOf(TextList::Weekdays, 1), {.label = "Weekdays"});
    return dialog.Run() ? std::optional(ByWeekday(dialog.GetChosen())) : std::nullopt;
}

std::optional<Criterion> AskText(QWidget* parent)
{
    CSelectOnTextDlg dialog(parent);
    if (!dialog.Run())
        return std::nullopt;
    // The pattern is checked only after the dialog has closed, so after the message the user has
    // to open it again.
    std::optional<Criterion> criterion = ByText(dialog.GetPattern());
    if (!criterion)
        ShowMessageBox(Msg::ErrorInRegularExpression);
    return criterion;
}

} // namespace

std::optional<Criterion> AskCriterion(QWidget* parent, CDiary& diary, Sport sport, CriterionKind kind)
{
    // Captures by reference, which is fine as long as it is called only within this function.
    const auto objects = [&](ObjectKind objectKind, std::string noun) {
        return AskObjects(parent, diary, sport, objectKind, std::move(noun));
    };
    switch (kind) {
    case CriterionKind::Gear: return objects(GetGearKind(sport), GetGearNoun(sport));
    case CriterionKind::Trail: return objects(ObjectKind::Trail, "trail");
    case CriterionKind::TrainingType: return objects(ObjectKind::TrainingType, "training type");
    case CriterionKind::Rating: return objects(ObjectKind::Rating, "rating");
    case CriterionKind::Weather: return objects(ObjectKind::Weather, "weather type");
    case CriterionKind::RoadCondition: return objects(ObjectKind::RoadCondition, "road condition");
    case CriterionKind::Date: return AskDates(parent);
    case CriterionKind::Weekday: return AskWeekdays(parent);
    case CriterionKind::Time: return Ask(CSelectOnTimeDlg(parent));
    case CriterionKind::Distance: return Ask(CSelectOnDistanceDlg(parent, diary.setup, sport));
    case CriterionKind::Speed: return Ask(CSelectOnSpeedDlg(parent, diary.setup));
    case CriterionKind::Altitude: return Ask(CSelectOnAltitudeDlg(parent, diary.setup));
    case CriterionKind::HeartRate: return Ask(CSelectOnHrmDlg(parent, diary.settings));
    case CriterionKind::Text: return AskText(parent);
    case CriterionKind::Equipment: return Ask(CSelectOnEquipmentDlg(parent, diary));
    case CriterionKind::Wheel: return Ask(CSelectOnWheelDlg(parent, diary));
    case CriterionKind::Tire: return Ask(CSelectOnTireDlg(parent, diary.tires));
    }
    // Reached only by a value outside the cases above. Having no default label lets a compiler
    // warn when a new kind is left out of the switch.
    return std::nullopt;
}

std::optional<Criterion> AskYear(QWidget* parent, const CEntryList& entries)
{
    // Entries from 2019 to 2024 give the range 2019 to 2024. The last year is needed twice, as the
    // end of the range and as an argument of its own.
    const int last = entries.GetLastDate().GetYear();
    CGotoYearDlg dialog(parent, CGotoYearDlg::YearRange(entries.GetFirstDate().GetYear(), last), last);
    return dialog.Run() ? std::optional(ByYear(dialog.GetYear())) : std::nullopt;
}
