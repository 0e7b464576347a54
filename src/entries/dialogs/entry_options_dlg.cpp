/*
 * Edits the entry options of all sports in one dialog that shows one sport at a time. m_options
 * holds a working copy for each sport, and m_shown holds the one on display, to which the fields
 * are tied. A change of sport puts m_shown back into its place and loads the next one. The diary's
 * options are written by OnOK, so Cancel drops the edits of every sport together.
 */
#include "entries/dialogs/entry_options_dlg.h"

#include "entries/entry_store.h"
#include "model/settings/saved_choice.h"
#include "ui/common/sport_bar.h"

namespace {

constexpr SettingKey kSportKey{SettingsGroup::EntryOptions, 1};

Item Indented(QWidget* choices)
{
    return Row{Gap(), Gap(), choices};
}

} // namespace

CEntryOptionsDlg::CEntryOptionsDlg(QWidget* parent, CDiary& diary)
    : CDialog(parent, {}), m_diary(diary), m_sport(LoadSport(diary.settings, kSportKey))
{
    // The copies are found again by SportIndex, so the order of kSports must agree with it.
    for (const Sport sport : kSports)
        m_options.push_back(diary.entryOptions.Get(sport));

    using enum Sport;
    using Options = CEntryOptions;
    // The lists name the sports that a switch applies to; ShowSport disables and clears it for the
    // others.
    const std::vector withDistance = {Bicycle, Running, Ski, Swimming};
    const std::vector onTrails = {Bicycle, Running, Ski};
    SetBody(Column{
        SportBar("sport", m_sport),
        Grid{{Group{"Checks", Switch(&Options::checkFutureDate, "futureDate", "Training date in the future"),
                    Switch(&Options::checkTemperature, "temperature", "Maximum/minimum temperature", withDistance),
                    Switch(&Options::checkOdoValues, "odoValues", "ODO values before/after training", {Bicycle}),
                    Switch(&Options::checkOdoOverlap, "odoOverlap", "Overlapping ODO values", {Bicycle}),
                    Switch(&Options::checkDuplicates, "duplicates", "Duplicate training entries", withDistance),
                    Switch(&Options::checkHrmTime, "hrmTime", "HRM time vs. training time"),
                    Switch(&Options::checkHrmType, "hrmType", "HRM data vs. training type", withDistance)},
              Group{"Proposals", CheckField("applyDate", "Apply date on new entries", m_applyDate),
                    Indented(RadioField("dateSource", m_dateSource,
                                        {{"Use current date", ApplyDate::Today},
                                         {"Use calendare view date", ApplyDate::CalendarDate}})),
                    Switch(&Options::applyOdo, "applyOdo", "Apply ODO values:", {Bicycle}),
                    Indented(RadioField("odoMode", m_shown.odoMode,
                                        {{"ODO After using distance", OdoMode::FromDistance},
                                         {"Estimate ODO After", OdoMode::Estimate},
                                         {"Don't apply ODO After", OdoMode::None}}))}},
             {Group{"Input", Switch(&Options::allowComma, "allowComma", "Allow comma in numeric fields"),
                    Switch(&Options::protectedCheckpoints, "protectedCheckpoints", "Protected checkpoints", onTrails),
                    Switch(&Options::useRoadCondition, "useRoad", "Use road conditon data", {Bicycle, Running}),
                    Switch(&Options::useWeather, "useWeather", "Use weather information data", onTrails),
                    Switch(&Options::setTimeRequired, "setTimeRequired", "Set time required", {Weight})},
              Group{"New entries",
                    Switch(&Options::addToDefaultGroup, "defaultGroup", "Add to \"default\" select group"),
                    Switch(&Options::showEquipmentUsage, "showEquipment", "Show equipment usage on add", {Bicycle})}}},
        OkCancel(HelpTopic::GuideEntryOptions)});
    // The date source counts only with its box ticked, and the ODO mode only while ODO values are
    // applied.
    EnableWhen({"dateSource"}, [this] { return m_applyDate; });
    EnableWhen({"odoMode"}, [this] { return m_shown.applyOdo; });
    // By now m_sport is the new sport, while m_shown still holds the edits of the old one. Storing
    // must come first, since ShowSport overwrites m_shown.
    OnChange({"sport"}, [this] {
        StoreShownSport();
        ShowSport();
    });
    // Fills m_shown for the first time, and so must come after the switches have been made.
    ShowSport();
}

// The member pointer names the option without tying the rule to one object. The box edits that
// member of m_shown, and ShowSport uses the same pointer to clear it.
QWidget* CEntryOptionsDlg::Switch(bool CEntryOptions::*option, const std::string& name, const std::string& text,
                                  std::vector<Sport> sports)
{
    m_switches.push_back({option, CheckField(name, text, m_shown.*option), std::move(sports)});
    return m_switches.back().box;
}

void CEntryOptionsDlg::ShowSport()
{
    m_shownSport = m_sport;
    // Assigns into the same object, so the fields remain tied to its members.
    m_shown = m_options[SportIndex(m_sport)];
    // One stored value feeds two fields: Off gives an empty box with Today chosen beneath it, and
    // CalendarDate gives a ticked box with CalendarDate. Ticking the box after Off therefore means
    // Today.
    m_applyDate = m_shown.applyDate != ApplyDate::Off;
    m_dateSource = m_shown.applyDate == ApplyDate::CalendarDate ? ApplyDate::CalendarDate : ApplyDate::Today;
    for (const SwitchRule& rule : m_switches) {
        const bool applies = std::ranges::count(rule.sports, m_sport) > 0;
        rule.box->setEnabled(applies);
        // Clears an option that does not apply, even if it was stored as on. The cleared value is
        // what gets saved on OK, but just for sports that were shown.
        m_shown.*rule.option &= applies;
    }
    SetTitle("Training entry data options: " + ListItem(TextList::SportTitles, static_cast<int>(SportIndex(m_sport))));
    // Must follow the assignments above, as it brings their values into the fields.
    ShowValues();
}

void CEntryOptionsDlg::StoreShownSport()
{
    m_shown.applyDate = m_applyDate ? m_dateSource : ApplyDate::Off;
    // Goes by m_shownSport, because the sport bar may already have moved m_sport on; with m_sport
    // the edits would land on the wrong sport.
    m_options[SportIndex(m_shownSport)] = m_shown;
}

bool CEntryOptionsDlg::OnOK()
{
    // The edits of the sport on display are not in m_options yet and would be missing from the
    // loop below.
    StoreShownSport();
    // No sport is passed along, so each set of options has to carry its own.
    for (const CEntryOptions& options : m_options)
        m_diary.entryOptions.Set(options);
    // The constructor reads this key, so the dialog opens next time with the sport last confirmed.
    SaveEnum(m_diary.settings, kSportKey, m_sport);
    SetChanged();
    // Receives just the diary, so the new options must be in there before the call.
    CreateDefaultGroups(m_diary);
    return true;
}
